#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

/// Calls back with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }
    void execute() override;

protected:
    SEL_CallFuncN selectorN_ = nullptr;
    std::function<void(Node*)> functionN_;
};

} // namespace engine
