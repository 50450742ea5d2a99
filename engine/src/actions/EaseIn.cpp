/*
 * Eases an inner action by raising its progress to the power rate_; with rate 2, t = 0.5 gives
 * 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* a = new EaseIn();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

ActionInterval* EaseIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    // The reciprocal turns the power into its root: rate 2 reverses to rate 0.5.
    return r ? EaseIn::create(r, 1 / rate_) : nullptr;
}

float EaseIn::ease(float t) const
{
    // Keeps the sign when an outer easing swings below zero.
    return t < 0 ? -std::pow(-t, rate_) : std::pow(t, rate_);
}

} // namespace engine
