#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

/// Calls back with the node and an untyped data pointer (not owned).
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* selectorTarget, SEL_CallFuncND selector, void* data);
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override { return clone(); }
    void execute() override;

protected:
    SEL_CallFuncND selectorND_ = nullptr;
    void* data_ = nullptr;  // not owned
};

} // namespace engine
