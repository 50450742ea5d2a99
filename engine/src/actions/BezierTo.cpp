/*
 * Moves a node along a curve given in the coordinates of its position, by converting the points to
 * offsets at each start and leaving the motion to BezierBy.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->toConfig_ = config;
    a->autorelease();
    return a;
}

BezierTo* BezierTo::clone() const { return create(duration_, toConfig_); }

void BezierTo::startWithTarget(Node* target)
{
    // Must run first: it sets start_, which the subtractions below need.
    BezierBy::startWithTarget(target);
    config_.endPosition = toConfig_.endPosition - start_;
    config_.controlPoint_1 = toConfig_.controlPoint_1 - start_;
    config_.controlPoint_2 = toConfig_.controlPoint_2 - start_;
}

} // namespace engine
