/*
 * Eases an action with the curve of bounceTime flipped in both time and value.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    auto* a = new EaseBounceIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }

ActionInterval* EaseBounceIn::reverse() const
{
    ActionInterval* r = inner_->reverse();
    // An inner action that has no reverse makes this null too; otherwise the flipped curve gives
    // way to EaseBounceOut.
    return r ? EaseBounceOut::create(r) : nullptr;
}

float EaseBounceIn::ease(float t) const
{
    return 1 - bounceTime(1 - t);
}

} // namespace engine
