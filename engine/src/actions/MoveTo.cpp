/*
 * Moves to an absolute position by turning it into an offset for MoveBy.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position)
{
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->autorelease();
    return a;
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Must follow the base call, which reads start_ from the node.
    delta_ = end_ - start_;
}

} // namespace engine
