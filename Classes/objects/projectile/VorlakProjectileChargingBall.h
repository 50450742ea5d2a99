#pragma once

#include "objects/projectile/VorlakHeroProjectile.h"

/// The midol's charged ball: flies level to its destination's x through the monsters it strikes.
class VorlakProjectileChargingBall : public VorlakHeroProjectile {
public:
    static VorlakProjectileChargingBall* create();

protected:
    VorlakProjectileChargingBall();
    void advance(float dt) override;
};
