/*
 * Eases an inner action along a quarter cosine that starts slowly, and reverses into EaseSineOut,
 * its mirror image.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/EaseSineOut.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    auto* a = new EaseSineIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }

ActionInterval* EaseSineIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseSineOut::create(r) : nullptr;
}

float EaseSineIn::ease(float t) const
{
    // The angle runs from 0 to a quarter turn; t = 0.5 gives 1 - 0.707, about 0.293.
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

} // namespace engine
