/*
 * Plays one inner action a fixed number of times within a single interval. Each update turns t
 * into seconds, finishes the cycles that have ended and passes the rest to the running one. The
 * flags for the completed count and the started cycle keep update and stop in step.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Macros.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        ENGINE_LOG("Repeat made without an action");
        return nullptr;
    }
    auto* r = new Repeat();
    action->retain();
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(action->getDuration() * float(times));
    r->autorelease();
    return r;
}

Repeat::~Repeat()
{
    safeRelease(inner_);
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t)
{
    const bool atEnd = t >= 1;
    const double cycle = inner_->getDuration();
    const double now = std::max(0.0, double(t)) * duration_;
    const RunMark mark = runMark();
    halted_ = false;
    // A long frame can finish several cycles: with 1 s cycles repeated 3 times, t = 0.5 is 1.5 s,
    // so one ends and the next gets 0.5.
    while (completed_ < times_ && target_) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        const double end = cycle * (completed_ + 1);
        if (atEnd || now + kTimeEpsilon >= end) {
            inner_->update(1);
            // The inner action may have stopped or restarted this one, whose fields then belong to
            // another run.
            if (!isSameRun(mark)) return;
            if (inner_->isHalted()) {
                // The cycle stays uncounted and started, so the next update goes on with it.
                halted_ = true;
                return;
            }
            inner_->stop();
            ++completed_;
            innerStarted_ = false;
            if (pausedSince(mark)) {
                halted_ = completed_ < times_;
                return;
            }
            continue;
        }
        inner_->update(float(std::clamp((now - cycle * completed_) / cycle, 0.0, 1.0)));
        if (isSameRun(mark)) halted_ = inner_->isHalted();
        return;
    }
}

void Repeat::stop()
{
    if (target_ && innerStarted_) {
        // Cleared first, so a nested stop does not stop the inner action twice.
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
