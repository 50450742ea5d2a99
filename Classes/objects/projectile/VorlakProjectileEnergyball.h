/*
 * Holds the two flight kinds and the hop state shared by the arc callbacks; the kind itself comes
 * from getType().
 */
#pragma once

#include "objects/projectile/VorlakProjectile.h"

/// The cannon boss's energy ball: 3003 flies straight, 3004 hops in alternating arcs.
class VorlakProjectileEnergyball : public VorlakProjectile {
public:
    static constexpr int KIND_STRAIGHT = 3003;
    static constexpr int KIND_HOPPING = 3004;
    // Duration of one arc, whatever the screen scale: three hops take 1.8 s.
    static constexpr float ARC_SECONDS = 0.6f;

    static VorlakProjectileEnergyball* create();

    void loadSprite(int effect) override;
    int getEffectNumber() const { return effectNumber; }
    int getArcCount() const { return arcCount; }
    bool isGoingRight() const { return goingRight; }

protected:
    VorlakProjectileEnergyball();
    void advance(float dt) override;

private:
    void startHopping();
    void runArc();
    void endMove();

    int effectNumber = 0;
    // Arcs begun so far, 0 until hopping starts.
    int arcCount = 0;
    bool goingRight = true;
};
