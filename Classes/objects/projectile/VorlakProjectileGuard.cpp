#include "objects/projectile/VorlakProjectileGuard.h"

VorlakProjectileGuard* VorlakProjectileGuard::create()
{
    auto* p = new VorlakProjectileGuard();
    p->autorelease();
    return p;
}

VorlakProjectileGuard::VorlakProjectileGuard()
    : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_GUARD, "guard", 25, true}, ATTACKED_SKILL, true), guardIndex(_guardIDXGen % GUARD_SLOTS)
{
    ++_guardIDXGen;
}

void VorlakProjectileGuard::advance(float) {}
int VorlakProjectileGuard::_guardIDXGen = 0;

void VorlakProjectileGuard::waitTillRecycle() {}
void VorlakProjectileGuard::recycle() {}
