/*
 * Builds the shop panel and runs its two buttons, which share one handler and are told apart by
 * tag. Exit detaches the layer so that it can be shown again, and leaving the stage gives the
 * owner its menu back. Buy locks this layer's own menu and opens a yes/no popup, whose answer
 * unlocks it.
 */
#include "menus/LayerShop.h"

#include "Framework/DeviceConfig.h"
#include "menus/LayerPopup.h"
#include "menus/ShopScrollLayer.h"

#include "engine/scene/Sprite.h"

using namespace engine;

LayerShop::~LayerShop() = default;

bool LayerShop::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 100), winSize.width, winSize.height)) return false;
    const float cx = winSize.width / 2;

    Sprite* bg = Sprite::create("mainUI/shop/shop_bg.png");
    DeviceConfig::setPosition(cx, 320, bg);
    addChild(bg);
    Sprite* space = Sprite::create("mainUI/shop/shop_scroll_space.png");
    DeviceConfig::setPosition(cx - 277, 266, space);
    addChild(space);

    const float labelY[2] = {173, 128};
    for (int i = 0; i < 2; ++i) {
        labels[i] = LabelBMFont::create("88888888", "font/number_a.fnt", LabelBMFont::kAutomaticWidth, TextAlignment::Right);
        // Anchored at the right edge, so a number of any length ends at cx + 116 and grows to the
        // left.
        labels[i]->setAnchorPoint(Point(1, 0.5f));
        DeviceConfig::setPosition(cx + 116, labelY[i], labels[i].get());
        addChild(labels[i].get(), 1);
    }

    exitItem = MenuItemImage::create("mainUI/shop/bt_shop_exit_default.png", "mainUI/shop/bt_shop_exit_touch.png", this,
                                     menu_selector(LayerShop::menuHandler));
    exitItem->setTag(TAG_EXIT);
    DeviceConfig::setPosition(cx + 154, 544, exitItem.get());
    buyItem = MenuItemImage::create("mainUI/shop/bt_buy_default.png", "mainUI/shop/bt_buy_touch.png", this,
                                    menu_selector(LayerShop::menuHandler));
    buyItem->setTag(TAG_BUY);
    DeviceConfig::setPosition(cx + 20, 69, buyItem.get());
    menu = Menu::create(exitItem.get(), buyItem.get());
    // With the menu at the origin, the item positions set above count as layer coordinates.
    menu->setPosition(0, 0);
    addChild(menu.get(), 2);

    list = ShopScrollLayer::create();
    const Size view(DeviceConfig::relativePixel(332), DeviceConfig::relativePixel(432));
    scrollView = ScrollView::create(view, list.get());
    scrollView->setDirection(ScrollViewDirection::Vertical);
    scrollView->setBounceable(false);
    scrollView->setDelegate(this);
    DeviceConfig::setPosition(cx - 443, 50, scrollView.get());
    addChild(scrollView.get(), 1);
    return true;
}

void LayerShop::onEnter()
{
    LayerColor::onEnter();
    scrollView->setContentSize(Size(DeviceConfig::relativePixel(332), DeviceConfig::relativePixel(432)));
}

void LayerShop::onExit()
{
    // The next opening shows the list from its top again.
    scrollView->setContentOffset(Point(0, 0));
    // A parent that is not a LayerMenuUntouchable, or no parent at all, gives null here and is
    // passed over.
    if (auto* owner = dynamic_cast<LayerMenuUntouchable*>(getParent())) owner->setMenuTouchEnable();
    LayerColor::onExit();
}

void LayerShop::setMenuTouchEnable()
{
    menu->setEnabled(true);
}

void LayerShop::setMenuTouchDisable()
{
    menu->setEnabled(false);
}

void LayerShop::menuHandler(Ref* sender)
{
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    if (item->getTag() == TAG_EXIT) {
        // The stage select keeps the shop for its next opening.
        RefPtr<LayerShop> keep(this);
        // Detaching may drop the parent's reference, so the local one above keeps the layer alive
        // until the handler returns. Passing false leaves its actions and schedules in place for
        // the next opening.
        removeFromParentAndCleanup(false);
        return;
    }
    // Locked before the popup opens, so a second press cannot open another. The popup must call
    // back on either answer, or the menu stays locked.
    setMenuTouchDisable();
    LayerPopup::attachPopup(LayerPopup::TYPE_YESNO, nullptr, this,
                            [this](int result, int first, int second) { shopHandler(result, first, second); }, 1, 0, this);
}

void LayerShop::shopHandler(int, int, int)
{
    setMenuTouchEnable();
}
