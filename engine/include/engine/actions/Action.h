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

protected:
    Action() = default;
    Node* target_ = nullptr;          // not retained: the action manager keeps the target alive
    Node* originalTarget_ = nullptr;  // not retained
    int tag_ = kActionTagInvalid;
};

} // namespace engine
