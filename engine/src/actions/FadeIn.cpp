/*
 * Fades a node from opacity 0 to 255, and reverses into a FadeOut of the same duration.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->to_ = 255;
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

void FadeIn::startWithTarget(Node* target)
{
    // Unlike FadeTo, this does not ask the node for its current opacity.
    ActionInterval::startWithTarget(target);
    from_ = 0;
}

void FadeIn::update(float t) { applyOpacity(0, 255, t); }

} // namespace engine
