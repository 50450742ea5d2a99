/*
 * Shows one of several shops in a modal layer, chosen by shopType: free ruby cards on a timer,
 * gold for rubies, or a heart page. The content is built on entering the stage, and a button press
 * comes back through buttonSelected with the card index as its tag. Both card paths change the
 * shared profile and save it at once; the flip and the particles are only display. A scheduled
 * tick keeps the countdown current and deals the free cards anew when the timer runs out.
 */
#include "menus/LayerShop2.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "core/CharacterData.h"
#include "menus/FreeCardTimer.h"
#include "menus/LayerPopupClose.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/cache/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

using namespace engine;

// Before C++17, static constexpr arrays that are indexed at run time need a definition outside the
// class as well.
constexpr int LayerShop2::GOLDSHOP_PRICE[];
constexpr int LayerShop2::GOLDSHOP_GOLD[];
constexpr int LayerShop2::FREECARD_RUBIES[];

namespace {

enum SPRITE { SPR_BG = 0, SPR_TITLE = 6, SPR_TIME_SIGN = 17 };
// The three time ids must stay consecutive, as loops run from LBL_HOURS to LBL_SECONDS.
enum LABEL { LBL_HOURS = 2, LBL_MINUTES = 3, LBL_SECONDS = 4 };
enum TTF { TTF_CARD_HINT = 5, TTF_GOLD_HINT = 6 };
// Offsets from the screen centre, 173 apart: -342 + 173 = -169, and so on up to 350.
constexpr float kCardX[LayerShop2::kCards] = {-342, -169, 4, 177, 350};
constexpr float kCardY = 312;
const char* const kBadges[LayerShop2::kCards] = {nullptr, "mainUI/shop/10_per.png", "mainUI/shop/20_per.png",
                                                 "mainUI/shop/33_per.png", "mainUI/shop/50_per.png"};

// The pattern must hold exactly one long long conversion, such as %lld; an int argument is widened
// on the way in.
std::string format(const char* pattern, long long v)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, v);
    return text;
}

std::string imageName(const char* pattern, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

CustomLabelBMFont* numberLabel(int value, const char* font, const Point& at)
{
    const std::string text = format("%lld", value);
    CustomLabelBMFont* label = CustomLabelBMFont::create(text.c_str(), font);
    label->setSpaceBTWLetters(10);
    label->setString(text.c_str());
    label->setPosition(DeviceConfig::relativePixel(at.x), DeviceConfig::relativePixel(at.y));
    return label;
}

} // namespace

bool LayerShop2::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 200), winSize.width, winSize.height)) return false;
    // The cards are not built here but in onEnter, so shopType has to be set before the layer
    // enters the stage.
    setThisSpriteLayer();
    return true;
}

void LayerShop2::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    // A low number puts this layer ahead of handlers with higher ones; together with swallowing,
    // it keeps touches from what lies below.
    setTouchPriority(-5);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    loadShop();
    schedule(schedule_selector(LayerShop2::updateTime));
}

void LayerShop2::onExit()
{
    setTouchEnabled(false);
    unschedule(schedule_selector(LayerShop2::updateTime));
    ButtonLayer::onExit();
}

bool LayerShop2::onTouchBegan(Touch* touch)
{
    handleTouchBegin(touch);
    // Claims the touch even when no button was hit, which is what makes the layer modal.
    return true;
}

void LayerShop2::loadShop()
{
    const float cx = winSize.width / 2;
    addSprite("mainUI/shop/shop_bg.png", Point(cx + 3, 312), SPR_BG);
    addBtn("mainUI/lobby/bt_back_default.png", "mainUI/lobby/bt_back_touch.png", Point(cx + 409, 506), kCloseButton,
           ButtonLayerBtn::EFFECT_PULSE, 0);
    CharacterData* profile = CharacterData::sharedCharacterData();
    switch (shopType) {
    case TYPE_FREE_CARD:
        // The timer is started before refresh asks it below whether a card is ready.
        initTimer();
        addSprite("mainUI/shop/title_rubyshop.png", Point(cx + 2, 500), SPR_TITLE);
        addSprite("mainUI/shop/time_remain.png", Point(cx + 21, 145), SPR_TIME_SIGN);
        for (int i = 0; i < kCards; ++i) {
            addBtn("mainUI/shop/card_bg_blue_back.png", "mainUI/shop/card_bg_blue_back_touch.png",
                   Point(cx + kCardX[i], kCardY), i, ButtonLayerBtn::EFFECT_NONE, 0);
            addBtnChild("mainUI/shop/touch_select.png", "mainUI/shop/touch_select.png",
                        Point(DeviceConfig::relativePixel(86), DeviceConfig::relativePixel(136)), i);
        }
        addLabel("00", "mainUI/font/number_a.fnt", Point(cx - 81, 149), LBL_HOURS, 10);
        addLabel("00", "mainUI/font/number_a.fnt", Point(cx - 3, 149), LBL_MINUTES, 10);
        addLabel("00", "mainUI/font/number_a.fnt", Point(cx + 114, 149), LBL_SECONDS, 10);
        for (int id = LBL_HOURS; id <= LBL_SECONDS; ++id) setLabelScale(0.7f, id);
        addTTF("Please Select One Card.", "fonts/SangSangTitleB.ttf", Point(cx - 400, 120), DeviceConfig::getTTFSize(14),
               TTF_CARD_HINT);
        readyShown = FreeCardTimer::refresh(*profile);
        // The hint and the countdown are two faces of one state: ready or waiting.
        visibleTimeLabels(!readyShown);
        if (!readyShown) showRemaining();
        break;
    case TYPE_GOLD:
        addSprite("mainUI/shop/title_goldshop.png", Point(cx - 2, 500), SPR_TITLE);
        for (int i = 0; i < kCards; ++i) {
            addBtn("mainUI/shop/card_bg_default.png", "mainUI/shop/card_bg_touch.png", Point(cx + kCardX[i], kCardY), i,
                   ButtonLayerBtn::EFFECT_NONE, 0);
            const std::string gold = imageName("mainUI/shop/gold_%d.png", i + 1);
            const auto dp = [](float x, float y) { return Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(y)); };
            addBtnChild(gold.c_str(), gold.c_str(), dp(88, 167), i);
            // The first card has no badge, so its entry is null and must be skipped.
            if (kBadges[i]) addBtnChild(kBadges[i], kBadges[i], dp(87, 235), i);
            addBtnChild("mainUI/shop/icon_ruby.png", "mainUI/shop/icon_ruby.png", dp(52, 56), i);
            // Each call makes two separate labels, because a node can have only one parent and the
            // button takes two nodes.
            addBtnChildNode(numberLabel(GOLDSHOP_GOLD[i], "mainUI/font/number_b.fnt", Point(0, 0)),
                            numberLabel(GOLDSHOP_GOLD[i], "mainUI/font/number_b.fnt", Point(0, 0)), dp(88, 115), i);
            addBtnChildNode(numberLabel(GOLDSHOP_PRICE[i], "mainUI/font/number_b.fnt", Point(0, 0)),
                            numberLabel(GOLDSHOP_PRICE[i], "mainUI/font/number_b.fnt", Point(0, 0)), dp(110, 56), i);
        }
        addTTF("Purchase or upgrade items with Gold.", "fonts/SangSangTitleB.ttf", Point(cx - 400, 120),
               DeviceConfig::getTTFSize(14), TTF_GOLD_HINT);
        break;
    case TYPE_HEART:
        addSprite("mainUI/shop/title_heartshop.png", Point(cx - 2, 122), SPR_TITLE);
        break;
    default:
        break;
    }
}

void LayerShop2::buttonSelected(int tag)
{
    AudioEngine* audio = AudioEngine::getInstance();
    if (tag == kCloseButton) {
        audio->playEffect("snd/suc.mp3");
        closeLayer();
        return;
    }
    // The tag indexes arrays of kCards entries, and neither pickFreeCard nor buyGold checks it
    // again.
    if (tag < 0 || tag >= kCards) return;
    if (shopType == TYPE_FREE_CARD)
        pickFreeCard(tag);
    else if (shopType == TYPE_GOLD)
        buyGold(tag);
}

// Turns one card over if the timer allows it. A card already picked, or a timer still running,
// brings up a popup and leaves the profile untouched.
void LayerShop2::pickFreeCard(int card)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    AudioEngine* audio = AudioEngine::getInstance();
    if (!FreeCardTimer::refresh(*profile) || pickedRewards.count(card)) {
        audio->playEffect("snd/s_23.mp3");
        LayerPopupClose* popup = LayerPopupClose::create();
        popup->setPopupCase(1);
        addChild(popup);
        return;
    }
    // The reward is drawn, credited and saved at the press: the flip only shows it, so closing the
    // shop while the card turns loses nothing.
    const int r = Random::randGlobal(100) % kCards;
    // The reward depends on the draw and not on the card pressed: a draw of 73 gives 73 % 5 = 3
    // and so FREECARD_RUBIES[3]. It is noted per card because flipNormal looks it up there.
    pickedRewards[card] = r;
    profile->cash += FREECARD_RUBIES[r];
    FreeCardTimer::restart(*profile);
    // updateTime deals again only when this is false, so without it the next ready card would go
    // unnoticed.
    readyShown = false;
    profile->saveScriptPlayerData();

    Point at;
    getBtnPosition(card, at);
    playParticle(at);
    visibleTimeLabels(true);
    showRemaining();
    audio->playEffect("snd/suc.mp3");
    runFlipAction(card, "flip");
    audio->playEffect("snd/s_60.mp3");
}

// Repaints the card's face once a reward is noted for it. An object that is not an Integer, a
// missing button or a card without a reward changes nothing.
void LayerShop2::flipNormal(Ref* object)
{
    auto* boxed = dynamic_cast<Integer*>(object);
    if (!boxed) return;
    const int card = boxed->getValue();
    ButtonLayerBtn* btn = getBtn(card);
    const auto picked = pickedRewards.find(card);
    if (!btn || !btn->normalSprite || picked == pickedRewards.end()) return;
    Sprite* face = btn->normalSprite;
    face->removeAllChildren();
    if (Texture2D* t = TextureCache::getInstance()->addImage("mainUI/shop/card_bg_default.png")) {
        face->setTexture(t);
        // A new texture does not bring its own size along, so the rect is set to cover the whole
        // of it.
        face->setTextureRect(Rect(Point(0, 0), t->getContentSize()));
    }
    const int r = picked->second;
    // The image names count from 1 while the reward index counts from 0.
    Sprite* ruby = Sprite::create(imageName("mainUI/shop/ruby_%d.png", r + 1));
    ruby->setPosition(DeviceConfig::relativePixel(88), DeviceConfig::relativePixel(173));
    face->addChild(ruby);
    face->addChild(numberLabel(FREECARD_RUBIES[r], "mainUI/font/number_a.fnt", Point(88, 129)));
}

// Returns the index into FREECARD_RUBIES, not the number of rubies, and -1 for a card not picked.
int LayerShop2::getPickedReward(int card) const
{
    const auto it = pickedRewards.find(card);
    return it == pickedRewards.end() ? -1 : it->second;
}

void LayerShop2::buyGold(int card)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    AudioEngine* audio = AudioEngine::getInstance();
    // Cash equal to the price is enough and leaves 0, so the balance cannot go negative here.
    if (profile->cash < GOLDSHOP_PRICE[card]) {
        audio->playEffect("snd/s_23.mp3");
        return;
    }
    Point at;
    getBtnPosition(card, at);
    playParticle(at);
    profile->cash -= GOLDSHOP_PRICE[card];
    profile->gold += GOLDSHOP_GOLD[card];
    audio->playEffect("snd/s_61.mp3");
    // Saved after both changes, so the rubies spent and the gold gained are stored together.
    profile->saveScriptPlayerData();
}

void LayerShop2::initTimer()
{
    FreeCardTimer::start(*CharacterData::sharedCharacterData());
}

// Compares the timer with what is on show. readyShown makes the new deal happen once, because
// loadShop sets it to true again.
void LayerShop2::updateTime(float)
{
    if (shopType != TYPE_FREE_CARD) return;
    const bool ready = FreeCardTimer::refresh(*CharacterData::sharedCharacterData());
    if (ready && !readyShown) {
        // The card turned ready while the shop is open: deal the cards face down again.
        removeBtnAll();
        removeSpriteAll();
        removeLabelAll();
        removeTTFAll();
        // Rewards from the last deal would otherwise make pickFreeCard refuse those cards. The
        // lists above are emptied because loadShop adds everything again, background and close
        // button included.
        pickedRewards.clear();
        loadShop();
        return;
    }
    if (!ready) showRemaining();
}

void LayerShop2::showRemaining()
{
    // Only the part below a full hour is shown, and the hours label keeps its 00. With 754 s left,
    // the labels read 754 / 60 = 12 and 754 % 60 = 34.
    const int64_t d = FreeCardTimer::remaining(*CharacterData::sharedCharacterData()) % 3600;
    setLabel(format("%02lld", d / 60).c_str(), LBL_MINUTES);
    setLabel(format("%02lld", d % 60).c_str(), LBL_SECONDS);
}

void LayerShop2::visibleTimeLabels(bool show)
{
    setSpriteVisible(SPR_TIME_SIGN, show);
    for (int id = LBL_HOURS; id <= LBL_SECONDS; ++id) setLabelVisible(id, show);
    // The hint takes the opposite state, so it never stands beside the countdown.
    setTTFVisibile(TTF_CARD_HINT, !show);
}

void LayerShop2::playParticle(const Point& at)
{
    ParticleSystem* p = ParticleSystem::create("pt/random_card.plist");
    // A particle file that fails to load costs only the effect; the callers carry on.
    if (!p) return;
    p->setPosition(at);
    addChild(p, 10);
    // The action runs on the particle node itself, so the bare pointer it captures is in use only
    // while that node runs its actions.
    p->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([p] {
                                      p->resetSystem();
                                      p->removeFromParent();
                                  })));
}
