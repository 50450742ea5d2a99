#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Runs per-frame updates and timed selectors. Each frame, in this order: the action manager,
/// then update() of every node that asked for it (by priority, then registration), then timers
/// in the order they were scheduled. A timer or update filed during a frame (its main-thread tasks
/// included) first runs in the next one. A time that is not finite and non-negative counts as 0.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// The scheduler retains `target` while it has timers.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    /// A timer keyed by name, for callers without a member function.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    /// Freezes the target's present timers and update; timers scheduled later run.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    /// Whether any timer or the update of the target is paused.
    bool isTargetPaused(const Ref* target) const;

    /// The hook the action manager runs through, ahead of updates and timers.
    void setActionStep(std::function<void(float)> step) { actionStep_ = std::move(step); }

    void update(float dt);

    /// Work handed over from other threads, run at the start of the next frame on the main thread.
    void performInMainThread(std::function<void()> task);
    size_t pendingMainThreadTasks() const;
    void runMainThreadTasks();

    /// A scale that is not finite and non-negative stops time rather than poisoning it.
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void unscheduleAll();
    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::function<void(float)> actionStep_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    bool inFrame_ = false;  // running main-thread tasks or the frame's step
    uint64_t frame_ = 1;    // frames stepped so far, plus one
    mutable std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;

    std::shared_ptr<Timer> findTimer(const Ref* target, SEL_SCHEDULE selector, const std::string& key) const;
    /// Sets the timing of a new timer and starts it.
    void addTimer(std::shared_ptr<Timer> timer, float interval, unsigned repeat, float delay, bool paused);
    void removeTimer(const std::shared_ptr<Timer>& timer);
    void purge();
};

} // namespace engine
