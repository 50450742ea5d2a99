/*
 * Eases an inner action along a quarter sine that starts fast and levels off, and reverses into
 * EaseSineIn, its mirror image.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/EaseSineIn.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    auto* a = new EaseSineOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseSineOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseSineIn::create(r) : nullptr;
}

float EaseSineOut::ease(float t) const
{
    // The angle runs from 0 to a quarter turn; t = 0.5 gives about 0.707.
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

} // namespace engine
