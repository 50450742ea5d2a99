#pragma once

#include "objects/projectile/VorlakProjectile.h"

/// The fire a landed poison drop leaves: burns in place for 3 s.
class VorlakProjectilePoisonFire : public VorlakProjectile {
public:
    static VorlakProjectilePoisonFire* create();

protected:
    VorlakProjectilePoisonFire();
    void advance(float dt) override;
};
