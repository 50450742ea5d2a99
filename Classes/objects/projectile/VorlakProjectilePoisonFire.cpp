/*
 * The first advance on a live fire starts the fade and clears the alive flag, so later advances
 * return early and do not start it again.
 */
#include "objects/projectile/VorlakProjectilePoisonFire.h"

VorlakProjectilePoisonFire* VorlakProjectilePoisonFire::create()
{
    auto* p = new VorlakProjectilePoisonFire();
    p->autorelease();
    return p;
}

VorlakProjectilePoisonFire::VorlakProjectilePoisonFire()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "PoisonFire", 39, true})
{
}

void VorlakProjectilePoisonFire::advance(float dt)
{
    // Burns in place while its animation plays, then shrinks away.
    if (!getAlive())
        return;
    fadeOutAndDelete();
    setAlive(false);
}
