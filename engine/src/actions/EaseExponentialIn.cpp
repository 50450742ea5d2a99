/*
 * Eases an inner action along a power of two that starts slowly, and reverses into
 * EaseExponentialOut.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    auto* a = new EaseExponentialIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_->clone()); }

ActionInterval* EaseExponentialIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseExponentialOut::create(r) : nullptr;
}

float EaseExponentialIn::ease(float t) const
{
    // The power alone gives 2^-10 at t = 0, hence the explicit zero; t = 0.5 gives 2^-5, about
    // 0.031.
    return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
}

} // namespace engine
