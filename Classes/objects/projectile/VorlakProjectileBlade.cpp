#include "objects/projectile/VorlakProjectileBlade.h"

VorlakProjectileBlade* VorlakProjectileBlade::create()
{
    auto* p = new VorlakProjectileBlade();
    p->autorelease();
    return p;
}

VorlakProjectileBlade::VorlakProjectileBlade() : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_PROJECTILE, "blade", 40, true}, ATTACKED_SKILL, false) {}

void VorlakProjectileBlade::advance(float) {}
void VorlakProjectileBlade::beforeHit() {}
