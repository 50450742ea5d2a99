/*
 * Runs actions on nodes, keeping both retained while they are listed. Removal takes two steps: an
 * entry is marked and its action stopped, then purge drops it from the list and gives the
 * references back. While update runs it walks a copy of the list and purge does nothing, so a step
 * may add, stop or pause actions.
 */
#include "engine/director/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Held by shared pointer, so the copies in update and stopWhere keep an entry valid after purge
// has dropped it from the list.
struct ActionManager::Entry {
    Action* action = nullptr;  // retained while listed
    Node* target = nullptr;    // retained while listed
    bool paused = false;
    bool removed = false;
    // Set on entries added while an update runs and cleared when the next one begins; update skips
    // entries that carry it.
    bool fresh = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    ENGINE_ASSERT(action && target, "addAction needs an action and a target");
    for (const auto& e : entries_)
        ENGINE_ASSERT(e->removed || e->action != action, "an action can run on one node at a time");
    auto e = std::make_shared<Entry>();
    e->action = action;
    e->target = target;
    e->paused = paused;
    e->fresh = updating_;
    action->retain();
    target->retain();
    entries_.push_back(e);
    // The entry is already listed, so code run by the start can remove the action again; this
    // reference keeps it alive until the call returns.
    RefPtr<Action> hold(action);
    action->startWithTarget(target);
}

// Does not purge; the callers do that once the stops are done.
void ActionManager::stopWhere(const std::function<bool(const Entry&)>& matches, bool firstOnly)
{
    // Marked first, stopped after: a stop() may start or stop other actions.
    std::vector<std::shared_ptr<Entry>> stopping;
    for (auto& e : entries_)
        if (!e->removed && matches(*e)) {
            e->removed = true;
            stopping.push_back(e);
            if (firstOnly) break;
        }
    for (auto& e : stopping) e->action->stop();
}

void ActionManager::removeAction(Action* action)
{
    stopWhere([action](const Entry& e) { return e.action == action; });
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    stopWhere([tag, target](const Entry& e) { return e.target == target && e.action->getTag() == tag; }, true);
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    stopWhere([target](const Entry& e) { return e.target == target; });
    purge();
}

void ActionManager::removeAllActions()
{
    stopWhere([](const Entry&) { return true; });
    // Actions a stop() started go too: nothing is left running.
    for (auto& e : entries_) e->removed = true;
    bool wasUpdating = updating_;
    // purge does nothing during an update, so the flag is lowered around it. The running update
    // walks its own copy, so the list may be emptied underneath it.
    updating_ = false;
    purge();
    updating_ = wasUpdating;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (const auto& e : entries_)
        if (!e->removed && e->target == target && e->action->getTag() == tag) return e->action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return unsigned(std::count_if(entries_.begin(), entries_.end(),
                                  [&](const auto& e) { return !e->removed && e->target == target; }));
}

void ActionManager::pauseTarget(Node* target)
{
    // Counts pauses so that update can notice one made inside a step. Resuming does not lower it,
    // and one resume lifts any number of pauses.
    if (target) ++target->actionPauses_;
    for (auto& e : entries_)
        if (!e->removed && e->target == target) e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    for (auto& e : entries_)
        if (e->target == target) e->paused = false;
}

void ActionManager::update(float dt)
{
    for (auto& e : entries_) e->fresh = false;
    updating_ = true;
    auto entries = entries_;
    for (auto& e : entries) {
        if (e->removed || e->paused || e->fresh) continue;
        RefPtr<Action> holdAction(e->action);
        RefPtr<Node> holdTarget(e->target);
        // If the count goes from 3 to 4 during the step and the action reports itself halted, it
        // is not finished off below even when isDone is true.
        const unsigned pauses = e->target->getActionPauseCount();
        e->action->step(dt);
        // Paused inside its step with work left: it goes on after the resume.
        const bool halted = e->target->getActionPauseCount() != pauses && e->action->isHalted();
        // The step may have removed the action itself, in which case stopWhere has already stopped
        // it.
        if (!e->removed && !halted && e->action->isDone()) {
            e->removed = true;
            e->action->stop();
        }
    }
    updating_ = false;
    purge();
}

void ActionManager::purge()
{
    if (updating_) return;
    // The stable variant keeps the remaining actions in the order they were added, which is also
    // the order they step in.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; });
    std::vector<std::shared_ptr<Entry>> gone(dead, entries_.end());
    entries_.erase(dead, entries_.end());
    // Through the pool: the target may be the object whose method is running now.
    for (auto& e : gone) {
        e->action->autorelease();
        e->target->autorelease();
    }
}

} // namespace engine
