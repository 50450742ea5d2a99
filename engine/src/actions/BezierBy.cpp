/*
 * Moves a node along a cubic Bezier curve given as offsets from where the node stood at the start.
 * startWithTarget records that position, and update adds the curve's point at t to it. Position
 * changes made by others during the run are therefore overwritten.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    auto* a = new BezierBy();
    a->initWithDuration(duration);
    a->config_ = config;
    a->autorelease();
    return a;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const
{
    // The same curve walked backwards, as offsets from its far end.
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    // With end (10, 0) and first control point (2, 5), the reversed second one is (-8, 5).
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t)
{
    if (!target_) return;
    const BezierConfig& c = config_;
    float x = bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t);
    float y = bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t);
    target_->setPosition(start_ + Point(x, y));
}

} // namespace engine
