/*
 * Eases an inner action with exponential growth up to the midpoint and its mirror image after it,
 * so the reverse keeps the same curve.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include <cmath>

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    auto* a = new EaseExponentialInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseExponentialInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseExponentialInOut::create(r) : nullptr;
}

float EaseExponentialInOut::ease(float t) const
{
    // The powers only come close to 0 and 1, so both ends are returned exactly.
    if (t <= 0) return 0.0f;
    if (t >= 1) return 1.0f;
    t *= 2;
    // t = 0.25 doubles to 0.5 and gives 0.5 * 2^-5, about 0.016.
    if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

} // namespace engine
