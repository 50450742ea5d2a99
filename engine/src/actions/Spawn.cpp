/*
 * Plays actions side by side within an interval as long as the longest one. All parts start
 * together; update gives each its own progress and stops it once its own time is up. The finished_
 * flags, one for each part, keep a part from being updated or stopped again in the same run.
 */
#include "engine/actions/Spawn.h"

#include "engine/base/Macros.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* s = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        // A null ends the list; later actions are left out.
        if (!a) break;
        a->retain();
        s->actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (s->actions_.empty()) ENGINE_LOG("Spawn made with no actions; it does nothing");
    s->finished_.assign(s->actions_.size(), false);
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        // One part that cannot be reversed makes the whole reverse null.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t)
{
    const bool atEnd = t >= 1;
    const double now = std::max(0.0, double(t)) * duration_;
    const RunMark mark = runMark();
    halted_ = false;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = actions_[i];
        const double length = part->getDuration();
        // With parts of 1 and 3 s, t = 0.5 is 1.5 s: the first finishes and the second gets 0.5.
        // Zero-length parts finish here too, which keeps the division below from a zero length.
        if (atEnd || now + kTimeEpsilon >= length) {
            // Still unfinished while it runs: stopping the spawn from inside stops this part too.
            part->update(1);
            if (!isSameRun(mark)) return;
            if (!part->isHalted()) {
                // Set before stop, so a nested stop of the spawn skips this part. A halted part
                // stays unmarked and is tried again at the next update.
                finished_[i] = true;
                part->stop();
            }
        } else {
            part->update(float(std::clamp(now / length, 0.0, 1.0)));
            if (!isSameRun(mark)) return;
        }
        if (pausedSince(mark)) {
            // Parts further down the list get nothing in this call, so the spawn counts as halted
            // while any part is unfinished.
            halted_ = std::find(finished_.begin(), finished_.end(), false) != finished_.end();
            return;
        }
    }
}

void Spawn::stop()
{
    if (target_)
        for (size_t i = 0; i < actions_.size(); ++i)
            if (!finished_[i]) {
                // Marked first, so a part that stops the spawn again from its own stop is not
                // stopped twice.
                finished_[i] = true;
                actions_[i]->stop();
            }
    ActionInterval::stop();
}

} // namespace engine
