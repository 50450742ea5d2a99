#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

#include <map>

/// The currency shop: type 0 the free card pick, 1 gold for rubies, 2 the heart shop's title.
class LayerShop2 : public ButtonLayer, public SpriteLayer {
public:
    enum TYPE { TYPE_FREE_CARD = 0, TYPE_GOLD = 1, TYPE_HEART = 2 };
    static constexpr int kCards = 5;
    static constexpr int kCloseButton = 100;
    static constexpr int GOLDSHOP_PRICE[kCards] = {10, 50, 110, 240, 480};
    static constexpr int GOLDSHOP_GOLD[kCards] = {1000, 5500, 13200, 31200, 72000};
    static constexpr int FREECARD_RUBIES[kCards] = {5, 10, 15, 20, 50};

    ENGINE_CREATE_FUNC(LayerShop2)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void buttonSelected(int tag) override;
    void flipNormal(engine::Ref* object) override;
    void setThisSpriteLayer() override { _thisLayer = this; }

    int getShopType() const { return shopType; }
    void setShopType(int type) { shopType = type; }
    void loadShop();
    void initTimer();
    void updateTime(float dt);
    void visibleTimeLabels(bool show);
    void playParticle(const engine::Point& at);
    void buy() {}

    /// The reward index of a card that was picked and is still turning or turned.
    int getPickedReward(int card) const;

private:
    LayerShop2() = default;
    void pickFreeCard(int card);
    void buyGold(int card);
    void showRemaining();

    int shopType = TYPE_FREE_CARD;
    bool readyShown = false;
    std::map<int, int> pickedRewards;
    engine::Size winSize;
};
