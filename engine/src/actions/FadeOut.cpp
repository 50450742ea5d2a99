/*
 * Fades a node from opacity 255 to 0, and reverses into a FadeIn of the same duration.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->to_ = 0;
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

void FadeOut::startWithTarget(Node* target)
{
    // The start is fixed, so a half-transparent node jumps to 255 at the first update.
    ActionInterval::startWithTarget(target);
    from_ = 255;
}

void FadeOut::update(float t) { applyOpacity(255, 0, t); }

} // namespace engine
