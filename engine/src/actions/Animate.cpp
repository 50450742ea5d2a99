/*
 * Plays an animation's frames on a sprite by mapping progress to a loop and a position within that
 * loop. startWithTarget resets the frame and loop counters, and update moves them forward, showing
 * each frame that has come due. stop puts the remembered frame back if the animation asks for it.
 */
#include "engine/actions/Animate.h"

#include "engine/base/Macros.h"
#include "engine/cache/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    if (!animation || animation->getFrameCount() == 0) {
        ENGINE_LOG("animate needs an animation with frames");
        return nullptr;
    }
    auto* a = new Animate();
    // The duration spans all loops together, which is why update multiplies t by the loop count.
    a->initWithDuration(animation->getDuration() * float(animation->getLoops()));
    a->animation_ = animation;
    animation->retain();
    a->autorelease();
    return a;
}

Animate::~Animate()
{
    safeRelease(originalFrame_);
    safeRelease(animation_);
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const
{
    Animation* a = animation_->clone();
    std::vector<SpriteFrame*> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    Animation* r = Animation::createWithSpriteFrames(frames, a->getDelayPerUnit(), a->getLoops());
    r->setRestoreOriginalFrame(a->getRestoreOriginalFrame());
    return create(r);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Drops a frame still held from an earlier start before a new one is remembered.
    safeRelease(originalFrame_);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) ENGINE_LOG("animate runs only on a sprite; the target is left as it is");
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->displayFrame();
        if (originalFrame_) originalFrame_->retain();
    }
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::stop()
{
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && originalFrame_ && animation_->getRestoreOriginalFrame())
        sprite->setDisplayFrame(originalFrame_);
    safeRelease(originalFrame_);
    // Comes last because it clears target_, which the restore above needs.
    ActionInterval::stop();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const std::vector<SpriteFrame*>& frames = animation_->getFrames();
    const unsigned loops = animation_->getLoops();
    if (t < 1.0f) {
        // With 3 loops, t = 0.5 becomes 1.5: loop 1, halfway through.
        t *= float(loops);
        unsigned loop = unsigned(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        t = std::fmod(t, 1.0f);
    } else if (executedLoops_ + 1 < loops) {
        // The last step may skip whole loops; the last frame shows either way.
        executedLoops_ = loops - 1;
    }
    const size_t n = frames.size();
    // Frame i shows from i/n of the loop on; the last one stays to the end.
    for (size_t i = nextFrame_; i < n; ++i) {
        // With 4 frames and t = 0.6, frames 0, 1 and 2 (due at 0, 0.25 and 0.5) are shown and
        // frame 3 (0.75) waits for a later update.
        if (float(i) / float(n) > t) break;
        sprite->setDisplayFrame(frames[i]);
        nextFrame_ = i + 1;
    }
}

} // namespace engine
