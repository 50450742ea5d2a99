/*
 * Adds a hidden count badge to an image menu item. create builds the badge right after the item
 * itself, so setBadgeCount and clearBadgeCount can rely on both badge nodes being there. Each
 * count resizes the badge around its text and shows it again.
 */
#include "Framework/BadgeMenuItem.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/scene/Scale9Sprite.h"

#include <string>

using namespace engine;

BadgeMenuItem* BadgeMenuItem::create(const char* normalImage, const char* selectedImage, Ref* target,
                                     SEL_MenuHandler selector)
{
    auto* item = new BadgeMenuItem();
    item->initWithNormalImage(normalImage ? normalImage : "", selectedImage ? selectedImage : "", "", target,
                              selector);
    item->initBadgeLebel();
    item->autorelease();
    return item;
}

BadgeMenuItem::~BadgeMenuItem()
{
    safeRelease(badgeLabel);
    safeRelease(badge);
}

void BadgeMenuItem::initBadgeLebel()
{
    badge = Scale9Sprite::create("ui/badge.png", Rect(5, 5, 1, 1));
    badge->retain();
    badge->setColor(Color3B(255, 0, 0));
    badge->setVisible(false);
    addChild(badge);
    badgeLabel = CustomLabelBMFont::create("0", "Arial", 12);
    badgeLabel->retain();
    badgeLabel->setPosition(Point(2.5f, 0));
    badge->addChild(badgeLabel);
}

// Shows the badge for every n, zero included; hiding it takes clearBadgeCount.
void BadgeMenuItem::setBadgeCount(int n)
{
    badgeLabel->setString(std::to_string(n).c_str());
    const Size label = badgeLabel->getContentSize();
    const Size size(label.width * badgeLabel->getScaleX() + DeviceConfig::relativePixel(10),
                    label.height * badgeLabel->getScaleY());
    badge->setContentSize(size);
    const Size item = getContentSize();
    // Half a badge in from the item's top right corner: for an item 100 wide and a badge 30 wide,
    // x is 100 - 15 = 85.
    badge->setPosition(Point(item.width - size.width / 2, item.height - size.height / 2));
    badgeLabel->setSpaceBTWLetters(4);
    badgeLabel->setAnchorPoint(Point(0, 0));
    badge->setVisible(true);
}

void BadgeMenuItem::clearBadgeCount() { badge->setVisible(false); }
