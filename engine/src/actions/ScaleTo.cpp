/*
 * Scales a node on both axes from the scale it has at the start to given end values.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* a = new ScaleTo();
    a->initWithDuration(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    a->autorelease();
    return a;
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // update works from these differences, not the end values, so ScaleBy can reuse it by
    // replacing them after this method has run.
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t)
{
    if (!target_) return;
    // Land exactly on the end values: the game compares scales after a zoom.
    target_->setScaleX(t >= 1 ? startX_ + deltaX_ : startX_ + deltaX_ * t);
    // Going from 1 to 3, t = 0.25 gives 1.5; t above 1 stays at 3.
    target_->setScaleY(t >= 1 ? startY_ + deltaY_ : startY_ + deltaY_ * t);
}

} // namespace engine
