/*
 * Keeps the changing parts of the HUD in step with the battle. initLayer builds the widgets and,
 * last, the event handler, and has to run before they are used. updateFrame then moves the coin
 * counter and the three gauges toward their values and drives the combo. A kill enters at
 * addKillCount, which raises the combo and fills the remains gauge. The boss warning, strike
 * banner and card flight run as actions on their own nodes and finish in the event handler.
 */
#include "battle/hud/VorlakUI_DynamicLayer.h"

#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUI_DynamicLayer_EventHandler.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/FeverCardCollector.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/item/VorlakItemCard.h"

#include "Framework/DropNode.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "Framework/SimpleProgressB.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kGaugeFrames = 20;
// The combo widget's nod to a long combo.
constexpr int kLongCombo = 25;
// One blink is two tints of 0.2 s, so the warning lasts 15 x 0.4 = 6 seconds.
constexpr int kBossBlinks = 15;
constexpr float kBossBlinkSeconds = 0.2f;
constexpr float kCardFlightSeconds = 1.0f;
// The HP-loss particle sits this far along a full gauge.
constexpr float kHpGaugeLength = 272;
enum GAUGE_ID { GAUGE_HP = 1, GAUGE_SP = 2, GAUGE_REMAIN = 3 };
enum NEXT_KIND { NEXT_CARD = 0, NEXT_BOSS = 1 };

float windowWidth() { return Director::getInstance()->getWinSizeInPixels().width; }

// The caller owns the returned reference. setValue gives the starting fill; later changes go
// through setTargetValue and are animated by updateFrame.
SimpleProgressB* makeGauge(const char* image, float x, float y, float value, int id)
{
    SimpleProgressB* gauge = SimpleProgressB::create();
    gauge->retain();
    gauge->setSprite(image);
    gauge->setBarPos(Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(y)));
    gauge->setDurationFrame(kGaugeFrames);
    gauge->setValue(value);
    gauge->setID(id);
    return gauge;
}
} // namespace

VorlakUI_DynamicLayer::VorlakUI_DynamicLayer() = default;

VorlakUI_DynamicLayer::~VorlakUI_DynamicLayer()
{
    // Detached first: a card in flight holds its own reference to the handler and may call it
    // after this layer is gone, when arrivedCard must find no owner.
    if (eventHandler) eventHandler->detach();
    safeRelease(eventHandler);
    // Widgets leave the HUD before the last reference goes, so nothing on stage points at them.
    dropNode(combo);
    dropNode(hpProgressbar);
    dropNode(mpProgressbar);
    dropNode(remainProgressbar);
    dropNode(coinLabel);
    for (Sprite*& buff : buffs) dropNode(buff);
    buffs.clear();
    removeCasting();
    dropNode(feverCollector);
    dropNode(remainBack);
    dropNode(nextIcon);
}

// The layer has to be set beforehand. HP and remains start full, SP half full.
void VorlakUI_DynamicLayer::initLayer()
{
    const float w = windowWidth();
    combo = PlayerCombo::create();
    combo->retain();
    layer->addChild(combo, 0);

    hpProgressbar = makeGauge("ui/gauge_hp.png", 104, 622, 1.0f, GAUGE_HP);
    layer->addChild(hpProgressbar, 0);
    mpProgressbar = makeGauge("ui/gauge_sp.png", 123, 586, 0.5f, GAUGE_SP);
    layer->addChild(mpProgressbar, 0);

    remainBack = Sprite::create("ui/gauge_remain_bg.png");
    remainBack->retain();
    DeviceConfig::setPosition(w - 88, 545, remainBack);
    layer->addChild(remainBack, 0);
    remainProgressbar = makeGauge("ui/gauge_remain.png", w - 171, 558, 1.0f, GAUGE_REMAIN);
    layer->addChild(remainProgressbar, 0);

    coinLabel = CustomLabelBMFont::create("0", "font/number_c.fnt");
    coinLabel->retain();
    coinLabel->setPosition(DeviceConfig::relativePixel(w - 130), DeviceConfig::relativePixel(580));
    coinLabel->setColor(Color3B(255, 255, 255));
    coinLabel->setAnchorPoint(Point(0, 0));
    coinLabel->setSpaceBTWLetters(4);
    coinLabel->setString("0");
    layer->addChild(coinLabel, 0);

    feverCollector = FeverCollector::create();
    if (feverCollector) {
        feverCollector->retain();
        layer->addChild(feverCollector, 0);
    }

    eventHandler = VorlakUI_DynamicLayer_EventHandler::create(this);
    eventHandler->retain();
}

void VorlakUI_DynamicLayer::endGame()
{
    if (feverCollector) feverCollector->clear();
}

void VorlakUI_DynamicLayer::updateFrame(float dt)
{
    if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager) {
        // The counter rolls one coin a frame toward the battle's count.
        const int coins = battle->getCoin();
        // Works in both directions: a shown 5 with a battle count of 8 takes three frames, and a
        // lower count is reached the same way.
        if (coins != targetCoin) setCoin(coins > targetCoin ? targetCoin + 1 : targetCoin - 1);
    }
    hpProgressbar->update(dt);
    mpProgressbar->update(dt);
    remainProgressbar->update(dt);
    GameVorlakDirector* director = GameVorlakSystem::director;
    // While the shop holds the battle, the coins and gauges above still move but the combo window
    // does not run down.
    if (director && director->isStoping(STOP_PLAY_SHOP)) return;
    checkStrike();
    combo->upateCombo(dt);
}

void VorlakUI_DynamicLayer::addKillCount(int)
{
    int count = 1;
    if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager) {
        // An empty window means the combo has expired: this kill starts a new one.
        if (combo->getComboGauge()->getValue() == 0.0f)
            battle->setComboCount(1);
        else
            battle->incComboCount();
        count = battle->getComboCount();
    }
    // Tests for equality, not a minimum, so a combo climbing past 25 triggers the nod once and not
    // again at 26.
    if (count == kLongCombo) combo->comboHwalWhal(true);
    combo->setCombo(count);
    decRemains();
}

// targetCoin is the number on show, not the battle's count, so it changes together with the label;
// updateFrame takes its next step from it.
void VorlakUI_DynamicLayer::setCoin(int coins)
{
    targetCoin = coins;
    coinLabel->setString(std::to_string(coins).c_str());
}

void VorlakUI_DynamicLayer::setRamains(int kind, int total)
{
    ENGINE_ASSERT(kind == NEXT_CARD || kind == NEXT_BOSS, "unknown next-icon kind");
    // Both start at the quota, and decRemains then lowers remainsValue against the fixed
    // remainsTotal. The gauge target of 0 lets the bar run empty for the new phase.
    remainsValue = total;
    remainsTotal = total;
    remainProgressbar->setTargetValue(0);
    dropNode(nextIcon);
    nextIcon = Sprite::create(kind == NEXT_CARD ? "ui/icon_next_card.png" : "ui/icon_next_boss.png");
    nextIcon->retain();
    DeviceConfig::setPosition(windowWidth() - 25, 548, nextIcon);
    layer->addChild(nextIcon, 0);
}

// With a quota of 20 the first kill leaves 19 and gives 1/20 = 0.05; the twentieth gives 1.0 and
// further kills stay there. The clamp also covers values from setRemainsValue: 31 against 20 drops
// to 30, and -10/20 becomes 0.
void VorlakUI_DynamicLayer::decRemains()
{
    // A phase without a quota has nothing left to fill; never count below zero.
    remainsValue = std::max(remainsValue - 1, 0);
    float fraction = 1.0f;
    if (remainsTotal > 0)
        fraction = std::clamp(float(remainsTotal - remainsValue) / float(remainsTotal), 0.0f, 1.0f);
    remainProgressbar->setTargetValue(fraction);
}

void VorlakUI_DynamicLayer::setRemainsVisible(bool visible)
{
    remainProgressbar->setVisible(visible);
    if (remainBack) remainBack->setVisible(visible);
    if (nextIcon) nextIcon->setVisible(visible);
}

void VorlakUI_DynamicLayer::bossAlert()
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("snd/ost7.mp3", true);
    audio->setBackgroundMusicVolume(0.5f);
    // Not retained here: the layer keeps it alive, and bossAlertEnd, which CallFuncN hands the
    // warning node, takes it off after the last blink.
    Sprite* warning = Sprite::create("mainUI/QD/boss_warning.png");
    DeviceConfig::setPosition(windowWidth() / 2, 320, warning);
    layer->addChild(warning, 0, kBossAlertTag);
    warning->runAction(Sequence::create(
        Repeat::create(Sequence::create(TintTo::create(kBossBlinkSeconds, 255, 0, 0),
                                        TintTo::create(kBossBlinkSeconds, 255, 255, 255)),
                       kBossBlinks),
        CallFuncN::create(eventHandler, callfuncN_selector(VorlakUI_DynamicLayer_EventHandler::bossAlertEnd))));
}

void VorlakUI_DynamicLayer::addBonudCard(VorlakItemCard* card)
{
    if (!card) return;
    Node* body = card->getBodyNode();
    const int slot = Random::randGlobal(100) % FeverCollector::CARD_KINDS;
    // The slot travels with the card: arrivedCard reads it back and gives the collector the same
    // slot the flight aimed at.
    card->setCardIDX(slot);
    if (!body) {
        eventHandler->arrivedCard(card);
        return;
    }
    // The flight holds the card and the handler; a card removed on the way takes its flight with it.
    RefPtr<VorlakItemCard> flying(card);
    RefPtr<VorlakUI_DynamicLayer_EventHandler> handler(eventHandler);
    body->runAction(Sequence::create(
        EaseBackIn::create(MoveTo::create(kCardFlightSeconds, FeverCollector::getPositionCard(slot))),
        CallFunc::create([flying, handler] { handler->arrivedCard(flying.get()); })));
    // The trail's record is kept on the card so that arrivedCard can end it; without the effect
    // sheets the card flies bare.
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        card->setParticle(effects->playParticleChase(PARTICLE_CARD_DROP, card->getEntityID(), Point(0, 0), true));
}

void VorlakUI_DynamicLayer::feverStart()
{
    if (feverCollector) feverCollector->feverStart();
}

void VorlakUI_DynamicLayer::feverEnd()
{
    if (feverCollector) feverCollector->feverEnd();
}

void VorlakUI_DynamicLayer::removeCasting()
{
    dropNode(castingCircle);
    dropNode(castingReady);
}

void VorlakUI_DynamicLayer::showMidolCasting(const Point& point, bool show)
{
    // Dropping the old pair first keeps repeated calls from leaving two on the HUD; with show
    // false this removal is the whole job.
    removeCasting();
    if (!show) return;
    castingCircle = Sprite::create("ui/midol_circle.png");
    castingCircle->retain();
    castingCircle->setPosition(point);
    castingCircle->setOpacity(0);
    layer->addChild(castingCircle, 0);
    // The two sprites play in turn: the ready sprite shrinks in over 0.7 s and fades out over 0.4
    // s, while the circle waits 0.7 s and spreads during that fade. Both end after 1.1 s but stay
    // on the layer until the next call or the destructor drops them.
    castingCircle->runAction(Sequence::create(
        DelayTime::create(0.7f),
        Spawn::create(EaseBackIn::create(ScaleTo::create(0.4f, 6.0f)), FadeOut::create(0.4f))));

    castingReady = Sprite::create("ui/midol_ready.png");
    castingReady->retain();
    castingReady->setPosition(point);
    castingReady->setOpacity(0);
    castingReady->setScale(6.0f);
    layer->addChild(castingReady, 0);
    castingReady->runAction(Sequence::create(
        Spawn::create(EaseExponentialOut::create(ScaleTo::create(0.7f, 1.0f)), FadeIn::create(0.7f)),
        FadeOut::create(0.4f)));
}

void VorlakUI_DynamicLayer::addBuf(int kind)
{
    Sprite* icon = Sprite::create("mainUI/buff/buff" + std::to_string(kind + 1) + ".png");
    // Icons line up by the number already held, 50 apart: the first at 184, the third at 284. The
    // position is therefore worked out before the icon joins the list.
    DeviceConfig::setPositionRetain(184 + 50 * float(buffs.size()), 618, icon);
    layer->addChild(icon, 0);
    buffs.push_back(icon);
}

void VorlakUI_DynamicLayer::subBuf(int) {}

void VorlakUI_DynamicLayer::showStrike(int count)
{
    AudioEngine::getInstance()->playEffect("snd/s_23.mp3");
    Sprite* banner = Sprite::create("mainUI/QD/strike_txt.png");
    CustomLabelBMFont* number = CustomLabelBMFont::create(std::to_string(count).c_str(), "font/num_lv.fnt");
    number->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
    banner->addChild(number, 0, kStrikeNumberTag);
    const float half = banner->getContentSize().width / 2;
    // Half a width left of the edge puts the banner just out of view; one 400 wide starts at -200.
    // It slides in, waits and slides back, 0.3 s each, and strikeEnd removes it after 0.9 s.
    banner->setPosition(-half, DeviceConfig::getYPos(400));
    layer->addChild(banner, 0, kStrikeTag);
    banner->runAction(Sequence::create(
        EaseOut::create(MoveTo::create(0.3f, Point(windowWidth() / 2, banner->getPositionY())), 3),
        DelayTime::create(0.3f), EaseIn::create(MoveTo::create(0.3f, Point(-half, banner->getPositionY())), 3),
        CallFuncN::create(eventHandler, callfuncN_selector(VorlakUI_DynamicLayer_EventHandler::strikeEnd))));
}

void VorlakUI_DynamicLayer::checkStrike() {}

void VorlakUI_DynamicLayer::pause(bool paused) { combo->pause(paused); }

// Measures from the bar position: at 0.25 the point lies a quarter of the converted 272 to the
// right, at 0 on the bar position itself.
Point VorlakUI_DynamicLayer::hpLossPoint(float fraction) const
{
    const Point bar = hpProgressbar->getBarPos();
    return Point(bar.x + DeviceConfig::relativePixel(kHpGaugeLength) * fraction, bar.y);
}

void VorlakUI_DynamicLayer::setHpGauge(float fraction, bool loss)
{
    // The gauge glides to the new value over later frames, while the particle plays at once where
    // the bar will end.
    hpProgressbar->setTargetValue(fraction);
    if (!loss) return;
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        effects->playParticle(PARTICLE_HP_MINUS, hpLossPoint(fraction), false);
}

void VorlakUI_DynamicLayer::setSpGauge(float fraction) { mpProgressbar->setTargetValue(fraction); }
