/*
 * Jumps to an absolute position by turning it into an offset at the start and leaving the movement
 * to JumpBy.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned jumps)
{
    auto* a = new JumpTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = jumps;
    a->autorelease();
    return a;
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Must follow the base call, which reads start_ from the node.
    delta_ = end_ - start_;
}

} // namespace engine
