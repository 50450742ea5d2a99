/*
 * Drives per-frame updates and timers from one update() call: the action step first, then update
 * entries in priority order, then timers. Entries retain their target and are only flagged when
 * removed; purge() drops them once no pass is running. The frame number keeps work filed during a
 * frame from running before the next one. Tasks queue under a mutex, apart from the lists, and
 * wait for runMainThreadTasks().
 */
#include "engine/director/Scheduler.h"

#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Float step sums drift; a timer due within this much fires now rather than a frame late.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

// A timer fires through either a selector or a callback. Selector timers keep an empty key and
// callback timers a null selector, so the two kinds never match each other in findTimer().
struct Scheduler::Timer {
    Ref* target = nullptr;  // retained while listed
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    double delay = 0;
    // Runs after the first one: 0 fires once, 2 fires three times.
    unsigned repeat = kRepeatForever;
    bool useDelay = false;
    unsigned timesExecuted = 0;
    // Time since the last firing, plus whatever that firing carried over.
    double elapsed = 0;
    bool paused = false;
    bool removed = false;
    uint64_t bornIn = 0;  // the frame it was filed in; it first runs in a later one
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;  // retained while listed
    int priority = 0;
    bool paused = false;
    bool removed = false;
    uint64_t bornIn = 0;
};

namespace {
// A time that is not finite and non-negative (a NaN frame, a negative scale) counts as none.
float saneTime(float t)
{
    return std::isfinite(t) && t > 0 ? t : 0.0f;
}
} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleAll();
}

// Flagged timers are skipped, so scheduling again in the frame of a removal files a new timer
// instead of reviving the old one.
std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const Ref* target, SEL_SCHEDULE selector,
                                                       const std::string& key) const
{
    for (const auto& t : timers_)
        if (!t->removed && t->target == target && t->selector == selector && t->key == key) return t;
    return nullptr;
}

void Scheduler::addTimer(std::shared_ptr<Timer> timer, float interval, unsigned repeat, float delay, bool paused)
{
    // The constant comes first on purpose: a NaN compares false and so also ends up as 0.
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // A positive delay replaces the interval for the first firing only. With interval 2 and delay
    // 5 the timer fires at 5, then 7; without a delay it fires at 2, then 4.
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->paused = paused;
    timer->target->retain();
    // Inside a frame the timer carries that frame's number, and update() skips it until the number
    // has moved on. Outside a frame, 0 lies below every frame number from 1 up, so it need not
    // wait.
    timer->bornIn = inFrame_ ? frame_ : 0;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused)
{
    if (!target || !selector) return;
    if (auto existing = findTimer(target, selector, "")) {
        // Scheduling again retunes the one timer; it never adds a second.
        existing->interval = std::max(0.0f, interval);
        // The run count is kept, so the new limit includes past firings: a timer that has fired
        // three times and gets a repeat of 1 ends at its next firing. The delay and pause
        // arguments are ignored here.
        existing->repeat = repeat;
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->selector = selector;
    addTimer(std::move(t), interval, repeat, delay, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused)
{
    if (!target || key.empty() || !callback) return;
    if (auto existing = findTimer(target, nullptr, key)) {
        existing->interval = std::max(0.0f, interval);
        existing->repeat = repeat;
        existing->callback = std::move(callback);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->callback = std::move(callback);
    addTimer(std::move(t), interval, repeat, delay, paused);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer)
{
    if (!timer || timer->removed) return;
    timer->removed = true;
    purge();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) { removeTimer(findTimer(target, selector, "")); }

void Scheduler::unschedule(const std::string& key, Ref* target) { removeTimer(findTimer(target, nullptr, key)); }

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    for (auto& t : timers_)
        if (t->target == target) t->removed = true;
    for (auto& u : updates_)
        if (u->target == target) u->removed = true;
    purge();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return findTimer(target, selector, "") != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const
{
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    if (!target) return;
    for (auto& u : updates_)
        if (!u->removed && u->target == target) {
            if (u->priority == priority) return;
            u->removed = true;  // re-filed at its new priority below, keeping its pause
            paused = paused || u->paused;
        }
    auto u = std::make_shared<UpdateEntry>();
    u->target = target;
    u->priority = priority;
    u->paused = paused;
    u->bornIn = inFrame_ ? frame_ : 0;
    target->retain();
    // Lower priorities run first and equal ones in filing order: adding a 0 to 0, 0, 10 puts it
    // third.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, std::move(u));
    purge();
}

void Scheduler::unscheduleUpdate(Node* target)
{
    for (auto& u : updates_)
        if (u->target == target) u->removed = true;
    purge();
}

void Scheduler::pauseTarget(Ref* target)
{
    for (auto& t : timers_)
        if (t->target == target && !t->removed) t->paused = true;
    for (auto& u : updates_)
        if (u->target == target && !u->removed) u->paused = true;
}

void Scheduler::resumeTarget(Ref* target)
{
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
    for (auto& u : updates_)
        if (u->target == target) u->paused = false;
}

// One paused live entry is enough for true; a target with no entries is not paused.
bool Scheduler::isTargetPaused(const Ref* target) const
{
    for (const auto& t : timers_)
        if (t->target == target && !t->removed && t->paused) return true;
    for (const auto& u : updates_)
        if (u->target == target && !u->removed && u->paused) return true;
    return false;
}

void Scheduler::update(float dt)
{
    // The product is checked again because two finite factors can overflow to infinity. A zero
    // step still runs the frame, so updates are called and timers with no interval fire.
    dt = saneTime(saneTime(dt) * saneTime(timeScale_));
    updating_ = true;
    inFrame_ = true;

    if (actionStep_) actionStep_(dt);

    // The loop walks a copy because callbacks may insert into updates_. The entries themselves are
    // shared, so a removal or pause made by an earlier callback is still seen here.
    auto updates = updates_;
    for (auto& u : updates) {
        if (u->removed || u->paused || u->bornIn >= frame_) continue;
        // unscheduleAll() can give up the list's reference in the middle of this call, so the
        // target is held until it returns.
        RefPtr<Node> hold(u->target);
        u->target->update(dt);
    }

    auto timers = timers_;
    for (auto& t : timers) {
        if (t->removed || t->paused || t->bornIn >= frame_) continue;
        t->elapsed += dt;
        double due = t->useDelay ? t->delay : t->interval;
        if (t->elapsed + kTimeEpsilon < due) continue;
        // The callback receives all the time gathered since the last firing, which may exceed the
        // interval, so it is read before the subtraction.
        float firedDt = float(t->elapsed);
        // A timer fires at most once a frame, and the carry-over stays just under one interval.
        // With interval 0.5 and 1.3 elapsed, 0.8 is left and cut to 0.499999, so a long stall
        // causes one early firing, not a burst. The inner max keeps the upper bound from falling
        // below 0, which std::clamp does not allow.
        t->elapsed = (due > 0) ? std::clamp(t->elapsed - due, 0.0, std::max(0.0, t->interval - kTimeEpsilon)) : 0.0;
        t->useDelay = false;
        ++t->timesExecuted;
        // Flagged before the call, so a callback that schedules itself again on its last run gets
        // a fresh timer.
        if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) t->removed = true;
        RefPtr<Ref> hold(t->target);
        if (t->selector) {
            (t->target->*(t->selector))(firedDt);
        } else {
            // A copy: scheduling the key again from inside replaces the stored callback mid-call.
            auto callback = t->callback;
            callback(firedDt);
        }
    }

    // The flag must be down before purge(), which otherwise returns at once and leaves the frame's
    // removals listed.
    updating_ = false;
    inFrame_ = false;
    ++frame_;
    purge();
}

void Scheduler::purge()
{
    // During a pass removals stay flagged, and update() purges at its end. Partitioning, unlike
    // std::remove_if, leaves the dead entries intact behind the live ones, so their targets can
    // still be reached for release.
    if (updating_) return;
    // Releases go through the pool, so a target whose last holder was a timer dies after the frame.
    auto dead = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; });
    for (auto it = dead; it != timers_.end(); ++it) (*it)->target->autorelease();
    timers_.erase(dead, timers_.end());
    auto deadU = std::stable_partition(updates_.begin(), updates_.end(), [](const auto& u) { return !u->removed; });
    for (auto it = deadU; it != updates_.end(); ++it) (*it)->target->autorelease();
    updates_.erase(deadU, updates_.end());
}

void Scheduler::performInMainThread(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

size_t Scheduler::pendingMainThreadTasks() const
{
    std::lock_guard<std::mutex> lock(tasksMutex_);
    return tasks_.size();
}

void Scheduler::runMainThreadTasks()
{
    // Swapped out under the lock and run without it, so a task may queue another without deadlock;
    // that one waits for the next call.
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        tasks.swap(tasks_);
    }
    // Tasks belong to the frame about to run: what they file waits for the next one.
    bool wasInFrame = inFrame_;
    inFrame_ = true;
    for (auto& task : tasks) task();
    inFrame_ = wasInFrame;
}

void Scheduler::unscheduleAll()
{
    bool wasUpdating = updating_;
    // Lifted so that purge() works even from inside a callback. The running pass holds its own
    // copies and skips them by their flags.
    updating_ = false;
    for (auto& t : timers_) t->removed = true;
    for (auto& u : updates_) u->removed = true;
    purge();
    updating_ = wasUpdating;
}

size_t Scheduler::timerCount() const
{
    return size_t(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

} // namespace engine
