#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an interval action with its progress reshaped by an easing curve; easings nest.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    bool initWithAction(ActionInterval* action);
    /// The curve: progress in, eased progress out (0 → 0, 1 → 1).
    virtual float ease(float t) const { return t; }

    ActionInterval* inner_ = nullptr;  // retained
};

} // namespace engine
