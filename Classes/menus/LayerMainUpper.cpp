/*
 * Draws the menu's top bar and lets the shown level and experience chase the profile instead of
 * jumping to it. init builds the bar from the profile and starts the free card timer. After that,
 * update copies rubies and gold straight into their labels, moves the gauge one point at a time
 * through stepGauge and refreshes the timer. A step that crosses a level starts effectLevelup,
 * whose shade is taken away by the animation's end or by a delay. The static members carry the
 * gauge state from one layer instance to the next.
 */
#include "menus/LayerMainUpper.h"

#include "Framework/ActionUtil.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "battle/sheets/EffectNumber.h"
#include "battle/sheets/EntityAction.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"
#include "menus/FreeCardTimer.h"
#include "menus/LayerShop2.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"

#include <algorithm>
#include <string>

using namespace engine;

// Static, so the gauge's scale and level outlive the layer; init reads them when the next bar is
// built.
bool LayerMainUpper::_expScaleSaved = false;
float LayerMainUpper::_expScaleX = 0;
int LayerMainUpper::_expLv = 1;

namespace {

// Sprites, labels and buttons are numbered separately, so the same number may appear in each enum.
enum SPRITE { SPR_BAR = 0, SPR_FLAG = 1, SPR_GAUGE_BG = 2, SPR_PERCENT = 3, SPR_TITLE = 4 };
enum LABEL { LBL_RUBIES = 0, LBL_GOLD = 1, LBL_PERCENT = 2, LBL_LEVEL = 3 };
enum BUTTON { BTN_RUBY = 0, BTN_GOLD = 1 };
constexpr int kTopPercent = 100;

// Adding 0 experience serves as a query: the call fills in level, exp and percent for the
// profile's present state. Pass null when the level is not needed.
int currentPercent(CharacterData& profile, int* level = nullptr)
{
    int lv = 0, exp = 0, percent = 0;
    profile.addExp(0, lv, exp, percent);
    if (level) *level = lv;
    return percent;
}

std::string number(int v)
{
    return std::to_string(v);
}

} // namespace

// Below the target level the target percent is ignored and the gauge runs to the end. From level 3
// at 99 toward level 4 at 20, one call gives level 4 at 0 and returns true, and twenty more calls
// reach 20. On the target level a percent above the target drops to it at once.
bool LayerMainUpper::stepGauge(int& level, int& percent, int targetLevel, int targetPercent)
{
    targetPercent = std::clamp(targetPercent, 0, kTopPercent);
    if (level < targetLevel) {
        ++percent;
        if (percent > 99) {
            ++level;
            percent = 0;
            return true;
        }
        return false;
    }
    level = targetLevel;
    if (percent < targetPercent)
        ++percent;
    else
        percent = targetPercent;
    return false;
}

bool LayerMainUpper::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), winSize.width, winSize.height)) return false;
    setThisSpriteLayer();
    const float cx = winSize.width / 2;
    CharacterData* profile = CharacterData::sharedCharacterData();
    addSprite("mainUI/upper_bar_bg.png", Point(cx, 603), SPR_BAR);
    addSprite("mainUI/exp_gauge_bg.png", Point(cx - 286, 608), SPR_GAUGE_BG);
    gauge = Sprite::create("mainUI/exp_gauge.png");
    DeviceConfig::setPosition(cx - 358, 607, gauge.get());
    // Anchored at its left edge, so scaling x fills the gauge to the right while the left end
    // stays put.
    gauge->setAnchorPoint(Point(0, 0.5f));
    gauge->setScaleX(0);
    addChild(gauge.get());

    int level = 1;
    const int percent = currentPercent(*profile, &level);
    // With the flag clear, the gauge opens at the profile's percent, so 37 gives a scale of 0.37.
    // With it set, the gauge resumes from the static scale and update walks it on to the profile's
    // value.
    if (!_expScaleSaved) {
        shownPercent = percent;
        _expScaleX = percent * 0.01f;
        _expLv = profile->level;
    } else {
        shownPercent = std::clamp(static_cast<int>(_expScaleX * 100), 0, kTopPercent);
    }
    gauge->setScaleX(shownPercent * 0.01f);
    addSprite("mainUI/exp_per.png", Point(cx - 240, 608), SPR_PERCENT);

    addLabel(number(percent).c_str(), "mainUI/font/number_b.fnt", Point(cx - 260, 608), LBL_PERCENT, 6);
    // The number labels are anchored on the right, so extra digits grow to the left, away from the
    // percent sign and the plus buttons.
    setLabelAnchorPoint(Point(1, 0.5f), LBL_PERCENT);
    addLabel(number(profile->cash).c_str(), "mainUI/font/number_b.fnt", Point(cx - 47, 608), LBL_RUBIES, 7);
    setLabelAnchorPoint(Point(1, 0.5f), LBL_RUBIES);
    addLabel(number(profile->gold).c_str(), "mainUI/font/number_b.fnt", Point(cx + 148, 608), LBL_GOLD, 7);
    setLabelAnchorPoint(Point(1, 0.5f), LBL_GOLD);

    addBtn("mainUI/bt_pur_default.png", "mainUI/bt_pur_touch.png", Point(cx - 18, 608), BTN_RUBY,
           ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/bt_pur_default.png", "mainUI/bt_pur_touch.png", Point(cx + 177, 608), BTN_GOLD,
           ButtonLayerBtn::EFFECT_NONE, 0);
    setSpreadRate(BTN_RUBY, 2);
    setSpreadRate(BTN_GOLD, 2);

    addSprite("mainUI/up_title.png", Point(cx + 357, 596), SPR_TITLE);
    addSprite("mainUI/flag.png", Point(cx - 410, 574), SPR_FLAG);
    addLabel(number(_expLv).c_str(), "mainUI/font/number_a.fnt", Point(cx - 414, 579), LBL_LEVEL, 10);
    setLabelAnchorPoint(Point(0.5f, 0), LBL_LEVEL);
    shownLevel = _expLv;
    initTimer();
    return true;
}

void LayerMainUpper::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    // Touches are not swallowed, so the bar does not keep them from the layers around it.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
}

void LayerMainUpper::onExit()
{
    setTouchEnabled(false);
    unscheduleUpdate();
    ButtonLayer::onExit();
}

void LayerMainUpper::update(float)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    setLabel(number(profile->cash).c_str(), LBL_RUBIES);
    setLabel(number(profile->gold).c_str(), LBL_GOLD);
    int level = 1;
    const int percent = currentPercent(*profile, &level);
    // Comparing percents alone would miss a whole level: shown level 3 at 40 against level 4 at 40
    // still needs 60 steps to wrap and 40 more to arrive.
    if (shownPercent != percent || shownLevel < level) {
        if (stepGauge(shownLevel, shownPercent, level, percent)) effectLevelup();
        if (gauge) gauge->setScaleX(shownPercent * 0.01f);
        _expScaleSaved = false;
    }
    if (gauge) _expScaleX = gauge->getScaleX();
    // Both labels show the stepped values, not the profile's, so the numbers run along with the
    // gauge.
    setLabel(number(shownLevel).c_str(), LBL_LEVEL);
    setLabel(number(shownPercent).c_str(), LBL_PERCENT);
    rubyRefreshCheck();

    // The marker sits on the ruby button's position. It is created and removed only when
    // readyBonus and its presence disagree, so there is at most one.
    if (profile->readyBonus && !readyMarker) {
        readyMarker = Sprite::create("smallbtn_circle.png");
        DeviceConfig::setPosition(winSize.width / 2 - 18, 608, readyMarker.get());
        addChild(readyMarker.get(), 0);
        ActionUtil::rotatingWithFading(readyMarker.get());
    } else if (!profile->readyBonus && readyMarker) {
        readyMarker->removeFromParent();
        readyMarker.reset();
    }
}

void LayerMainUpper::initTimer()
{
    FreeCardTimer::start(*CharacterData::sharedCharacterData());
}

void LayerMainUpper::rubyRefreshCheck()
{
    FreeCardTimer::refresh(*CharacterData::sharedCharacterData());
}

void LayerMainUpper::buttonSelected(int tag)
{
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    if (tag < 0 || tag > 2) return;
    LayerShop2* shop = LayerShop2::create();
    // The button's tag is also the shop type, so renumbering BUTTON changes which shop opens.
    shop->setShopType(tag);
    addChild(shop);
}

void LayerMainUpper::effectLevelup()
{
    ++levelUps;
    // Clears the shade of an earlier level-up first, so two quick ones do not darken the screen
    // twice.
    removeChildByTag(kLevelUpTag);
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 200), winSize.width, winSize.height);
    addChild(shade, 9, kLevelUpTag);
    shade->setOpacity(0);
    shade->runAction(FadeTo::create(1, 200));
    AudioEngine::getInstance()->playEffect("snd/popup_rankup.wav");
    // When the animation runs, its last step removes the shade. Otherwise a one-second delay has
    // to do it, or the shade would stay over the menu.
    if (!playLevelUpAnimation())
        shade->runAction(Sequence::create(DelayTime::create(1), CallFunc::create(this, callfunc_selector(LayerMainUpper::removeLevelUpShade))));

    ParticleSystem* particle = ParticleSystem::create("pt/random_card.plist");
    if (particle) {
        DeviceConfig::setPosition(480, 320, particle);
        addChild(particle, 10);
        particle->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([particle] {
                                                 particle->resetSystem();
                                                 particle->removeFromParent();
                                             })));
    }
}

bool LayerMainUpper::playLevelUpAnimation()
{
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    if (!effects) return false;
    // A battle's teardown empties the effect sheets: asking for the sheet loads it again.
    if (!effects->getBatchNode(EFFECT_LVUP)) return false;
    Sprite* sprite = nullptr;
    effects->getStartSprite(EFFECT_LVUP, sprite);
    if (!sprite) return false;
    // Take the new reference before giving back the old one; the other way round the sprite could
    // be destroyed in between. An early return below then frees it through `owned`.
    RefPtr<Sprite> owned(sprite);
    sprite->release();  // getStartSprite's reference now lives in `owned`
    EntityAction action;
    effects->getActions(EFFECT_LVUP, action);
    if (!action.getAnimate()) return false;
    sprite->setPosition(winSize.width / 2, DeviceConfig::getYPos(320));
    sprite->setScale(2);
    addChild(sprite, 10);
    sprite->runAction(Sequence::create(action.getAnimate(), CallFunc::create([this, sprite] {
                                           // The shade goes first, because removing the sprite can
                                           // destroy the action that owns this lambda and its
                                           // captures.
                                           removeLevelUpShade();
                                           sprite->removeFromParent();
                                       })));
    return true;
}

void LayerMainUpper::removeLevelUpShade()
{
    removeChildByTag(kLevelUpTag);
}

// Changes the label only. The next update writes the profile's cash over it, so a lasting change
// must be made in the profile.
void LayerMainUpper::setCash(int value)
{
    setLabel(number(value).c_str(), LBL_RUBIES);
}

void LayerMainUpper::setGold(int value)
{
    setLabel(number(value).c_str(), LBL_GOLD);
}
