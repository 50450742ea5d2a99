#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

/// Moves the node to a position from wherever it is when the action starts. Has no reverse.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Point end_;
};

} // namespace engine
