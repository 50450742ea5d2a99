/*
 * Runs an inner action at a scaled rate: each step hands the inner action the frame time times a
 * factor. Start, stop and the done state are passed through to it. The wrapper owns one reference
 * to the inner action, taken in create and dropped in the destructor.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Macros.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed)
{
    if (!action) {
        ENGINE_LOG("Speed made without an action");
        return nullptr;
    }
    auto* s = new Speed();
    action->retain();
    s->inner_ = action;
    s->speed_ = speed;
    s->autorelease();
    return s;
}

Speed::~Speed()
{
    safeRelease(inner_);
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const
{
    // An inner action may have no reverse; null is passed on before create can log it as a missing
    // action.
    ActionInterval* r = inner_->reverse();
    return r ? create(r, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(float dt)
{
    // The mark is taken before the inner step and checked after it, so a halt of inner_ counts
    // only if the run is still the same. With speed_ 2, a dt of 0.1 advances inner_ by 0.2.
    const RunMark mark = runMark();
    inner_->step(dt * speed_);
    halted_ = isSameRun(mark) && inner_->isHalted();
}

bool Speed::isDone() const { return inner_->isDone(); }

void Speed::stop()
{
    // inner_ is stopped before the base class, and only while there is a target_.
    if (target_) inner_->stop();
    Action::stop();
}

} // namespace engine
