#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

/// Runs an interval action faster or slower by a factor that can change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;

    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionInterval* inner_ = nullptr;  // retained
    float speed_ = 1;
};

} // namespace engine
