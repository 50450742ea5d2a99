#pragma once

#include "objects/projectile/ChaseParticle.h"
#include "objects/projectile/VorlakProjectile.h"

/// The plant's seed: spins level to its destination's x, trailing a particle.
class VorlakProjectilePlantBullet : public VorlakProjectile {
public:
    static constexpr int SPIN_TAG = 6280301;

    static VorlakProjectilePlantBullet* create();
    const ChaseParticle& getParticle() const { return particle; }

protected:
    VorlakProjectilePlantBullet();
    void advance(float dt) override;

private:
    ChaseParticle particle;
    bool started = false;
};
