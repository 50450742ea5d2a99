#pragma once

#include <deque>
#include <memory>
#include <string>

namespace skeleton {

class Animation;
class Skeleton;
class SkeletonData;

/// One animation track: a current animation, a queue after it, and a time scale. No mixing.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Drops the queue and starts the animation at time 0; an unknown name keeps the current one.
    bool setAnimation(const std::string& name, bool loop);
    /// Starts the animation `delay` seconds after the last queued (else the current) one has played
    /// its full length once; at once when nothing plays.
    bool addAnimation(const std::string& name, bool loop, float delay = 0);
    void clearTrack();

    /// Moves time on by dt x time scale, starting queued animations as their turn comes.
    void update(float dt);
    /// Poses the skeleton from its setup pose with the current animation.
    void apply(Skeleton& skeleton) const;

    const Animation* getCurrent() const { return current_.animation; }
    /// The current animation's name; empty when none.
    const std::string& getCurrentName() const;
    /// Seconds since the current animation started, scaled, not wrapped by loops.
    float getTime() const { return current_.time; }
    bool getLoop() const { return current_.loop; }
    /// Whether the current animation has played its full length at least once.
    bool isComplete() const;
    size_t getQueueLength() const { return queue_.size(); }

    void setTimeScale(float s);
    float getTimeScale() const { return timeScale_; }

private:
    struct Entry {
        const Animation* animation = nullptr;  // in data_
        bool loop = false;
        float delay = 0;
        float time = 0;
    };
    const Animation* lookUp(const std::string& name) const;

    std::shared_ptr<const SkeletonData> data_;
    Entry current_;
    std::deque<Entry> queue_;
    float timeScale_ = 1;
};

} // namespace skeleton
