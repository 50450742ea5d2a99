#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

/// An action spread over its duration. A zero-length one completes on its first step.
/// Subclasses implement update(t) for t in [0, 1] (easings may go a little beyond).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    float getElapsed() const { return float(elapsed_); }
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    /// Float frame steps do not add up exactly; a boundary this close counts as reached.
    static constexpr double kTimeEpsilon = 1e-6;

protected:
    double elapsed_ = 0;  // double: sixty float steps must add up to a second
    bool firstTick_ = true;
};

} // namespace engine
