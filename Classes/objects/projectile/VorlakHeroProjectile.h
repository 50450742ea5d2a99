#pragma once

#include "objects/monster/VorlakMonsterTypes.h"
#include "objects/projectile/VorlakProjectile.h"

class VorlakMonster;
class VorlakPlayer;

/// Base of the hero's projectiles: they test themselves against the monsters and strike them.
class VorlakHeroProjectile : public VorlakProjectile {
public:
    /// Strikes the family's monsters that the projectile touches; true when one was hit.
    /// Monsters under hit stun or already marked for deletion are skipped, and a kill that starts a
    /// boss phase ends the test.
    bool updateCollision(FAMILY_ID family, float dt);
    /// Held for the hero; nothing reads it.
    void setOwner(VorlakPlayer* hero) { owner = hero; }

protected:
    VorlakHeroProjectile(const PROJECTILE_PROFILE& profile, ATTACKED_TYPE hitType, bool stopAtFirstHit);

    /// Before each strike.
    virtual void beforeHit() {}

    VorlakPlayer* owner = nullptr;  // not retained

private:
    ATTACKED_TYPE hitType;
    bool stopAtFirstHit;
};
