#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/BezierConfig.h"

namespace engine {

/// Moves the node along a cubic Bézier path whose points are offsets from its start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig config_;
    Point start_;
};

} // namespace engine
