/*
 * Flies a feather with a single action sequence, queued on the first frame that has a body.
 * Flight, quiver, pause and deletion all follow from that sequence, so later frames do nothing.
 */
#include "objects/projectile/VorlakProjectileFeathersBullet.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float SECONDS_PER_PIXEL = 0.001f;
constexpr float QUIVER_SECONDS = 0.05f;
constexpr float STUCK_SECONDS = 0.5f;

} // namespace

// Negative marks "not measured yet", a value no distance can give.
float VorlakProjectileFeathersBullet::flightTime = -1.0f;

VorlakProjectileFeathersBullet* VorlakProjectileFeathersBullet::create()
{
    auto* p = new VorlakProjectileFeathersBullet();
    p->autorelease();
    return p;
}

VorlakProjectileFeathersBullet::VorlakProjectileFeathersBullet()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 38, false})
{
}

// A fixed time means speed varies with distance: if the first feather covers 800 in 0.8 s, a later
// one covering 400 also takes 0.8 s, at half the speed.
void VorlakProjectileFeathersBullet::advance(float dt)
{
    engine::Sprite* body = bodySprite();
    if (started || !body)
        return;
    started = true;
    // The very first feather's flight time serves every feather after it, as the game has always had it.
    if (flightTime < 0)
        flightTime = getPosition().distance(destinationFinal) * SECONDS_PER_PIXEL;
    // The sideways moves are -q, +2q and -q, which add up to zero, so the feather rests exactly on
    // its destination.
    const float q = DeviceConfig::relativePixel(10);
    body->runAction(engine::Sequence::create(
        engine::MoveTo::create(flightTime, destinationFinal), engine::MoveBy::create(QUIVER_SECONDS, engine::Point(-q, 0)),
        engine::MoveBy::create(QUIVER_SECONDS, engine::Point(2 * q, 0)),
        engine::MoveBy::create(QUIVER_SECONDS, engine::Point(-q, 0)), engine::DelayTime::create(STUCK_SECONDS),
        engine::CallFunc::create([this] { deleteThis(); })));
}
