#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

/// Runs an interval action again and again until stopped; the time past the end of one cycle
/// carries into the next, and instant parts fire once per cycle.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionInterval* inner_ = nullptr;  // retained
};

} // namespace engine
