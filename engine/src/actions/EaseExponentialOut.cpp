/*
 * Eases an inner action along a curve that starts fast and levels off, and reverses into
 * EaseExponentialIn.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"

#include <cmath>

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    auto* a = new EaseExponentialOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseExponentialOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseExponentialIn::create(r) : nullptr;
}

float EaseExponentialOut::ease(float t) const
{
    // The formula reaches only 1 - 2^-10 at t = 1, so the end is returned outright; t = 0.5 gives
    // about 0.969.
    return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
}

} // namespace engine
