/*
 * Eases an inner action by taking the rate_-th root of its progress; with rate 2, t = 0.25 gives
 * 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* a = new EaseOut();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

ActionInterval* EaseOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseOut::create(r, 1 / rate_) : nullptr;
}

float EaseOut::ease(float t) const
{
    // A fractional power of a negative number is NaN, so negative t is mirrored through zero.
    return t < 0 ? -std::pow(-t, 1 / rate_) : std::pow(t, 1 / rate_);
}

} // namespace engine
