#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

#include <string>

/// One row of the lobby item script.
struct LOBBY_ITEM {
    int id = 0;
    int price = 0;
    int value = 0;
    std::string desc;
};

/// The lobby between the main menu and a battle: six upgrades with levels and five consumables
/// for gold, and the start button.
class LayerLobby : public ButtonLayer, public SpriteLayer {
public:
    enum BUTTON { BTN_BACK = 0, BTN_START = 1, BTN_UPGRADE = 2, BTN_BUY = 3 };
    static constexpr int kSlots = 11;
    static constexpr int kUpgradeSlots = 6;

    ENGINE_CREATE_FUNC(LayerLobby)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void buttonSelected(int tag) override;
    void setThisSpriteLayer() override { _thisLayer = this; }

    void loadItem(int buttonId);
    /// Fills price, value and description of the row whose id is set; false without that row
    /// (or without a readable script, which is logged).
    static bool loadScript(LOBBY_ITEM& item);
    /// The script of a language: "_kr" for 0, "_jp" for 2, "_en" for 1 and anything else.
    static const char* scriptFile(int language);
    void buy();
    void playBuyParticle();
    void runMainGame();

    const LOBBY_ITEM& getSelected() const { return selected; }
    bool isBuyable() const { return buyable; }
    /// The count label on a consumable's button, or null.
    engine::Node* getCountLabel(int slot) const;

private:
    LayerLobby() = default;
    void setCountLabel(int slot);
    /// The profile's level of an upgrade slot (1-6).
    static int upgradeLevel(int slot);

    LOBBY_ITEM selected;
    bool buyable = false;
    engine::Size winSize;
};
