#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"
#include "menus/TutorialDelegate.h"

#include "engine/base/RefPtr.h"

class LayerMainUpper;
class LayerLobby;
class LayerRanking;

/// The main menu's layer: background, upper bar, the selected hero's card and the buttons that
/// open the lobby and the other screens, which are its children and call back through gMainMenu.
class LayerMenuBackground : public ButtonLayer, public SpriteLayer, public TutorialDelegate {
public:
    static constexpr int MAX_CHARACTERS = 3;
    enum BUTTON { BTN_READY = 0, BTN_HERO = 1, BTN_TUTORIAL = 3, BTN_LANGUAGE = 4, BTN_STORY = 5 };

    ENGINE_CREATE_FUNC(LayerMenuBackground)
    ~LayerMenuBackground() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void buttonSelected(int tag) override;
    void progressTutorial() override {}
    void stopTutorial() override {}
    void touchTutorial(int, int) override {}
    void setThisSpriteLayer() override { _thisLayer = this; }

    void loadCharacter(int charType);
    /// true shows and false hides the menu's parts; `menuActive` follows.
    void layerObjectsHide(bool visible);
    void popFromLobby();
    void popFromTutorial();
    void setMoneyLabel(int rubies, int gold);

    bool isMenuActive() const { return menuActive; }
    LayerMainUpper* getUpper() const { return upper.get(); }
    LayerLobby* getLobby() const { return lobby.get(); }
    LayerRanking* getRanking() const { return ranking.get(); }

private:
    LayerMenuBackground();
    void hideForScreen(bool labels);

    engine::Size winSize;
    engine::RefPtr<LayerMainUpper> upper;
    engine::RefPtr<LayerLobby> lobby;
    engine::RefPtr<LayerRanking> ranking;
    bool menuActive = true;
};

/// The most recently built main-menu layer; cleared when that layer goes.
extern LayerMenuBackground* gMainMenu;
