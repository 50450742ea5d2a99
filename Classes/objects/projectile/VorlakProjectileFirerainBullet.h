#pragma once

#include "objects/projectile/ChaseParticle.h"
#include "objects/projectile/VorlakProjectile.h"

/// The dragon's fire: a hidden body carrying a breath or rain particle to its destination.
class VorlakProjectileFirerainBullet : public VorlakProjectile {
public:
    static VorlakProjectileFirerainBullet* create();
    const ChaseParticle& getParticle() const { return particle; }

protected:
    VorlakProjectileFirerainBullet();
    void advance(float dt) override;

private:
    ChaseParticle particle;
    bool started = false;
};
