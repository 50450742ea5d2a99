/*
 * Eases the first half with the flipped bounce curve and the second with the plain one, each at
 * half height.
 */
#include "engine/actions/EaseBounceInOut.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action)
{
    auto* a = new EaseBounceInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBounceInOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceInOut::create(r) : nullptr;
}

float EaseBounceInOut::ease(float t) const
{
    if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
    // t = 0.75 reads the curve at 0.5, halves the value and lifts it by 0.5.
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

} // namespace engine
