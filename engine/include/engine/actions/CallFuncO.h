#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

/// Calls back with an object (a boxed integer, say); the object stays retained with the action.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;
    CallFuncO* clone() const override;
    CallFuncO* reverse() const override { return clone(); }
    void execute() override;
    Ref* getObject() const { return object_; }

protected:
    SEL_CallFuncO selectorO_ = nullptr;
    Ref* object_ = nullptr;  // retained
};

} // namespace engine
