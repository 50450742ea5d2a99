/*
 * Eases an inner action along half a cosine wave, slow at both ends; the curve is symmetric, so
 * the reverse uses it again.
 */
#include "engine/actions/EaseSineInOut.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    auto* a = new EaseSineInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseSineInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseSineInOut::create(r) : nullptr;
}

float EaseSineInOut::ease(float t) const
{
    // Cosine falls from 1 to -1, which this maps to 0..1; t = 0.5 gives 0.5.
    return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
}

} // namespace engine
