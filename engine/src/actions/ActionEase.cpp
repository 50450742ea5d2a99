/*
 * Wraps another interval action and bends its time: update passes t through ease() and hands the
 * result to the inner action, which is started and stopped along with the wrapper.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Macros.h"

namespace engine {

ActionEase::~ActionEase()
{
    safeRelease(inner_);
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        ENGINE_LOG("easing made without an action");
        return false;
    }
    initWithDuration(action->getDuration());
    action->retain();
    inner_ = action;
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The end is exact whatever the curve's rounding.
    const RunMark mark = runMark();
    inner_->update(t == 1.0f ? 1.0f : ease(t));
    // If the inner update stopped or restarted this action, the old run's halt must not carry
    // over, so halted_ becomes false.
    halted_ = isSameRun(mark) && inner_->isHalted();
}

} // namespace engine
