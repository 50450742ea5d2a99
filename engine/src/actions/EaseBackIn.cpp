/*
 * Makes an action pull back behind its start before it heads for the end.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    auto* a = new EaseBackIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBackIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackOut::create(r) : nullptr;
}

float EaseBackIn::ease(float t) const
{
    const float s = 1.70158f;
    // At t = 0.5 this is 0.25 * (1.35079 - 1.70158) = -0.0877, so the inner action must cope with
    // negative time.
    return t * t * ((s + 1) * t - s);
}

} // namespace engine
