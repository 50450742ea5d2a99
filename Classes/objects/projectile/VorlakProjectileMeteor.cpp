#include "objects/projectile/VorlakProjectileMeteor.h"

VorlakProjectileMeteor* VorlakProjectileMeteor::create()
{
    auto* p = new VorlakProjectileMeteor();
    p->autorelease();
    return p;
}

VorlakProjectileMeteor::VorlakProjectileMeteor() : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_PROJECTILE, "meteor", 20, true}, ATTACKED_SKILL, false) {}

void VorlakProjectileMeteor::advance(float) {}
