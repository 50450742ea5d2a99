#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

/// Moves the node along a cubic Bézier path given in parent coordinates. Has no reverse.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    BezierConfig toConfig_;
};

} // namespace engine
