/*
 * Makes an action pull back at the start and overshoot at the end; its reverse keeps the same
 * easing.
 */
#include "engine/actions/EaseBackInOut.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    auto* a = new EaseBackInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBackInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackInOut::create(r) : nullptr;
}

float EaseBackInOut::ease(float t) const
{
    const float s = 1.70158f * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    // Shifts the second half to -1..0: t = 0.75 arrives as 1.5, becomes -0.5 and yields about
    // 1.0997.
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

} // namespace engine
