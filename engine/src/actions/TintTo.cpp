/*
 * Fades a node's colour to a fixed colour, mixing each channel between the colour found at start
 * and the goal. Updates depend only on those two colours and t, not on earlier updates.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = Color3B(red, green, blue);
    a->autorelease();
    return a;
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t)
{
    if (!target_) return;
    // The end sets to_ itself, so the last colour is exact, and a t above 1 does not overshoot.
    if (t >= 1) {
        target_->setColor(to_);
        return;
    }
    auto mix = [t](uint8_t a, uint8_t b) {
        // From 100 to 200 at t 0.25 gives 125. A negative t can leave the range: from 10 to 200 at
        // -0.1 gives -9, which is clamped to 0.
        long v = std::lround(a + (float(b) - float(a)) * t);
        return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

} // namespace engine
