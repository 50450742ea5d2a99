/*
 * Makes an action overshoot its end and settle back, as the mirror image of EaseBackIn.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    auto* a = new EaseBackOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBackOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackIn::create(r) : nullptr;
}

float EaseBackOut::ease(float t) const
{
    const float s = 1.70158f;
    t -= 1;
    // At t = 0.5 this is 0.25 * (-1.35079 + 1.70158) + 1 = 1.0877, already past the end.
    return t * t * ((s + 1) * t + s) + 1;
}

} // namespace engine
