/*
 * A menu entry that reports its activation to a target's selector, a callback or both. It keeps
 * the enabled and selected flags and tests points against its own content box, while drawing is
 * left to subclasses.
 */
#include "engine/input/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return createAutoreleased<MenuItem>([](MenuItem* i) { return i->init(); });
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector)
{
    return createAutoreleased<MenuItem>([&](MenuItem* i) { return i->initWithTarget(target, selector); });
}

MenuItem* MenuItem::create(Callback callback)
{
    return createAutoreleased<MenuItem>([&](MenuItem* i) { return i->initWithCallback(std::move(callback)); });
}

bool MenuItem::init()
{
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector)
{
    init();
    setTarget(target, selector);
    return true;
}

bool MenuItem::initWithCallback(Callback callback)
{
    init();
    callback_ = std::move(callback);
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector)
{
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate()
{
    if (!enabled_) return;
    // The handlers may drop the last reference to the item, which is still passed to the callback
    // after the selector has run.
    RefPtr<MenuItem> self(this);
    RefPtr<Ref> target(target_);
    // Read up front, so a handler that calls setTarget() changes the next activation, not this
    // one.
    SEL_MenuHandler selector = selector_;
    // A copy: the callback may replace or clear itself.
    Callback callback = callback_;
    if (target && selector) (target.get()->*selector)(this);
    if (callback) callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::containsWorldPoint(const Point& world) const
{
    // Testing in local space lets the box follow the item's position, scale and rotation.
    Point local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

} // namespace engine
