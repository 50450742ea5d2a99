#pragma once

#include "objects/projectile/VorlakProjectile.h"

/// The poison monster's drop: falls to its landing line, lights a poison fire and fades away.
class VorlakProjectilePoison : public VorlakProjectile {
public:
    static VorlakProjectilePoison* create();

    engine::Rect getBoundingBox() override;
    bool isLanded() const { return landed; }
    /// The drop lands this far below the sprite's ground line.
    static float landingOffset();

protected:
    VorlakProjectilePoison();
    void advance(float dt) override;

private:
    void land();

    bool landed = false;
    float timer = 0;
};
