/*
 * Switches a node's visibility on and off with progress, and gives back the visibility it had at
 * the start on finishing or stopping.
 */
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned times)
{
    auto* a = new Blink();
    a->initWithDuration(duration);
    a->times_ = times;
    a->autorelease();
    return a;
}

Blink* Blink::clone() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t)
{
    if (!target_) return;
    // Also keeps zero blinks out of the division below.
    if (t >= 1 || times_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is one slice: hidden in its first half, shown in its second.
    float slice = 1.0f / float(times_);
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, hidden; t = 0.8 leaves 0.3, shown.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void Blink::stop()
{
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

} // namespace engine
