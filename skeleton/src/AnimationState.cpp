/*
 * Plays one animation at a time with a queue behind it. update() advances the clock and moves
 * queued entries forward, and apply() writes the resulting pose to a skeleton without changing
 * this state. Names are looked up when set or queued, so an unknown one is refused at once and
 * playback goes on.
 */
#include "skeleton/AnimationState.h"

#include "engine/base/Macros.h"
#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const Animation* AnimationState::lookUp(const std::string& name) const
{
    const Animation* a = data_->findAnimation(name);
    if (!a && data_->firstReportOfMissingAnimation(name))
        ENGINE_LOG("skeleton %s: no animation \"%s\"; the current one keeps playing", data_->source.c_str(),
                   name.c_str());
    return a;
}

bool AnimationState::setAnimation(const std::string& name, bool loop)
{
    const Animation* a = lookUp(name);
    if (!a) return false;
    queue_.clear();
    current_ = Entry{a, loop, 0, 0};
    return true;
}

bool AnimationState::addAnimation(const std::string& name, bool loop, float delay)
{
    const Animation* a = lookUp(name);
    if (!a) return false;
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    // With nothing playing the entry starts at once and its delay is dropped.
    if (!current_.animation) current_ = Entry{a, loop, 0, 0};
    else queue_.push_back(Entry{a, loop, delay, 0});
    return true;
}

void AnimationState::clearTrack()
{
    queue_.clear();
    current_ = Entry{};
}

const std::string& AnimationState::getCurrentName() const
{
    static const std::string none;
    return current_.animation ? current_.animation->name : none;
}

bool AnimationState::isComplete() const
{
    // The clock isn't wrapped for loops, so a looping animation also counts as complete after its
    // first pass.
    return current_.animation && current_.time >= current_.animation->duration;
}

void AnimationState::setTimeScale(float s)
{
    // A negative or broken scale would run time backwards; it freezes instead.
    timeScale_ = std::isfinite(s) && s > 0 ? s : 0;
}

void AnimationState::update(float dt)
{
    if (!current_.animation || !std::isfinite(dt) || dt <= 0) return;
    // Keeps idle time out of the next entry. With clock 5, duration 1 and a step of 0.1, an entry
    // queued late starts at 5.1 - 5 = 0.1, not at 4.1.
    float before = current_.time;
    current_.time += dt * timeScale_;
    while (!queue_.empty()) {
        const float startAt = current_.animation->duration + queue_.front().delay;
        if (current_.time < startAt) break;
        // The next one starts where the previous reached its turn, keeping this frame's remainder.
        const float overshoot = current_.time - std::max(startAt, before);
        current_ = queue_.front();
        queue_.pop_front();
        current_.time = overshoot;
        // The new entry began inside this step, so a further switch measures from its own start.
        before = 0;
    }
}

void AnimationState::apply(Skeleton& skeleton) const
{
    // Resetting first returns whatever the animation has no keys for to the setup pose.
    skeleton.setToSetupPose();
    if (current_.animation) current_.animation->apply(skeleton, current_.time, current_.loop);
}

} // namespace skeleton
