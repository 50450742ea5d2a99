#pragma once

#include "objects/item/VorlakItem.h"

/// An item that drops with a bounce, lies on the ground for its life and vanishes: coins, potions, cards.
class VorlakItemBouncing : public VorlakItem {
public:
    /// Rise per step of the bounce, in field units.
    static const int COIN_JUMPING_OFFSET[14];
    /// Seconds an item lies on the ground.
    static constexpr float LIFE_SECONDS = 5.0f;

    void update(float dt) override;

    int getBounceIndex() const { return bounceIndex; }
    bool isRising() const { return rising; }

protected:
    VorlakItemBouncing() = default;
    /// Where the life timer restarts at landing.
    virtual float lifeAtLanding() const { return 0.0f; }
    /// Bounce height factor.
    virtual int bounceFactor() const { return 1; }
    /// Called at the first frame, before anything moves.
    virtual void firstFrame() {}

private:
    void bounceStep();

    int bounceIndex = 0;
    bool rising = true;
    int stepCounter = 0;
};
