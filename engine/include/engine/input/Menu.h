#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <initializer_list>
#include <vector>

namespace engine {

class MenuItem;

/// Holds menu items and presses them: a targeted, swallowing touch handler at kMenuHandlerPriority.
/// A touch is claimed only when the menu and all its ancestors are visible and a visible, enabled item
/// lies under it; the item under the finger when it lifts is activated; a cancel just deselects.
/// Placed at the centre of the window unless moved.
class Menu : public Layer {
public:
    static constexpr int kMenuHandlerPriority = -128;

    Menu() = default;
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* create(std::initializer_list<MenuItem*> items) { return createWithArray(items); }
    /// Null entries are skipped, so a trailing nullptr is harmless.
    template <class... Rest>
    static Menu* create(MenuItem* first, Rest... rest)
    {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// True while a finger holds an item.
    bool isTracking() const { return tracking_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    /// The topmost visible, enabled item under a point in world (design) coordinates, or null.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    bool isShownOnScreen() const;
    void deselect();
    RefPtr<MenuItem> selectedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine
