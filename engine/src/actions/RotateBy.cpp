/*
 * Turns a node by an angle relative to the rotation read at the start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->delta_ = deltaAngle;
    a->autorelease();
    return a;
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    // The angle is not folded here, so a delta of 720 makes two full turns; from 30 it ends by
    // setting 750.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

} // namespace engine
