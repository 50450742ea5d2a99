/*
 * Fades a node from the opacity it has at the start to a given one, computing each value from the
 * two ends.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->to_ = opacity;
    a->autorelease();
    return a;
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::applyOpacity(float from, float to, float t)
{
    if (!target_) return;
    float v = t >= 1 ? to : from + (to - from) * t;
    // Clamps before narrowing: fading 0 to 255 with t = -0.2 gives -51, which would wrap to 205 in
    // a uint8_t.
    target_->setOpacity(uint8_t(std::clamp(std::lround(v), 0L, 255L)));
}

void FadeTo::update(float t) { applyOpacity(from_, to_, t); }

} // namespace engine
