#pragma once

#include "objects/projectile/VorlakProjectile.h"

/// The axe boss's spinning axe: flies level to its destination's x.
class VorlakProjectileRipperBullet : public VorlakProjectile {
public:
    static constexpr int SPIN_TAG = 6280312;

    static VorlakProjectileRipperBullet* create();

protected:
    VorlakProjectileRipperBullet();
    void advance(float dt) override;
};
