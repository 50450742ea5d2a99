#include "ScreensFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "menus/LayerBuyCharacter.h"
#include "menus/LayerShop.h"
#include "menus/LayerStageSelect.h"
#include "menus/LayerStageSelect2.h"
#include "menus/LayerStageSelectSS.h"
#include "menus/LayerStageSelectWS.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneSelectWorld.h"

#include "engine/director/Director.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class StageSelectTest : public ScreensFixture {
protected:
    LayerStageSelect* openScreen()
    {
        auto* screen = LayerStageSelect::create();
        putOnStage(screen);
        return screen;
    }
    static std::vector<int> itemTags(Node* menu)
    {
        std::vector<int> tags;
        for (Node* c : menu->getChildren())
            if (dynamic_cast<MenuItem*>(c)) tags.push_back(c->getTag());
        return tags;
    }
    static Node* itemByTag(Node* menu, int tag) { return menu ? menu->getChildByTag(tag) : nullptr; }
    static std::string imageOf(Node* node)
    {
        auto* s = dynamic_cast<Sprite*>(node);
        if (!s || !s->getTexture()) return "";
        const std::string& p = s->getTexture()->getPath();
        return p.substr(p.find_last_of('/') + 1);
    }
    // The scene the director shows or fades into.
    Scene* sceneAhead()
    {
        Scene* s = runningScene();
        if (auto* fade = dynamic_cast<TransitionFade*>(s)) return fade->getInScene();
        return s;
    }
};

} // namespace

// The map from the profile's last stage: cleared, current and closed icons, which can be touched,
// the pulse on the current one and the cleared path. A last stage past the one known world shows
// that world open.
TEST_F(StageSelectTest, MapFollowsTheLastStage)
{
    struct Case {
        int last;
        int current;
        int touchable;
        size_t cleared;
    };
    for (const Case& c : {Case{0, 0, 1, 1}, Case{5, 5, 6, 6}, Case{11, 11, 12, 11}, Case{30, 11, 12, 11}}) {
        SCOPED_TRACE("last stage " + std::to_string(c.last));
        profile().last_stage = c.last;
        auto* map = LayerStageSelectSS::create();
        putOnStage(map);
        EXPECT_EQ(map->getWorld(), 0);
        EXPECT_EQ(map->getCurrent(), c.current);
        EXPECT_EQ(static_cast<int>(itemTags(map->getStageMenu()).size()), c.touchable);
        ASSERT_EQ(map->getFullPath().size(), 12u);
        ASSERT_EQ(map->getClearedPath().size(), c.cleared);
        EXPECT_EQ(map->getClearedPath().back(), map->getFullPath()[c.cleared - 1]);
        EXPECT_TRUE(map->isPathDrawing());
        for (int j = 0; j < 12; ++j) {
            const std::string image = imageOf(map->getIcon(j));
            const bool boss = j % 4 == 3;
            const std::string want = j < c.current    ? (boss ? "icon_clear_2.png" : "icon_clear_1.png")
                                     : j == c.current ? (boss ? "icon_boss.png" : "icon_battle.png")
                                                      : (boss ? "icon_boss_disable.png" : "icon_battle_disable.png");
            EXPECT_EQ(image, want) << "stage " << j + 1;
            EXPECT_EQ(map->getIcon(j)->numberOfRunningActions() > 0, j == c.current) << "only the current one pulses";
        }
        map->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(audioCalls("playEffect s_21.mp3"), 4);
}

// A stage past the stage table starts the last stage of the table; the battle replaces the
// select scene; a second touch before it shows does nothing.
TEST_F(StageSelectTest, StageIsClampedAndTheBattleReplacesTheScene)
{
    withBattleServices();
    profile().last_stage = 11;
    auto* map = LayerStageSelectSS::create();
    putOnStage(map);
    const size_t depth = Director::getInstance()->getSceneStackDepth();
    tapNode(itemByTag(map->getStageMenu(), 11));
    tapNode(itemByTag(map->getStageMenu(), 2));
    EXPECT_EQ(profile().currentStage, 5) << "the table has six stages";
    EXPECT_EQ(audioCalls("playEffect suc.mp3"), 1);
    EXPECT_FALSE(map->isPathDrawing());
    stepFrames(1);
    EXPECT_NE(dynamic_cast<SceneGameVorlak*>(sceneAhead()), nullptr);
    stepSeconds(1);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), depth) << "replaced, not pushed";
    EXPECT_NE(dynamic_cast<SceneGameVorlak*>(runningScene()), nullptr);
}

// Stages inside the table start as they are, from the map and from the plain list.
TEST_F(StageSelectTest, StagesInsideTheTableStartAsTouched)
{
    withBattleServices();
    profile().last_stage = 5;
    auto* map = LayerStageSelectSS::create();
    putOnStage(map);
    tapNode(itemByTag(map->getStageMenu(), 4));
    EXPECT_EQ(profile().currentStage, 4);

    stepSeconds(1);
    auto* scene = SceneSelectWorld::create();
    showScene(scene);
    LayerStageSelect2* list = scene->getLayer();
    tapNode(itemByTag(list->getMenu(), 3));
    EXPECT_EQ(profile().currentStage, 3);
    tapNode(itemByTag(list->getMenu(), 0));
    EXPECT_EQ(profile().currentStage, 3) << "one start per list";
}

// The plain list's switch flips the first-hit move flag of the battle services and its label.
TEST_F(StageSelectTest, PlainListSwitchesTheFirstHitMove)
{
    withBattleServices();
    auto* scene = SceneSelectWorld::create();
    showScene(scene);
    LayerStageSelect2* list = scene->getLayer();
    const bool before = gGameVorlakSystem->moveOnFirstHit;
    EXPECT_EQ(list->getFirstHitLabel()->getString(), LayerStageSelect2::firstHitText(before));
    tapNode(itemByTag(list->getMenu(), LayerStageSelect2::TAG_FIRST_HIT));
    EXPECT_EQ(gGameVorlakSystem->moveOnFirstHit, !before);
    EXPECT_EQ(list->getFirstHitLabel()->getString(), LayerStageSelect2::firstHitText(!before));
    tapNode(itemByTag(list->getMenu(), LayerStageSelect2::TAG_BACK));
    stepSeconds(1.1f);
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(runningScene()), nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 1u);
}

// The carousel wraps both ways and ignores a step while one is moving.
TEST_F(StageSelectTest, WorldCarouselWraps)
{
    LayerStageSelect* screen = openScreen();
    LayerStageSelectWS* worlds = screen->getWorldCarousel();
    Node* prev = itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_WORLD_PREV);
    Node* next = itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_WORLD_NEXT);
    tapNode(prev);
    tapNode(prev);
    stepSeconds(0.2f);
    EXPECT_EQ(worlds->getWorldIndex(), 2) << "one step, from the first to the last";
    EXPECT_TRUE(worlds->getWorldSprite()->isVisible());
    tapNode(next);
    stepSeconds(0.2f);
    EXPECT_EQ(worlds->getWorldIndex(), 0);
    EXPECT_EQ(worlds->getWorldSprite()->getPosition(), Point(488, 339)) << "back in its place";
    EXPECT_EQ(audioCalls("playEffect s_1.wav"), 2);
}

// The world opens its map, the back button folds it, and only then leaves for the main menu.
TEST_F(StageSelectTest, WorldOpensTheMapAndBackFoldsIt)
{
    LayerStageSelect* screen = openScreen();
    Node* world = itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_WORLD);
    tapNode(world);
    tapNode(world);
    stepSeconds(0.4f);
    LayerStageSelectSS* map = screen->getStageMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), screen);
    EXPECT_EQ(map->getPosition(), Point(0, 0));
    EXPECT_FALSE(world->isVisible()) << "the world area does not lie over the map";
    stepSeconds(0.5f);
    EXPECT_FALSE(screen->getWorldCarousel()->getWorldSprite()->isVisible());

    tapNode(itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_BACK));
    stepSeconds(0.3f);
    EXPECT_EQ(screen->getStageMap(), nullptr);
    EXPECT_TRUE(screen->getWorldCarousel()->getWorldSprite()->isVisible());
    EXPECT_TRUE(world->isVisible());
    EXPECT_EQ(dynamic_cast<SceneMainMenu*>(sceneAhead()), nullptr) << "the first back only folds the map";

    tapNode(itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_BACK));
    stepFrames(1);
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(sceneAhead()), nullptr);
}

// Portraits: a locked hero opens its purchase, another opened hero becomes the selected one and
// the open map folds and opens again with the menus given back.
TEST_F(StageSelectTest, PortraitsSelectOrOfferTheHero)
{
    profile().character_opened[0] = true;
    profile().character_opened[1] = true;
    profile().character_opened[2] = false;
    profile().selectedCharacter = 0;
    LayerStageSelect* screen = openScreen();
    EXPECT_NE(screen->getPortrait(0)->getChildByTag(77), nullptr) << "the selected hero is marked";

    tapNode(itemByTag(screen->getHeroMenu(), LayerStageSelect::TAG_HERO + 2));
    stepSeconds(0.2f);
    LayerBuyCharacter* buy = nullptr;
    for (Node* c : screen->getChildren())
        if (auto* b = dynamic_cast<LayerBuyCharacter*>(c)) buy = b;
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getHero(), 2);
    EXPECT_EQ(buy->getZOrder(), 255);
    buy->answer(LayerBuyCharacter::ANSWER_EXIT);
    stepSeconds(0.4f);

    tapNode(itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_WORLD));
    stepSeconds(0.4f);
    ASSERT_NE(screen->getStageMap(), nullptr);
    tapNode(itemByTag(screen->getHeroMenu(), LayerStageSelect::TAG_HERO + 1));
    stepSeconds(0.15f);  // the portrait's bounce
    EXPECT_EQ(profile().selectedCharacter, 1);
    EXPECT_FALSE(screen->getMainMenu()->isEnabled()) << "menus off while the map folds";
    stepSeconds(0.6f);
    ASSERT_NE(screen->getStageMap(), nullptr) << "the map opens again";
    EXPECT_TRUE(screen->getMainMenu()->isEnabled());
    EXPECT_TRUE(screen->getHeroMenu()->isEnabled());
    EXPECT_EQ(screen->getPortrait(0)->getChildByTag(77), nullptr);
    EXPECT_NE(screen->getPortrait(1)->getChildByTag(77), nullptr);
}

// An item icon opens the item shop over the screen with the screen's menus off; its exit gives
// them back, and the shop opens again from the same icon.
TEST_F(StageSelectTest, ItemIconsOpenTheItemShop)
{
    LayerStageSelect* screen = openScreen();
    Node* icon = nullptr;
    for (Node* c : screen->getChildren())
        if (auto* m = dynamic_cast<Menu*>(c); m && m->getChildByTag(LayerStageSelect::TAG_ITEM + 1)) icon = m->getChildByTag(LayerStageSelect::TAG_ITEM + 1);
    ASSERT_NE(icon, nullptr);
    tapNode(icon);
    LayerShop* shop = screen->getItemShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), screen);
    EXPECT_FALSE(screen->getMainMenu()->isEnabled());
    tapNode(itemByTag(screen->getMainMenu(), LayerStageSelect::TAG_WORLD));
    stepSeconds(0.4f);
    EXPECT_EQ(screen->getStageMap(), nullptr) << "the screen below the shop does not react";

    tapNode(shop->getExitItem());
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_TRUE(screen->getMainMenu()->isEnabled());
    tapNode(icon);
    EXPECT_EQ(screen->getItemShop(), shop);
    EXPECT_EQ(shop->getParent(), screen);
}

// The screen's tutorial: it starts only when the profile asks, walks its steps and ends by
// starting the first stage, with the overlay gone.
TEST_F(StageSelectTest, TutorialWalksToTheFirstStage)
{
    withBattleServices();
    LayerStageSelect* screen = openScreen();
    EXPECT_FALSE(screen->tutorialProcess()) << "the profile does not ask for it";
    profile().tutorials[LayerStageSelect::kTutorialState] = 1;
    ASSERT_TRUE(screen->tutorialProcess());
    LayerTutorial* overlay = screen->getTutorialLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(screen->getTutorialProgressNo(), 4);
    const Point centre(DeviceConfig::winSize.width / 2, 320);
    auto finishLine = [&] {
        stepSeconds(0.1f);
        if (overlay->isTyping()) tap(centre);
        stepSeconds(0.35f);
    };
    finishLine();
    tap(centre);  // step 4
    EXPECT_EQ(screen->getTutorialProgressNo(), 5);
    finishLine();
    tap(centre);  // step 5: the world becomes the target
    EXPECT_TRUE(overlay->isTargetOn());
    EXPECT_FALSE(overlay->getBoard()->isVisible());
    stepSeconds(0.35f);
    tap(centre);
    EXPECT_EQ(screen->getStageMap(), nullptr) << "a touch off the target does nothing";
    tap(Point(480, 320));
    ASSERT_NE(screen->getStageMap(), nullptr);
    EXPECT_TRUE(overlay->getBoard()->isVisible());
    finishLine();
    tap(centre);  // step 7: the first stage is the target
    EXPECT_TRUE(overlay->isTargetOn());
    stepSeconds(0.5f);
    tap(LayerStageSelectSS::STAGE_ICON_POSITIONS[0]);
    EXPECT_EQ(screen->getTutorialLayer(), nullptr);
    EXPECT_EQ(profile().currentStage, 0);
    stepFrames(1);
    EXPECT_NE(dynamic_cast<SceneGameVorlak*>(sceneAhead()), nullptr);
}
