/*
 * Holds a list of sprite frames with their timing and loop settings. The list keeps one reference
 * per entry, so a frame listed twice is retained twice and released twice.
 */
#include "engine/cache/Animation.h"

#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create()
{
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation::~Animation()
{
    for (SpriteFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // Null frames are left out, so the list can be shorter than the one passed in.
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

// The copy has its own list but shares the frame objects. restoreOriginalFrame_ is not a parameter
// of the factory, so it is copied separately.
Animation* Animation::clone() const
{
    Animation* a = createWithSpriteFrames(frames_, delayPerUnit_, loops_);
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

} // namespace engine
