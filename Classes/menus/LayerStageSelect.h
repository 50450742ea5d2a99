#pragma once

#include "menus/LayerMenuUntouchable.h"
#include "menus/LayerShop.h"
#include "menus/LayerStageSelectSS.h"
#include "menus/LayerStageSelectWS.h"
#include "menus/TutorialDelegate.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Sprite.h"


/// The map-style stage select: a world carousel that opens the world's stage map, hero portraits
/// (a locked one opens the hero purchase), item icons that open the item shop, and a tutorial host.
class LayerStageSelect : public LayerMenuUntouchable, public TutorialDelegate {
public:
    enum TAG {
        TAG_BACK = 0,
        TAG_WORLD_PREV = 1,
        TAG_WORLD_NEXT = 2,
        TAG_WORLD = 3,
        TAG_HERO = 3000,
        TAG_HERO_LOCK = 3100,
        TAG_ITEM = 4000,
    };
    static constexpr int kItemIcons = 3;
    static constexpr int kTutorialChapter = 0;
    static constexpr int kTutorialFirstStep = 3;
    static constexpr int kTutorialState = 3;

    ENGINE_CREATE_FUNC(LayerStageSelect)
    ~LayerStageSelect() override;
    bool init() override;

    void setMenuTouchEnable() override;
    void setMenuTouchDisable() override;
    void progressTutorial() override;
    void stopTutorial() override;
    void touchTutorial(int chapter, int count) override;

    void menuHandler(engine::Ref* sender);
    /// Opens the stage map of the shown world (ignored while one is open).
    void goStageSelect();
    /// Slides the map out; value 2 opens it again afterwards.
    void foldMap(int value);
    void selectCharacter(int hero);
    void activeCharacater(int hero);
    /// Portraits rebuilt from the profile (after a hero purchase).
    void refresh();
    void refreshItem();
    /// Starts the stage-select tutorial when the profile asks for it; false otherwise.
    bool tutorialProcess();

    LayerStageSelectWS* getWorldCarousel() const { return carousel.get(); }
    LayerStageSelectSS* getStageMap() const { return stageMap.get(); }
    LayerShop* getItemShop() const { return itemShop.get(); }
    engine::Menu* getMainMenu() const { return mainMenu.get(); }
    engine::Menu* getHeroMenu() const { return heroMenu.get(); }
    engine::Sprite* getPortrait(int hero) const;
    bool isMapFolding() const { return folding; }

private:
    LayerStageSelect() = default;
    void openItemShop();
    void heroPressed(engine::Ref* boxed);
    void worldPressed();

    engine::RefPtr<engine::Menu> mainMenu;
    engine::RefPtr<engine::MenuItemImage> worldPrev;
    engine::RefPtr<engine::MenuItemImage> worldNext;
    engine::RefPtr<engine::MenuItemImage> worldArea;
    engine::RefPtr<LayerStageSelectWS> carousel;
    engine::RefPtr<LayerStageSelectSS> stageMap;
    engine::RefPtr<engine::Sprite> portraits[3];
    engine::RefPtr<engine::Node> portraitLayer;
    engine::RefPtr<engine::Node> itemLayer;
    engine::RefPtr<engine::Menu> itemMenu;
    engine::RefPtr<LayerShop> itemShop;
    engine::RefPtr<engine::Menu> heroMenu;
    bool folding = false;
    bool opening = false;
};
