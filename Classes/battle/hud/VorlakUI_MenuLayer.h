#pragma once

#include "battle/hud/VorlakUI_LayerBase.h"

#include "engine/base/Ref.h"

namespace engine {
class Menu;
class MenuItemImage;
}

/// The in-battle menu: a pause button top right while playing; play and exit in the middle while
/// paused. A Ref (its first base, as callback targets need) so that it can be the target of its items.
class VorlakUI_MenuLayer : public engine::Ref, public VorlakUI_LayerBase {
public:
    /// Item tags, which menuHandler acts on.
    enum ITEM_TAG { TAG_PLAY = 1, TAG_PAUSE = 2, TAG_EXIT = 4 };
    /// HUD opacity over a paused field.
    static constexpr int kPausedOpacity = 180;

    /// Autoreleased.
    static VorlakUI_MenuLayer* create();
    ~VorlakUI_MenuLayer() override;

    void initLayer() override;
    /// Shows play and exit.
    void endGame() override;

    /// The callback of all three items, by the sender's tag.
    void menuHandler(engine::Ref* sender);
    /// true: the pause item visible; false: play and exit visible. hidePlay hides play afterwards.
    void showOptionMenu(bool showPause, bool hidePlay);
    void menuVisible(bool visible);
    /// A screen opened over the HUD (the in-battle shop) turns the menu off, so no press reaches it
    /// through the screen, and back on when it closes.
    void setMenuEnabled(bool enabled);
    /// While the in-battle shop holds the battle the menu takes no touch either, whatever
    /// setMenuEnabled said; the HUD's frame step keeps this up to date.
    void setHeldByShop(bool held);
    /// Whether the menu takes touches now.
    bool isMenuEnabled() const;

    engine::Menu* getOptionMenu() const { return optionMenu; }
    engine::MenuItemImage* getPauseItem() const { return pauseItem; }
    engine::MenuItemImage* getPlayItem() const { return playItem; }
    engine::MenuItemImage* getExitItem() const { return exitItem; }

private:
    VorlakUI_MenuLayer() = default;

    // Retained; released (and the menu taken off the HUD) on destruction.
    engine::Menu* optionMenu = nullptr;
    engine::MenuItemImage* pauseItem = nullptr;
    engine::MenuItemImage* playItem = nullptr;
    engine::MenuItemImage* exitItem = nullptr;
    bool enabledByScreens = true;
    bool heldByShop = false;
};
