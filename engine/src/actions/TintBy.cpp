/*
 * Shifts a node's colour by a signed amount per channel over time. The start colour is read when
 * the action starts, and each update computes from that colour instead of the current one, so
 * rounding does not add up over frames.
 */
#include "engine/actions/TintBy.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    auto* a = new TintBy();
    a->initWithDuration(duration);
    a->deltaR_ = deltaRed;
    a->deltaG_ = deltaGreen;
    a->deltaB_ = deltaBlue;
    a->autorelease();
    return a;
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

// The reversed action also starts from the colour it finds. If the forward run was cut off at 255,
// it does not lead back to the first colour: 200 + 100 ends at 255, and 255 - 100 gives 155.
TintBy* TintBy::reverse() const { return create(duration_, int16_t(-deltaR_), int16_t(-deltaG_), int16_t(-deltaB_)); }

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t)
{
    if (!target_) return;
    float k = t >= 1 ? 1.0f : t;
    auto shift = [k](uint8_t base, int16_t delta) {
        // Clamped before the narrowing cast, which would wrap otherwise: 200 + 100 * 1 is 300 and
        // becomes 255, not 44.
        long v = std::lround(base + delta * k);
        return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    target_->setColor(Color3B(shift(from_.r, deltaR_), shift(from_.g, deltaG_), shift(from_.b, deltaB_)));
}

} // namespace engine
