#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

/// Something a Menu can press: a callback (target + menu_selector and/or a std::function) with the item as sender.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem() = default;
    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(Callback callback);
    bool init() override;
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    bool initWithCallback(Callback callback);

    /// Runs the callbacks when enabled; the item and the target are held for the call, so the
    /// callback may remove the menu or its owner.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    Ref* getTarget() const { return target_; }

    /// The item's area in its parent's coordinates.
    virtual Rect rect() const { return boundingBox(); }
    /// Whether a point in world (design) coordinates lies on the item, through every parent's transform.
    bool containsWorldPoint(const Point& world) const;

protected:
    Ref* target_ = nullptr;  // not retained (usually the menu's owner); held while it is called
    SEL_MenuHandler selector_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
