#pragma once

#include "objects/projectile/VorlakHeroProjectile.h"

/// The blade of the hero's meteor proc: stays where it is launched for 0.7 s, striking what it touches.
class VorlakProjectileBlade : public VorlakHeroProjectile {
public:
    static VorlakProjectileBlade* create();

protected:
    VorlakProjectileBlade();
    void advance(float dt) override;
    void beforeHit() override;

private:
    bool started = false;
};
