#include "objects/projectile/VorlakProjectilePoisonFire.h"

VorlakProjectilePoisonFire* VorlakProjectilePoisonFire::create()
{
    auto* p = new VorlakProjectilePoisonFire();
    p->autorelease();
    return p;
}

VorlakProjectilePoisonFire::VorlakProjectilePoisonFire() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "PoisonFire", 39, true}) {}

void VorlakProjectilePoisonFire::advance(float) {}
