/*
 * Eases an inner action with a sine wave that grows up to the midpoint and dies away after it; the
 * curve is symmetric, so the reverse uses it again.
 */
#include "engine/actions/EaseElasticInOut.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    auto* a = new EaseElasticInOut();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }

ActionInterval* EaseElasticInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticInOut::create(r, period_) : nullptr;
}

float EaseElasticInOut::ease(float t) const
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = period_ / 4;
    // Maps 0..1 to -1..1 so the sign picks the half: 0.25 becomes -0.5.
    t = t * 2 - 1;
    const float w = std::sin((t - s) * 2 * std::numbers::pi_v<float> / period_);
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * w;
    // At the midpoint w is -1, so both halves meet at 0.5.
    return std::pow(2.0f, -10 * t) * w * 0.5f + 1;
}

} // namespace engine
