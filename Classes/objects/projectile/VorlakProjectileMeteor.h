#pragma once

#include "objects/projectile/VorlakHeroProjectile.h"

/// One meteor of the meteor strike: falls down and to the left and explodes on the ground line.
class VorlakProjectileMeteor : public VorlakHeroProjectile {
public:
    static VorlakProjectileMeteor* create();

protected:
    VorlakProjectileMeteor();
    void advance(float dt) override;
};
