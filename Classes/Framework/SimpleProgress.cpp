/*
 * Shows a value from 0 to 1 as the width of a nine-slice bar. setValue() applies it at once, while
 * setTargetValue() fixes a step that each update() adds until the target is reached.
 */
#include "Framework/SimpleProgress.h"

#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

using namespace engine;

SimpleProgress* SimpleProgress::create(const char* image, const Rect& capInsets)
{
    auto* p = new SimpleProgress();
    p->bar_ = Scale9Sprite::create(image ? image : "", capInsets);
    p->bar_->retain();
    p->bar_->setAnchorPoint(Point(0, 1));
    p->setAnchorPoint(Point(0, 0));
    // resizeBar() scales from this width, so changing the gauge's content size changes the length
    // of a full bar.
    p->setContentSize(p->bar_->getOriginalSize());
    p->bar_->setPosition(Point(0, p->getContentSize().height));
    p->addChild(p->bar_);
    p->autorelease();
    return p;
}

SimpleProgress::~SimpleProgress() { safeRelease(bar_); }

void SimpleProgress::resizeBar()
{
    bar_->setContentSize(Size(getContentSize().width * value_, bar_->getContentSize().height));
}

void SimpleProgress::setValue(float v)
{
    value_ = std::clamp(v, 0.0f, 1.0f);
    target_ = value_;
    resizeBar();
}

void SimpleProgress::setTargetValue(float t)
{
    target_ = std::min(t, 1.0f);
    // From 0.2 to 0.7 over 10 frames, the step is 0.05.
    inc_ = (target_ - value_) / float(durationFrame_);
}

void SimpleProgress::update(float)
{
    if (target_ < 0 || value_ == target_) return;
    value_ = std::clamp(value_ + inc_, 0.0f, 1.0f);
    // Limiting to the target stops an overshoot in either direction and lets the equality test
    // above end the glide.
    value_ = inc_ > 0 ? std::min(value_, target_) : std::max(value_, target_);
    resizeBar();
}
