/*
 * Turns frame times into progress from 0 to 1 over a duration and feeds it to update().
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float d)
{
    duration_ = std::max(0.0f, d);
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const
{
    // firstTick_ keeps even a zero-length action from being done before it has stepped once.
    return !firstTick_ && elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt)
{
    // The first step shows the starting state; time counts from the next one.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += std::max(0.0f, dt);
    }
    float t = 1.0f;
    // With duration 2 and elapsed 0.5, t is 0.25; a zero duration sends 1 on the first step.
    if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_) t = float(std::max(0.0, elapsed_ / duration_));
    update(t);
}

} // namespace engine
