#include "battle/hud/VorlakUI_DynamicLayer.h"

#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUI_DynamicLayer_EventHandler.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kGaugeFrames = 20;
// The HP-loss particle sits this far along a full gauge.
constexpr float kHpGaugeLength = 272;
enum GAUGE_ID { GAUGE_HP = 1, GAUGE_SP = 2, GAUGE_REMAIN = 3 };
enum NEXT_KIND { NEXT_CARD = 0, NEXT_BOSS = 1 };

float windowWidth() { return Director::getInstance()->getWinSizeInPixels().width; }

template <class T>
void dropNode(T*& node)
{
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    safeRelease(node);
}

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
    dropNode(remainBack);
    dropNode(nextIcon);
}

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

    eventHandler = VorlakUI_DynamicLayer_EventHandler::create(this);
    eventHandler->retain();
}

void VorlakUI_DynamicLayer::endGame() {}

void VorlakUI_DynamicLayer::updateFrame(float dt)
{
    hpProgressbar->update(dt);
    mpProgressbar->update(dt);
    remainProgressbar->update(dt);
    checkStrike();
    combo->upateCombo(dt);
}

void VorlakUI_DynamicLayer::addKillCount(int)
{
    decRemains();
}

void VorlakUI_DynamicLayer::setCoin(int coins)
{
    targetCoin = coins;
    coinLabel->setString(std::to_string(coins).c_str());
}

void VorlakUI_DynamicLayer::setRamains(int kind, int total)
{
    ENGINE_ASSERT(kind == NEXT_CARD || kind == NEXT_BOSS, "unknown next-icon kind");
    remainsValue = total;
    remainsTotal = total;
    remainProgressbar->setTargetValue(0);
    dropNode(nextIcon);
    nextIcon = Sprite::create(kind == NEXT_CARD ? "ui/icon_next_card.png" : "ui/icon_next_boss.png");
    nextIcon->retain();
    DeviceConfig::setPosition(windowWidth() - 25, 548, nextIcon);
    layer->addChild(nextIcon, 0);
}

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

void VorlakUI_DynamicLayer::bossAlert() {}

void VorlakUI_DynamicLayer::addBonudCard(VorlakItemCard*) {}

void VorlakUI_DynamicLayer::feverStart() {}

void VorlakUI_DynamicLayer::feverEnd() {}

void VorlakUI_DynamicLayer::removeCasting()
{
    dropNode(castingCircle);
    dropNode(castingReady);
}

void VorlakUI_DynamicLayer::showMidolCasting(const Point& point, bool show)
{
    removeCasting();
    if (!show) return;
    castingCircle = Sprite::create("ui/midol_circle.png");
    castingCircle->retain();
    castingCircle->setPosition(point);
    castingCircle->setOpacity(0);
    layer->addChild(castingCircle, 0);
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
    DeviceConfig::setPositionRetain(184 + 50 * float(buffs.size()), 618, icon);
    layer->addChild(icon, 0);
    buffs.push_back(icon);
}

void VorlakUI_DynamicLayer::subBuf(int) {}

void VorlakUI_DynamicLayer::showStrike(int) {}

void VorlakUI_DynamicLayer::checkStrike() {}

void VorlakUI_DynamicLayer::pause(bool paused) { combo->pause(paused); }

Point VorlakUI_DynamicLayer::hpLossPoint(float fraction) const
{
    const Point bar = hpProgressbar->getBarPos();
    return Point(bar.x + DeviceConfig::relativePixel(kHpGaugeLength) * fraction, bar.y);
}

void VorlakUI_DynamicLayer::setHpGauge(float fraction, bool)
{
    hpProgressbar->setTargetValue(fraction);
}

void VorlakUI_DynamicLayer::setSpGauge(float fraction) { mpProgressbar->setTargetValue(fraction); }
