/*
 * Flies level while striking ground and flying monsters, and ends on reaching the destination's x.
 * It strikes before it moves, so hits are tested where the last frame left the body, and one frame
 * can strike several monsters.
 */
#include "objects/projectile/VorlakProjectileChargingBall.h"

VorlakProjectileChargingBall* VorlakProjectileChargingBall::create()
{
    auto* p = new VorlakProjectileChargingBall();
    p->autorelease();
    return p;
}

VorlakProjectileChargingBall::VorlakProjectileChargingBall()
    : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_CHARGING_BALL, "chargingBall", 26, true}, ATTACKED_NORMAL,
                           false)
{
}

void VorlakProjectileChargingBall::advance(float dt)
{
    if (destinationFinal.x < 0)
        flipX(true);
    // It passes through the monsters it strikes.
    updateCollision(FAMILY_MONSTER_GROUND, dt);
    updateCollision(FAMILY_MONSTER_FLY, dt);
    moveToDestinationX();
}
