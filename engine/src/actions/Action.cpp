/*
 * Binds an action to a node and numbers its runs; start and stop both raise the number, so a mark
 * taken earlier no longer carries the current one.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    originalTarget_ = target_ = target;
    ++run_;
    halted_ = false;
}

void Action::stop()
{
    target_ = nullptr;
    ++run_;
    halted_ = false;
}

Action::RunMark Action::runMark() const
{
    return RunMark{run_, target_ ? target_->getActionPauseCount() : 0u};
}

bool Action::pausedSince(const RunMark& mark) const
{
    return target_ && target_->getActionPauseCount() != mark.pauses;
}

} // namespace engine
