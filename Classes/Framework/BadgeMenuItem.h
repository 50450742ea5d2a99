#pragma once

#include "engine/input/MenuItemImage.h"

namespace engine {
class Scale9Sprite;
}
class CustomLabelBMFont;

/// An image menu item with a red count badge straddling its top right corner.
class BadgeMenuItem : public engine::MenuItemImage {
public:
    /// Autoreleased, like every other create.
    static BadgeMenuItem* create(const char* normalImage, const char* selectedImage, engine::Ref* target,
                                 engine::SEL_MenuHandler selector);
    ~BadgeMenuItem() override;

    void setBadgeCount(int n);
    /// Hides the badge; its text stays.
    void clearBadgeCount();

    engine::Scale9Sprite* getBadge() const { return badge; }
    CustomLabelBMFont* getBadgeLabel() const { return badgeLabel; }

private:
    BadgeMenuItem() = default;
    void initBadgeLebel();

    engine::Scale9Sprite* badge = nullptr;  // retained, also a child
    CustomLabelBMFont* badgeLabel = nullptr;  // retained, a child of the badge
};
