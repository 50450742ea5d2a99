#pragma once

#include <vector>

namespace engine {

class Ref;
class Touch;

/// Whatever takes touches; the dispatcher keeps its owner alive while it calls it.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual Ref* getTouchOwner() = 0;
};

/// Takes touches one by one: began answers whether it claims the touch; the rest goes to the claimer.
class TargetedTouchDelegate : public virtual TouchDelegate {
public:
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
};

/// Takes all the touches nobody swallowed, as sets.
class StandardTouchDelegate : public virtual TouchDelegate {
public:
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
};

} // namespace engine
