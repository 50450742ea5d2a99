#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->end_ = angle;
    a->autorelease();
    return a;
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    float end = std::fmod(end_, 360.0f);
    // Start and end may lie on opposite sides of zero; fold the difference before choosing the way.
    delta_ = std::fmod(end - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t)
{
    if (target_) target_->setRotation(start_ + delta_ * t);
}

} // namespace engine
