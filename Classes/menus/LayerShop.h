#pragma once

#include "menus/LayerMenuUntouchable.h"
#include "menus/ShopScrollLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/text/LabelBMFont.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

/// The item shop panel of the stage select: a scrolling list, the money and a buy button that
/// asks before it does anything.
class LayerShop : public engine::ScrollViewDelegate, public LayerMenuUntouchable {
public:
    enum TAG { TAG_EXIT = 0, TAG_BUY = 1 };
    ENGINE_CREATE_FUNC(LayerShop)
    ~LayerShop() override;
    bool init() override;
    void setMenuTouchEnable() override;
    void setMenuTouchDisable() override;
    void onEnter() override;
    void onExit() override;

    void menuHandler(engine::Ref* sender);
    /// The answer of the buy question: it only gives the menu back.
    void shopHandler(int result, int first, int second);
    void loadShop(int) {}
    void updateMoney() {}

    engine::Menu* getMenu() const { return menu.get(); }
    engine::MenuItemImage* getExitItem() const { return exitItem.get(); }
    engine::MenuItemImage* getBuyItem() const { return buyItem.get(); }
    engine::ScrollView* getScrollView() const { return scrollView.get(); }

private:
    LayerShop() = default;
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::MenuItemImage> exitItem;
    engine::RefPtr<engine::MenuItemImage> buyItem;
    engine::RefPtr<ShopScrollLayer> list;
    engine::RefPtr<engine::ScrollView> scrollView;
    engine::RefPtr<engine::LabelBMFont> labels[2];
    engine::Size winSize;
};
