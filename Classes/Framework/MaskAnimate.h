#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {
class Animate;
class Animation;
}

/// A frame animation that also blinks its target red and white: every two loops' worth of progress
/// flips a counter shared by all instances, red while it is odd.
class MaskAnimate : public engine::ActionInterval {
public:
    /// Null for a null or empty animation.
    static MaskAnimate* create(engine::Animation* animation);
    ~MaskAnimate() override;

    MaskAnimate* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    static int sharedCounter() { return counter_; }

private:
    MaskAnimate() = default;
    engine::Animate* inner_ = nullptr;  // retained
    engine::Animation* animation_ = nullptr;  // retained
    float total_ = 0;
    static int counter_;
};
