#pragma once

#include "objects/projectile/VorlakProjectile.h"

/// The feather boss's feather: flies to its destination, quivers where it sticks, then goes.
class VorlakProjectileFeathersBullet : public VorlakProjectile {
public:
    static VorlakProjectileFeathersBullet* create();

    /// The flight time every feather uses: the first feather's distance x 0.001 s, kept for the
    /// program's life; negative until a feather has flown.
    static float getFlightTime() { return flightTime; }

protected:
    VorlakProjectileFeathersBullet();
    void advance(float dt) override;

private:
    static float flightTime;
    bool started = false;
};
