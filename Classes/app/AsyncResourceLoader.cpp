/*
 * Shows a black loading layer, loads queued images in the background and calls the owner back once
 * all of them have arrived and a minimum time has passed. Images must be queued before start(),
 * which builds the chosen look, starts the timer and requests each image. The timer and the image
 * completions lead through loaded() to finishIfDone(), which makes the callback at most once.
 * cleanup() cancels the wait, so later completions no longer reach the owner.
 */
#include "app/AsyncResourceLoader.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "core/CharacterData.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {
const char* const kTipsKr[] = {
    "높은 콤보를 유지하면 많은 코인을 얻게 됩니다.",
    "상점에서 'Refresh'버튼을 누르면 아이템 항목이 변경됩니다.",
    "어떤 영웅은 상점에서 이단점프를 구매할 수 있습니다.",
    "어떤 영웅은 상점에서 대쉬를 구매할 수 있습니다.",
    "라이트닝은 적을 죽였을 때 확률적으로 발동됩니다.",
    "마법검은 적을 죽였을 때 확률적으로 발동됩니다.",
    "적을 빠르게 죽이기 힘들다면 무기를 업그레이드하시기 바랍니다.",
    "상점의 포션은 구매할 수록 가격이 증가됩니다.",
};

// Language 1 ships with these texts, in Chinese, as the game's content.
const char* const kTipsLang1[] = {
    "保持连击可以让你得到更多硬币。",
    "在商店开启的时候，可以用'刷新' 按钮来改变物品。",
    "部分角色可以用它在商店购买'一个二段跳'。",
    "当你杀敌时，魔法之剑会被随机触发。",
    "药剂在多次购买后价格会逐渐提高。",
    "如果不能快速杀敌，请升级你的武器。",
    "部分角色可以用它在商店购买'一个冲击'。",
};

const char* const kTipsJp[] = {
    "高いコンボを維持すると沢山コインが拾得できます。",
    "お店で「Refresh」ボタンを押すと、アイテムの項目が変更されます。",
    "いくつかの英雄は、店で2段ジャンプを購入することができます",
    "いくつかの英雄は、店でダッシュを購入することができます。",
    "ライトニングは敵を殺した時、確率的に発動されます。",
    "魔法剣は敵を殺した時、確率的に発動されます。",
    "店のポーションは購入するほど価格が増加します。",
    "簡単に殺すしたいと、武器をアップグレードしてください。",
};

// runnerName() clamps to index 4, so changing the number of names means changing that bound and
// the draw in buildNowLoading() too.
const char* const kRunners[] = {"slime", "weight", "egg", "ghost", "plant"};

// The table length comes from the argument's type, so tables of different sizes work: a draw of
// 100 on the 7 texts of language 1 gives index 100 % 7 = 2.
template <size_t N>
std::string pick(const char* const (&table)[N])
{
    return table[size_t(Random::randGlobal(100)) % N];
}
} // namespace

bool AsyncResourceLoader::init()
{
    const Size s = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B(0, 0, 0, 255), s.width, s.height)) return false;
    target = nullptr;
    selector = nullptr;
    eventCount = 0;
    return true;
}

void AsyncResourceLoader::addLoadImage(const std::string& path) { images.push_back(path); }

std::string AsyncResourceLoader::tipFor(int language)
{
    switch (language) {
    case 0: return pick(kTipsKr);
    case 1: return pick(kTipsLang1);
    case 2: return pick(kTipsJp);
    default: return "";
    }
}

std::string AsyncResourceLoader::getTip() const { return tipFor(CharacterData::sharedCharacterData()->language); }

const char* AsyncResourceLoader::runnerName(int draw)
{
    // randGlobal(5) reaches 5 at the very top of its range: one past the table.
    return kRunners[std::clamp(draw, 0, 4)];
}

void AsyncResourceLoader::start(LOADING_MODE look, Ref* target_, SEL_CallFuncO selector_, void*, bool showScreen,
                                bool)
{
    // A second pass would request the images again and count them twice in imagesDone_.
    if (started_) {
        ENGINE_LOG("loading screen started twice; the second start is ignored");
        return;
    }
    started_ = true;
    target = target_;
    selector = selector_;
    eventCount = 0;
    if (showScreen) {
        if (look == MODE_SPINNER)
            buildSpinner();
        else
            buildNowLoading();
    }
    // Until this timer fires, finishIfDone() refuses to finish, so an image that completes at once
    // can't trigger the callback from inside start(). With no images queued, the timer alone ends
    // the loading.
    runAction(Sequence::create(DelayTime::create(kMinimumSeconds), CallFunc::create([this] {
                                   minimumTimeDone_ = true;
                                   loaded(nullptr);
                               })));
    for (const std::string& path : images)
        TextureCache::getInstance()->addImageAsync(
            path,
            [this](Texture2D*) {
                // The texture itself is not looked at, so a completion that delivers null still
                // counts and does not hold up the screen.
                ++imagesDone_;
                loaded(nullptr);
            },
            this);  // the cache keeps the loader alive until this completion
}

void AsyncResourceLoader::loaded(Ref*)
{
    ++eventCount;
    finishIfDone();
}

void AsyncResourceLoader::finishIfDone()
{
    if (calledBack_ || cancelled_) return;
    // With three images, two done and the timer past, this still waits; the third completion
    // finishes.
    if (!minimumTimeDone_ || imagesDone_ < images.size()) return;
    // Set before the owner is checked or called, so a nested or late loaded() can't finish a
    // second time.
    calledBack_ = true;
    // An owner that is gone took the loader off its parent; nobody is left to call.
    if (!getParent() || !target || !selector) return;
    RefPtr<AsyncResourceLoader> self(this);  // the owner usually removes and releases the loader here
    // The owner is held too, since its callback may drop the last reference to it while its method
    // is still running.
    RefPtr<Ref> owner(target);
    (target->*selector)(nullptr);
}

void AsyncResourceLoader::cleanup()
{
    // The cache may still hold the loader for pending images; this flag keeps their completions
    // from calling an owner that has moved on.
    cancelled_ = true;
    LayerColor::cleanup();
}

void AsyncResourceLoader::buildNowLoading()
{
    const float W = Director::getInstance()->getWinSizeInPixels().width;

    Sprite* title = Sprite::create("now_loading.png");
    DeviceConfig::setPosition(W / 2, 294, title);
    addChild(title, 0);

    const float x0 = float(int(W / 2 + 124));
    Sprite* dot = Sprite::create("dot.png");
    DeviceConfig::setPosition(x0, 286, dot);
    addChild(dot, 0);
    auto rel = [](float x, float y) { return Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(y)); };
    // The dot steps through three places for 0.3 seconds each and then jumps back, a 0.9-second
    // cycle.
    dot->runAction(RepeatForever::create(Sequence::create(
        Place::create(rel(x0, 286)), DelayTime::create(0.3f),
        Place::create(rel(x0 + DeviceConfig::relativePixel(10), 286)), DelayTime::create(0.3f),
        Place::create(rel(x0 + DeviceConfig::relativePixel(20), 286)), DelayTime::create(0.3f))));

    Sprite* tipBg = Sprite::create("tip_bg.png");
    DeviceConfig::setPosition(W / 2 + 51, 139, tipBg);
    addChild(tipBg, 0);

    LabelTTF* tip = LabelTTF::create(getTip(), "fonts/SangSangTitleB.ttf", float(DeviceConfig::getTTFSize(12)),
                                     Size(DeviceConfig::relativePixel(W / 2 + 20), DeviceConfig::relativePixel(100)),
                                     TextAlignment::Left, VerticalTextAlignment::Top);
    DeviceConfig::setPosition(W / 2 + 12, 80, tip);
    tip->setColor(Color3B(89, 60, 60));
    tip->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(tip, 0);

    // The one name selects both files: a draw of 2 gives skel/egg_01.json and skel/egg_01.atlas.
    const char* name = runnerName(Random::randGlobal(5));
    char json[64], atlas[64];
    std::snprintf(json, sizeof json, "skel/%s_01.json", name);
    std::snprintf(atlas, sizeof atlas, "skel/%s_01.atlas", name);
    // If no skeleton node comes back, the screen goes without the runner and the rest stays.
    if (skeleton::SkeletonNode* runner = skeleton::SkeletonNode::createWithFile(json, atlas, 1.0f)) {
        runner->setAnimation("run", true, 0);
        runner->setTimeScale(1.0f);
        DeviceConfig::setPosition(W / 2 + 10, 320, runner);
        addChild(runner, 0);
    }
}

void AsyncResourceLoader::buildSpinner()
{
    const float W = Director::getInstance()->getWinSizeInPixels().width;
    Sprite* text = Sprite::create("loading_txt.png");
    DeviceConfig::setPosition(W / 2, 320, text);
    addChild(text, 0);
    Sprite* spinner = Sprite::create("loading.png");
    DeviceConfig::setPosition(W / 2, 320, spinner);
    addChild(spinner, 0);
    // Half a turn per second, repeated, makes a full turn every 2 seconds.
    spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, 180)));
}
