/*
 * Eases an inner action with a sine wave that dies away around the end value, and reverses into an
 * EaseElasticIn of the same period.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    auto* a = new EaseElasticOut();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

ActionInterval* EaseElasticOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticIn::create(r, period_) : nullptr;
}

float EaseElasticOut::ease(float t) const
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A shift of a quarter period makes the sine -1 at t = 0, so the curve starts from -1 + 1 = 0.
    const float s = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period_) + 1;
}

} // namespace engine
