#pragma once

#include "objects/projectile/VorlakHeroProjectile.h"

/// A guard ball circling the hero: after a hit it hides for 3 s, then comes back. Never deleted by itself.
class VorlakProjectileGuard : public VorlakHeroProjectile {
public:
    static constexpr int GUARD_SLOTS = 4;
    /// Counts the guard balls made since program start.
    static int _guardIDXGen;

    static VorlakProjectileGuard* create();

    int getGuardIndex() const { return guardIndex; }
    void waitTillRecycle();
    void recycle();

protected:
    VorlakProjectileGuard();
    void advance(float dt) override;

private:
    int guardIndex;
};
