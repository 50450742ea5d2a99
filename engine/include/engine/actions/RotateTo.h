#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the node to an angle (degrees, clockwise) the shorter way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float end_ = 0;
    float start_ = 0;
    float delta_ = 0;
};

} // namespace engine
