/*
 * Moves a node by an offset while it hops along y in equal parabolic jumps, measured from the
 * position read at the start.
 */
#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps)
{
    auto* a = new JumpBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = jumps;
    a->autorelease();
    return a;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// Only the offset is negated; the height stays, so the way back hops in the same direction.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(start_ + delta_);
        return;
    }
    float frac = std::fmod(t * float(jumps_), 1.0f);
    // Peaks at height_ halfway through a hop: with 2 jumps, t = 0.25 gives frac 0.5 and 4 * 0.25 =
    // 1 times the height.
    float hop = height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_ + Point(delta_.x * t, delta_.y * t + hop));
}

} // namespace engine
