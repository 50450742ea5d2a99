#pragma once

#include "battle/panels/PLAYSHOP_ITEM.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

#include <string>
#include <vector>

class CustomLabelBMFont;
class LayerPlayShopText;
class LayerPlayShopUntochable;

/// The merchant's shop over the battle field: two goods drawn from what the hero can still buy
/// and a piece of meat, paid with the run's coins; one redraw per visit for a ruby.
class LayerPlayShop : public engine::LayerColor {
public:
    static constexpr int kSlots = 3;
    static constexpr int kMeatSlot = 2;
    static constexpr int KIND_MEAT = 0;
    static constexpr int KIND_SOLD_OUT = 99;
    static constexpr int kKinds = 15;
    /// Purchases per run of each kind.
    static constexpr int PLAYSHOP_MAX[kKinds] = {9999, 10, 9, 9, 1, 1, 1, 5, 5, 5, 5, 10, 3, 2, 1};
    static constexpr int kShuffleSteps = 17;

    ENGINE_CREATE_FUNC(LayerPlayShop)
    ~LayerPlayShop() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void readyShop();
    void makeBottle();
    void fixItem(std::vector<int>& kinds);
    void showRandomShuffle();
    void displayGoods(const std::vector<int>& kinds, bool meatOnly);
    void selectItem(int slot);
    bool buyItem(int slot);
    void applyItem(int unused, int kind);
    void soldOutItem(int slot);
    void showTextBar(int slot);
    void closeMarket();
    /// Fills price, description and message of the item's row; false (logged) without one.
    bool loadScript(PLAYSHOP_ITEM& item);
    void setCash(int rubies);
    void loadGoodsNames();
    static std::string getItemName(int kind, int level);
    static const char* scriptFile(int language);
    void addBuyBtn();
    void menuHandler(engine::Ref* sender);
    /// The meat's price after `bought` meats this run.
    static int meatPrice(int bought);

    const PLAYSHOP_ITEM& getGoods(int slot) const { return goods[slot]; }
    bool isSoldOut(int slot) const { return soldOut[slot]; }
    bool isShuffling() const { return blocker != nullptr; }
    bool isRefreshed() const { return refreshed; }
    int getSelected() const { return selected; }
    const std::vector<int>& getPoolA() const { return poolA; }
    const std::vector<int>& getPoolB() const { return poolB; }
    /// Slot centres and touch areas, in the shop's space.
    engine::Point slotCentre(int slot) const;
    engine::Point exitCentre() const;
    engine::Point refreshCentre() const;
    engine::MenuItemImage* getBuyItem() const { return buyItemImage.get(); }

private:
    LayerPlayShop();
    static int bought(int kind);
    bool heroHpFull() const;
    void removeGoodsIcon(int slot);
    void makeIcon(int slot, int kind, int level, bool withLevel);
    void stopShuffleSound();

    std::vector<int> poolA, poolB;
    engine::RefPtr<CustomLabelBMFont> cashLabel, coinLabel;
    engine::RefPtr<engine::Sprite> rubyIcon, coinIcon;
    engine::RefPtr<engine::Sprite> goodsIcons[kSlots];
    bool soldOut[kSlots] = {};
    PLAYSHOP_ITEM goods[kSlots];
    int selected = 0;
    engine::RefPtr<engine::Sprite> cursor;
    engine::RefPtr<CustomLabelBMFont> priceLabel;
    engine::RefPtr<engine::LabelTTF> descLabel;
    engine::RefPtr<engine::Menu> buyMenu;
    engine::RefPtr<engine::MenuItemImage> buyItemImage;
    int shuffleStep = 0;
    std::vector<int> goodsKinds;
    bool refreshed = false;
    engine::RefPtr<engine::Sprite> refreshButton;
    engine::RefPtr<LayerPlayShopUntochable> blocker;
    std::vector<std::string> descTexts;
    unsigned shuffleSound = 0;
    bool closed = false;
    int goodsX = 0, refreshX = 0, exitX = 0, buyX = 0;
};
