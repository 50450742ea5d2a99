/*
 * Each advance asks the base class for the spin under SPIN_TAG, then for the move along x; dt is
 * not used here.
 */
#include "objects/projectile/VorlakProjectileRipperBullet.h"

VorlakProjectileRipperBullet* VorlakProjectileRipperBullet::create()
{
    auto* p = new VorlakProjectileRipperBullet();
    p->autorelease();
    return p;
}

VorlakProjectileRipperBullet::VorlakProjectileRipperBullet()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 37, false})
{
}

void VorlakProjectileRipperBullet::advance(float dt)
{
    spin(SPIN_TAG);
    moveToDestinationX();
}
