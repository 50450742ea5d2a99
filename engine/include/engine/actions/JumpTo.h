#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

/// Hops the node to a position. Has no reverse.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Point end_;
};

} // namespace engine
