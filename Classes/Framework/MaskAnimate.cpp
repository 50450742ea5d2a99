/*
 * Plays a frame animation through an inner Animate and tints the target on top. The inner action
 * is not run by the node: start, update and stop are passed on to it by hand.
 */
#include "Framework/MaskAnimate.h"

#include "engine/actions/Animate.h"
#include "engine/cache/Animation.h"
#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

int MaskAnimate::counter_ = 0;

MaskAnimate* MaskAnimate::create(Animation* animation)
{
    Animate* inner = Animate::create(animation);
    if (!inner) return nullptr;
    auto* a = new MaskAnimate();
    a->initWithDuration(inner->getDuration());
    a->inner_ = inner;
    inner->retain();
    a->animation_ = animation;
    animation->retain();
    a->autorelease();
    return a;
}

MaskAnimate::~MaskAnimate()
{
    safeRelease(inner_);
    safeRelease(animation_);
}

// The copy shares the Animation but gets its own inner action and starts with no progress.
MaskAnimate* MaskAnimate::clone() const { return create(animation_); }

void MaskAnimate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    total_ = 0;
}

void MaskAnimate::update(float t)
{
    inner_->update(t);
    const float loops = float(animation_->getLoops() == 0 ? 1 : animation_->getLoops());
    const float scaled = t * loops;
    // Adds the position within the current loop at every update: positions 0.6, 0.7 and 0.8 sum to
    // 2.1, which passes 2 and flips the colour.
    total_ += scaled - std::floor(scaled);
    if (total_ > 2.0f) {
        total_ = 0;
        ++counter_;
    }
    if (target_) target_->setColor(counter_ % 2 ? Color3B(255, 0, 0) : Color3B(255, 255, 255));
}

void MaskAnimate::stop()
{
    inner_->stop();
    ActionInterval::stop();
}
