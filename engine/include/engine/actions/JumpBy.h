#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Moves the node by an offset in a number of parabolic hops of a given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
    Point start_;
};

} // namespace engine
