/*
 * Moves an enemy ball in one of two ways, chosen by its type: level toward the destination's x, or
 * in a chain of Bezier arcs. For the arcs, advance() only starts the first; after that runArc()
 * and endMove() lead to each other through the action's callback until an arc ends beyond the
 * destination.
 */
#include "objects/projectile/VorlakProjectileEnergyball.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

/// One arc's control points and end, relative to its start, design pixels; the first arc dips.
const engine::Point ARC[3] = {{80, -240}, {160, -240}, {240, 0}};
constexpr float HOP_LINE = 360;

} // namespace

VorlakProjectileEnergyball* VorlakProjectileEnergyball::create()
{
    auto* p = new VorlakProjectileEnergyball();
    p->autorelease();
    return p;
}

// Effect 0 makes the base constructor skip the body, so loadSprite() has to be called before the
// ball can hop.
VorlakProjectileEnergyball::VorlakProjectileEnergyball()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 0, true})
{
}

void VorlakProjectileEnergyball::loadSprite(int effect)
{
    effectNumber = effect;
    VorlakProjectile::loadSprite(effect);
}

void VorlakProjectileEnergyball::advance(float dt)
{
    switch (getType()) {
    case KIND_STRAIGHT:
        moveToDestinationX();
        break;
    case KIND_HOPPING:
        if (arcCount == 0)
            startHopping();
        break;
    default:
        break;
    }
}

void VorlakProjectileEnergyball::startHopping()
{
    // Leaving zero is what keeps advance() from starting the chain again on the next frame.
    arcCount = 1;
    // Only x is kept from the launch point; the height is always set to the hop line.
    setPosition(engine::Point(getPosition().x, DeviceConfig::relativePixel(HOP_LINE)));
    if (destinationFinal.x < getPosition().x) {
        goingRight = false;
        flipX(true);
    }
    runArc();
}

void VorlakProjectileEnergyball::runArc()
{
    engine::Sprite* body = bodySprite();
    if (!body)
        return;
    const float sx = goingRight ? 1.0f : -1.0f;
    // Odd arcs use the table as it stands and dip, even arcs mirror it and rise. The end point's y
    // is 0, so each arc finishes at the height where it began.
    const float sy = arcCount % 2 == 0 ? -1.0f : 1.0f;
    engine::Point p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = engine::Point(sx * DeviceConfig::relativePixel(ARC[i].x), sy * DeviceConfig::relativePixel(ARC[i].y));
    const engine::Point start = getPosition();
    engine::BezierConfig path;
    path.controlPoint_1 = start + p[0];
    path.controlPoint_2 = start + p[1];
    path.endPosition = start + p[2];
    body->runAction(engine::Sequence::create(engine::BezierTo::create(ARC_SECONDS, path),
                                             engine::CallFunc::create([this] { endMove(); })));
}

void VorlakProjectileEnergyball::endMove()
{
    const float x = getPosition().x;
    // The test needs a real overshoot. At scale 1, going right from 100 to 500, arcs end at 340
    // and 580, and the second one ends the flight; landing exactly on 500 would run one more arc.
    if ((goingRight && destinationFinal.x < x) || (!goingRight && destinationFinal.x > x)) {
        SetWaitDelete();
        return;
    }
    ++arcCount;
    runArc();
}
