/*
 * Glides a value toward a target in equal steps and shows it by narrowing the part of the image on
 * display. setSprite() records the full texture rectangle that later crops are measured from.
 * setTargetValue() works out the step and starts the animation; update() then moves the value and
 * redraws through the virtual showValue(), which a subclass can replace.
 */
#include "Framework/SimpleProgressB.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

SimpleProgressB::~SimpleProgressB() { safeRelease(bar); }

void SimpleProgressB::setSprite(const char* image)
{
    if (bar) return;
    bar = Sprite::create(image ? image : "");
    bar->retain();
    bar->setAnchorPoint(Point(0, 1));
    addChild(bar);
    fullRect = bar->getTextureRect();
}

void SimpleProgressB::setValue(float v)
{
    if (v <= 0) {
        setVisible(false);
        return;
    }
    value = std::min(v, 1.0f);
    setVisible(true);
    target = value;
}

void SimpleProgressB::setTargetValue(float t)
{
    // An equal target is ignored, so repeating the call each frame keeps the step instead of
    // shrinking it.
    if (t == target) return;
    target = std::min(t, 1.0f);
    inc = (target - value) / float(durationFrame);
    animating = true;
}

float SimpleProgressB::getIncValue() const { return (target - value) / float(durationFrame); }

void SimpleProgressB::setBarPos(const Point& p)
{
    if (bar) bar->setPosition(p);
}

Point SimpleProgressB::getBarPos() const { return bar ? bar->getPosition() : Point(); }

void SimpleProgressB::update(float)
{
    if (!animating) return;
    // Arrival is noticed on the update after the value lands; that update still redraws the bar
    // before the glide ends.
    if (target == value) animating = false;
    if (target == -1) return;
    value = std::clamp(value + inc, 0.0f, 1.0f);
    value = inc > 0 ? std::min(value, target) : std::max(value, target);
    // Float steps rarely add up exactly: land on the target so the animation ends on time.
    if (std::fabs(value - target) < 1e-5f) value = std::clamp(target, 0.0f, 1.0f);
    showValue();
}

void SimpleProgressB::showValue()
{
    // An image 200 wide at value 0.25 shows its left 50.
    if (bar) bar->setTextureRect(Rect(fullRect.origin.x, fullRect.origin.y, fullRect.size.width * value, fullRect.size.height));
}
