/*
 * Drops the body one step per advance until it reaches the landing line, then swaps its animation,
 * launches a fire and fades out. The target runs one advance ahead: each call places the body
 * where the last one aimed, then lowers the target. The landed flag sends later calls to the fade.
 */
#include "objects/projectile/VorlakProjectilePoison.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

constexpr float LANDED_TIMER = 4.0f;
constexpr int FX_POISON_GROUND = 30;
constexpr int POISON_FIRE = 3009;

} // namespace

VorlakProjectilePoison* VorlakProjectilePoison::create()
{
    auto* p = new VorlakProjectilePoison();
    p->autorelease();
    return p;
}

VorlakProjectilePoison::VorlakProjectilePoison()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "poison", 31, false})
{
}

float VorlakProjectilePoison::landingOffset()
{
    return DeviceConfig::relativePixel(30);
}

engine::Rect VorlakProjectilePoison::getBoundingBox()
{
    engine::Rect box = VorlakProjectile::getBoundingBox();
    box.size.height += DeviceConfig::relativePixel(20);
    return box;
}

void VorlakProjectilePoison::advance(float dt)
{
    if (!getAlive())
        return;
    if (landed) {
        timer += dt;
        if (timer >= LANDED_TIMER) {
            fadeOutAndDelete();
            setAlive(false);
        }
        return;
    }
    setPosition(getMoveTarget());
    const float line = getBaseY() - landingOffset();
    engine::Point t = getMoveTarget();
    if (t.y <= line) {
        land();
        return;
    }
    const float s = step();
    if (s <= 0) {
        endStuck("it has no speed");
        return;
    }
    // The clamp ends the fall exactly on the line: with the line at 100, a target of 103 and a
    // step of 5 give 100, and the next advance lands.
    t.y = std::max(t.y - s, line);
    setMoveTarget(t);
}

void VorlakProjectilePoison::land()
{
    landed = true;
    // The timer starts full, so the first advance after landing passes the time test and begins
    // the fade.
    timer = LANDED_TIMER;
    if (engine::Sprite* body = bodySprite()) {
        body->stopAllActions();
        EFFECT_BODY ground;
        if (FieldWorld::get().effectBody(FX_POISON_GROUND, true, ground) && ground.animation)
            body->runAction(ground.animation.get());
    }
    const engine::Point fire = getCenterPosition() + engine::Point(0, DeviceConfig::relativePixel(20));
    FieldWorld::get().lunch(POISON_FIRE, fire, fire, 0.0f, 0, getStat(9));
}
