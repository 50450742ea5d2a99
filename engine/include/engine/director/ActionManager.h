#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps every running action once a frame, in the order each node started them.
/// It retains each action and its target until the action is done or stopped. Every way of
/// removing an action runs its stop() once; an action stopped and run again inside its own step
/// starts over in the next frame; once a node's actions are paused inside a step, nothing more of
/// them runs in that frame.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;

    /// Freezes the target's present actions; actions added afterwards run.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> entries_;
    bool updating_ = false;
    void purge();
    /// Takes the listed actions that match off (the first only, when asked) and stops them.
    void stopWhere(const std::function<bool(const Entry&)>& matches, bool firstOnly = false);
};

} // namespace engine
