/*
 * Eases an inner action with a sine wave that swells towards the end, and reverses into an
 * EaseElasticOut of the same period.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    auto* a = new EaseElasticIn();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }

ActionInterval* EaseElasticIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticOut::create(r, period_) : nullptr;
}

float EaseElasticIn::ease(float t) const
{
    // At t = 0 the formula may leave a remainder of up to 2^-10, so the ends are pinned.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = period_ / 4;
    // After the shift, t = 1 gives power 1 and sine -1, so the result is 1.
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period_);
}

} // namespace engine
