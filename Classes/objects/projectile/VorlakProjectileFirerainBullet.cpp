#include "objects/projectile/VorlakProjectileFirerainBullet.h"

VorlakProjectileFirerainBullet* VorlakProjectileFirerainBullet::create()
{
    auto* p = new VorlakProjectileFirerainBullet();
    p->autorelease();
    return p;
}

VorlakProjectileFirerainBullet::VorlakProjectileFirerainBullet() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 38, false}) {}

void VorlakProjectileFirerainBullet::advance(float) {}
