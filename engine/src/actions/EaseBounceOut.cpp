/*
 * Eases an inner interval action along the curve that bounceTime computes, and reverses into an
 * EaseBounceIn around the reversed inner action.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    auto* a = new EaseBounceOut();
    if (!a->initWithAction(action)) {
        // Not autoreleased yet at this point, so a failed init is undone by hand.
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBounceOut::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceIn::create(r) : nullptr;
}

float EaseBounceOut::ease(float t) const
{
    return bounceTime(t);
}

} // namespace engine
