#include "objects/projectile/VorlakProjectilePoison.h"

VorlakProjectilePoison* VorlakProjectilePoison::create()
{
    auto* p = new VorlakProjectilePoison();
    p->autorelease();
    return p;
}

VorlakProjectilePoison::VorlakProjectilePoison() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "poison", 31, false}) {}

void VorlakProjectilePoison::advance(float) {}
engine::Rect VorlakProjectilePoison::getBoundingBox() { return VorlakProjectile::getBoundingBox(); }
float VorlakProjectilePoison::landingOffset() { return 0; }
void VorlakProjectilePoison::land() {}
