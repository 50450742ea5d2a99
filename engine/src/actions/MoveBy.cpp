/*
 * Moves a node by an offset from the position read at the start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta)
{
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->autorelease();
    return a;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t)
{
    // Computed from the start, so no error builds up over frames. Nothing clamps t: an offset of
    // 100 at t = 1.1 moves 110.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

} // namespace engine
