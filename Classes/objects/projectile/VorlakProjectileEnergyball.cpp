#include "objects/projectile/VorlakProjectileEnergyball.h"

VorlakProjectileEnergyball* VorlakProjectileEnergyball::create()
{
    auto* p = new VorlakProjectileEnergyball();
    p->autorelease();
    return p;
}

VorlakProjectileEnergyball::VorlakProjectileEnergyball() : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 0, true}) {}

void VorlakProjectileEnergyball::advance(float) {}
void VorlakProjectileEnergyball::loadSprite(int effect)
{
    effectNumber = effect;
    VorlakProjectile::loadSprite(effect);
}
void VorlakProjectileEnergyball::startHopping() {}
void VorlakProjectileEnergyball::runArc() {}
void VorlakProjectileEnergyball::endMove() {}
