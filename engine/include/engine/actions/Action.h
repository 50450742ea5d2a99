#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

/// Something that changes a node over time. The action manager calls step() once a frame.
class Action : public Ref {
public:
    /// A fresh copy that can run on another node (sequences and repeats restart their parts through it).
    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    /// Called when the action is removed before it is done; completes nothing.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// dt: seconds since the last step.
    virtual void step(float dt) {}
    /// t: progress from 0 to 1.
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The last step ended early, unfinished, because its node's actions were paused inside it;
    /// the next step goes on from there.
    bool isHalted() const { return halted_; }

protected:
    Action() = default;

    /// Noted by a container before it runs a part, to tell afterwards whether it must stop
    /// stepping: the part's callback may stop or restart the container, or pause its node.
    struct RunMark {
        unsigned run;
        unsigned pauses;
    };
    RunMark runMark() const;
    /// Still the same run: not stopped nor started again since the mark.
    bool isSameRun(const RunMark& mark) const { return run_ == mark.run && target_ != nullptr; }
    /// The node's actions were paused since the mark.
    bool pausedSince(const RunMark& mark) const;

    unsigned run_ = 0;     // changes at every start and stop
    bool halted_ = false;
    Node* target_ = nullptr;          // not retained: the action manager keeps the target alive
    Node* originalTarget_ = nullptr;  // not retained
    int tag_ = kActionTagInvalid;
};

} // namespace engine
