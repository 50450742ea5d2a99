#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

/// Calls a member function of a target, or a function, at once. The selector target stays
/// retained until the action is destroyed: callees often remove and release themselves inside.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;

    CallFunc* clone() const override;
    /// A callback reverses to itself, so reversed sequences still call it.
    CallFunc* reverse() const override { return clone(); }
    void update(float t) override;
    /// Makes the call; subclasses pass their own arguments.
    virtual void execute();

    Ref* getTargetCallback() const { return selectorTarget_; }

protected:
    CallFunc() = default;
    void setSelectorTarget(Ref* target);

    Ref* selectorTarget_ = nullptr;  // retained
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

} // namespace engine
