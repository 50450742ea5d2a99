#include "objects/projectile/VorlakProjectileFeathersBullet.h"

VorlakProjectileFeathersBullet* VorlakProjectileFeathersBullet::create()
{
    auto* p = new VorlakProjectileFeathersBullet();
    p->autorelease();
    return p;
}

VorlakProjectileFeathersBullet::VorlakProjectileFeathersBullet() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 38, false}) {}

void VorlakProjectileFeathersBullet::advance(float) {}
float VorlakProjectileFeathersBullet::flightTime = -1.0f;
