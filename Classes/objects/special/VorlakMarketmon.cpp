/*
 * Places a merchant on the field with a hopping shop icon, then runs it on one timer: appear,
 * idle, and at last blink and be deleted. A touch goes through doAction to the director, and a
 * shop that opens records this merchant in the shared marketMon pointer. The destructor clears
 * that pointer if it still names this object.
 */
#include "objects/special/VorlakMarketmon.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

namespace {

constexpr float kIconX = 0.0f;
constexpr float kIconY = 180.0f;
constexpr float kIconHop = 50.0f;
constexpr float kStandInset = 100.0f;
constexpr float kDustX = 16.0f;
constexpr float kDustY = 140.0f;
constexpr float kBlinkSeconds = 2.0f;
constexpr unsigned kBlinks = 10;

} // namespace

VorlakMarketmon::~VorlakMarketmon()
{
    if (shopIcon) {
        shopIcon->stopAllActions();
        shopIcon->removeFromParentAndCleanup(true);
        engine::safeRelease(shopIcon);
    }
    GameVorlakSystem::clearMarketMonIf(this);
}

void VorlakMarketmon::setSpawnPositionY()
{
    if (!skeleton)
        return;
    skeleton->setPositionY(getBaseY());
    setAnimate(MONSTER_ANIMATION_APPEAR, true, false);
}

void VorlakMarketmon::setSpawnPositionX_forSpecial(const engine::Point&)
{
    if (!skeleton)
        return;
    // A repeated call places the body again but keeps the one icon and its running hop.
    if (!shopIcon) {
        shopIcon = engine::Sprite::create("mainUI/QD/shop.png");
        DeviceConfig::setPositionRetain(kIconX, kIconY, shopIcon);
        skeleton->addChild(shopIcon);
        const float hop = DeviceConfig::relativePixel(kIconHop);
        // The moves up and down are equal, so the icon does not drift; one round takes 0.5 + 1.0 +
        // 0.2 = 1.7 s.
        shopIcon->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Point(0, hop)),
            engine::EaseBackIn::create(engine::MoveBy::create(1.0f, engine::Point(0, -hop))),
            engine::DelayTime::create(0.2f))));
    }
    // Without a hero x stays 0, which picks the right-hand place. With a width of 1136 the places
    // are 100 and 1036 before scaling.
    float x = 0;
    heroX(x);
    if (x > DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2)) {
        skeleton->setPositionX(DeviceConfig::relativePixel(kStandInset));
    } else {
        skeleton->setPositionX(DeviceConfig::relativePixel(DeviceConfig::winSize.width - kStandInset));
        flipX(true);
    }
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        // The dust takes the body's present height, so setSpawnPositionY has to come before this.
        const engine::Point dust = skeleton->getPosition() +
                                   engine::Point(DeviceConfig::relativePixel(kDustX), DeviceConfig::relativePixel(kDustY));
        effects->playEffect(EFFECT_DUST3, dust, false, isNodeFlipX(), 0, 1.0f);
    }
}

void VorlakMarketmon::update(float dt)
{
    if (!alive || leaving || !skeleton)
        return;
    timer += dt;
    if (!idle && timer > IDLE_SECONDS) {
        setAnimate(MONSTER_ANIMATION_RUN, false, false);
        idle = true;
    }
    if (timer > LEAVE_SECONDS) {
        // Stops further updates, so the blink and its deletion call-back are queued once; the 10 s
        // wait and the 2 s blink add up to the stay.
        leaving = true;
        skeleton->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks),
                                                     engine::CallFunc::create([this] { SetWaitDelete(); })));
    }
}

void VorlakMarketmon::doAction()
{
    if (getActionStart() || !GameVorlakSystem::director)
        return;
    // The shop that opens is this merchant's: closing it sends this one away, not the newest.
    if (GameVorlakSystem::director->showPlayShop()) {
        // Set only after the shop has opened, so a refused attempt can be repeated on a later
        // touch.
        setActionStart(true);
        GameVorlakSystem::marketMon = this;
    }
}

// Unlike the timed departure, which only marks the object, this path also has the hero recover its
// actions.
void VorlakMarketmon::deleteThis()
{
    SetWaitDelete();
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    if (VorlakPlayer* hero = field ? field->peekPlayer() : nullptr)
        hero->recoverActions();
}
