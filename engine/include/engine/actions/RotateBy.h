#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the node by an angle (degrees, clockwise) over the duration.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float delta_ = 0;
    float start_ = 0;
};

} // namespace engine
