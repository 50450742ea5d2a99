/*
 * Calls a method on a retained object with one further object as argument, which is held from
 * create until the destructor.
 */
#include "engine/actions/CallFuncO.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFuncO* CallFuncO::create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object)
{
    auto* a = new CallFuncO();
    a->setSelectorTarget(selectorTarget);
    a->selectorO_ = selector;
    if (object) object->retain();
    a->object_ = object;
    a->autorelease();
    return a;
}

CallFuncO::~CallFuncO()
{
    safeRelease(object_);
}

CallFuncO* CallFuncO::clone() const { return create(selectorTarget_, selectorO_, object_); }

void CallFuncO::execute()
{
    // A null argument object still reaches the method as null; only a missing target or selector
    // prevents the call.
    if (!selectorTarget_ || !selectorO_) return;
    RefPtr<Ref> hold(this);
    RefPtr<Ref> callee(selectorTarget_);
    RefPtr<Ref> object(object_);
    auto selector = selectorO_;
    (callee.get()->*selector)(object.get());
}

} // namespace engine
