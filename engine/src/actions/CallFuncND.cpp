/*
 * Calls a method on a retained object with the target node and a raw data pointer, which is passed
 * on and copied to clones but not owned, so its creator must keep the data valid.
 */
#include "engine/actions/CallFuncND.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFuncND* CallFuncND::create(Ref* selectorTarget, SEL_CallFuncND selector, void* data)
{
    auto* a = new CallFuncND();
    a->setSelectorTarget(selectorTarget);
    a->selectorND_ = selector;
    a->data_ = data;
    a->autorelease();
    return a;
}

CallFuncND* CallFuncND::clone() const { return create(selectorTarget_, selectorND_, data_); }

void CallFuncND::execute()
{
    if (!selectorTarget_ || !selectorND_) return;
    RefPtr<Ref> hold(this);
    RefPtr<Node> node(target_);
    RefPtr<Ref> callee(selectorTarget_);
    auto selector = selectorND_;
    (callee.get()->*selector)(node.get(), data_);
}

} // namespace engine
