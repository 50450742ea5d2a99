/*
 * Plays actions one after another within a single interval. create retains the parts and records
 * when each one ends; update turns t into seconds, starts a part when its turn comes, and stops it
 * before moving on. A part can halt, pause or restart the sequence, so its state is checked after
 * it runs.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Macros.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* s = new Sequence();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        // A null ends the list, so createWithTwoActions with a null second action holds just the
        // first.
        if (!a) break;
        a->retain();
        s->actions_.push_back(a);
        total += std::max(0.0f, a->getDuration());
        // Running totals: parts of 1, 2 and 0.5 s give 1, 3 and 3.5.
        s->ends_.push_back(total);
    }
    if (s->actions_.empty()) ENGINE_LOG("Sequence made with no actions; it does nothing");
    s->initWithDuration(float(total));
    s->autorelease();
    return s;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence()
{
    for (FiniteTimeAction* a : actions_) a->release();
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One part that cannot be reversed makes the whole reverse null.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No part starts here: each starts in update, so it reads the node as the part before left it.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t)
{
    // Parts only move forward: a part that ended stays ended even if an easing swings t back.
    const bool atEnd = t >= 1;
    const double now = std::max(0.0, double(t)) * duration_;
    const RunMark mark = runMark();
    halted_ = false;
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* part = actions_[current_];
        const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const double end = ends_[current_];
        if (!currentStarted_) {
            if (!atEnd && now + kTimeEpsilon < start) return;
            currentStarted_ = true;
            part->startWithTarget(target_);
        }
        // At the end all remaining parts finish in order, unless one halts, pauses or ends the
        // run.
        if (atEnd || now + kTimeEpsilon >= end) {
            part->update(1);
            // The part's callback may have stopped or restarted this sequence, or paused its node.
            if (!isSameRun(mark)) return;
            if (part->isHalted()) {
                // The part stays current, so the next update returns to it.
                halted_ = true;
                return;
            }
            part->stop();
            ++current_;
            currentStarted_ = false;
            if (pausedSince(mark)) {
                halted_ = current_ < actions_.size();
                return;
            }
            continue;
        }
        const double length = end - start;
        // With ends 1, 3 and 3.5, 3.2 s gives the third part 0.4. The clamp holds a started part
        // at 0 if time swings back before it.
        part->update(float(std::clamp((now - start) / length, 0.0, 1.0)));
        if (isSameRun(mark)) halted_ = part->isHalted();
        return;
    }
}

void Sequence::stop()
{
    // Just the current part can be running; earlier ones were stopped as they finished.
    if (target_ && currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
