#include "engine/actions/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector)
{
    auto* a = new CallFunc();
    a->setSelectorTarget(selectorTarget);
    a->selector_ = selector;
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    auto* a = new CallFunc();
    a->function_ = std::move(function);
    a->autorelease();
    return a;
}

CallFunc::~CallFunc()
{
    safeRelease(selectorTarget_);
}

void CallFunc::setSelectorTarget(Ref* target)
{
    if (target) target->retain();
    safeRelease(selectorTarget_);
    selectorTarget_ = target;
}

CallFunc* CallFunc::clone() const
{
    if (function_) return create(function_);
    return create(selectorTarget_, selector_);
}

void CallFunc::update(float t)
{
    execute();
}

void CallFunc::execute()
{
    // The callee may stop this action and drop its last reference to itself.
    RefPtr<Ref> hold(this);
    if (function_) {
        auto f = function_;
        f();
    } else if (selectorTarget_ && selector_) {
        // Locals: the call may release this action's last outside reference.
        RefPtr<Ref> callee(selectorTarget_);
        auto selector = selector_;
        (callee.get()->*selector)();
    }
}

} // namespace engine
