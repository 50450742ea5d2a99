/*
 * Restarts an inner interval action each time it is done, carrying surplus time into the next
 * cycle. A step wraps round at most once. The inner action can stop or pause things while it runs,
 * so the run mark is checked after it.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Macros.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) {
        ENGINE_LOG("RepeatForever made without an action");
        return nullptr;
    }
    auto* r = new RepeatForever();
    action->retain();
    r->inner_ = action;
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever()
{
    safeRelease(inner_);
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = inner_->reverse();
    // An inner action that cannot be reversed makes the whole reverse null.
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    const RunMark mark = runMark();
    halted_ = false;
    inner_->step(dt);
    if (!isSameRun(mark)) return;
    halted_ = inner_->isHalted();
    if (halted_ || !inner_->isDone()) return;
    // Read before the restart: a 1 s cycle at 1.1 s elapsed leaves about 0.1 s for the next one.
    double over = double(inner_->getElapsed()) - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // A zero-length cycle runs once a frame, not endlessly; a paused node runs nothing more now.
    if (inner_->getDuration() <= 0 || pausedSince(mark)) return;
    // Gives the new cycle a step at its very start, even when no surplus follows.
    inner_->step(0);
    if (!isSameRun(mark) || pausedSince(mark)) {
        halted_ = isSameRun(mark) && inner_->isHalted();
        return;
    }
    if (over <= 0) return;
    inner_->step(float(over));
    if (isSameRun(mark)) halted_ = inner_->isHalted();
}

void RepeatForever::stop()
{
    if (target_) inner_->stop();
    Action::stop();
}

} // namespace engine
