/*
 * Eases an inner action with a power curve up to the midpoint and its mirror image after it, so
 * the reverse keeps the rate.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    auto* a = new EaseInOut();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

ActionInterval* EaseInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseInOut::create(r, rate_) : nullptr;
}

float EaseInOut::ease(float t) const
{
    t *= 2;
    if (t < 1) return t < 0 ? -0.5f * std::pow(-t, rate_) : 0.5f * std::pow(t, rate_);
    // The base stays non-negative, as a fractional power of a negative is NaN. With rate 2, t =
    // 0.75 gives 1 - 0.5 * 0.25 = 0.875.
    return t > 2 ? 1.0f + 0.5f * std::pow(t - 2, rate_) : 1.0f - 0.5f * std::pow(2 - t, rate_);
}

} // namespace engine
