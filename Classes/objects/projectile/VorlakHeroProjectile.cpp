#include "objects/projectile/VorlakHeroProjectile.h"

VorlakHeroProjectile::VorlakHeroProjectile(const PROJECTILE_PROFILE& profile, ATTACKED_TYPE hitType,
                                           bool stopAtFirstHit)
    : VorlakProjectile(profile), hitType(hitType), stopAtFirstHit(stopAtFirstHit)
{
}

bool VorlakHeroProjectile::updateCollision(FAMILY_ID, float) { return false; }
