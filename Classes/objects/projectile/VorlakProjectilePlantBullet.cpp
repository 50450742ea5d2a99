#include "objects/projectile/VorlakProjectilePlantBullet.h"

VorlakProjectilePlantBullet* VorlakProjectilePlantBullet::create()
{
    auto* p = new VorlakProjectilePlantBullet();
    p->autorelease();
    return p;
}

VorlakProjectilePlantBullet::VorlakProjectilePlantBullet() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "bullet", 36, false}) {}

void VorlakProjectilePlantBullet::advance(float) {}
