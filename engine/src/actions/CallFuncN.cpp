/*
 * Calls a stored function, or else a method on a retained object, and passes it the node the
 * action runs on; clone prefers the function in the same way.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector)
{
    auto* a = new CallFuncN();
    a->setSelectorTarget(selectorTarget);
    a->selectorN_ = selector;
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    auto* a = new CallFuncN();
    a->functionN_ = std::move(function);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::clone() const
{
    if (functionN_) return create(functionN_);
    return create(selectorTarget_, selectorN_);
}

void CallFuncN::execute()
{
    // The callee may stop this action or remove the node, so both are held until the call returns.
    RefPtr<Ref> hold(this);
    RefPtr<Node> node(target_);
    if (functionN_) {
        auto f = functionN_;
        f(node.get());
    } else if (selectorTarget_ && selectorN_) {
        // Locals: the call may release this action's last outside reference.
        RefPtr<Ref> callee(selectorTarget_);
        auto selector = selectorN_;
        (callee.get()->*selector)(node.get());
    }
}

} // namespace engine
