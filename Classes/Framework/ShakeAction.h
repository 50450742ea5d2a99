#pragma once

#include "engine/actions/ActionInterval.h"

/// Shakes its target around the origin of the target's parent, then puts it back where it was.
class ShakeAction : public engine::ActionInterval {
public:
    static ShakeAction* actionWithDuration(float duration, float strength);
    static ShakeAction* actionWithDuration(float duration, float strengthX, float strengthY);

    ShakeAction* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    /// min + (max - min) x a C-library random fraction in [0, 1).
    static float fgRangeRand(float min, float max);

private:
    ShakeAction() = default;
    float initialX = 0, initialY = 0;
    float strengthX = 0, strengthY = 0;
};
