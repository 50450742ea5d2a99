/*
 * Checks the battle's field layer from its construction to its end: the node tree, the loading
 * screen before it, the items it spends, the stretch of its background, its play time and the
 * services it registers with. Most tests take a field from enterField and read it through its
 * getters and the GameVorlakSystem pointers. Those about loading, saving and a second battle run a
 * whole SceneGameVorlak, and those about window width and registrations hold a layer that is in no
 * scene, to control when it ends. Values the field reads while it is built, such as the stage, the
 * items and the window size, have to be set before it is created.
 */
#include "BattleFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/FieldLayerMonster.h"
#include "app/AsyncResourceLoader.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/SceneGameVorlak.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/PlayerSpawnManager.h"
#include "core/VorlakGameStage.h"
#include "core/VorlakObjectManager.h"
#include "objects/monster/GameFieldWorld.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class FieldLayerTest : public BattleFixture {};

// Gives the child's place among its siblings, or -1 if it is not there. As -1 is less than any
// real place, a comparison means something only for nodes whose parent has been checked first, as
// the table in the next test does.
int indexOf(Node* parent, Node* child)
{
    const auto& c = parent->getChildren();
    auto it = std::find(c.begin(), c.end(), child);
    return it == c.end() ? -1 : int(it - c.begin());
}

TEST_F(FieldLayerTest, NodeTreeAfterConstruction)
{
    LayerGameVorlakField* field = enterField();
    Node* fieldNode = field->getFieldNode();
    ASSERT_NE(fieldNode, nullptr);
    EXPECT_EQ(fieldNode, GameVorlakSystem::nodeField);

    // Each row names a node, the parent it must hang under and its z-order. The name goes into the
    // trace, so a failure tells which row is meant.
    struct Expect {
        const char* what;
        Node* parent;
        Node* child;
        int z;
    } expected[] = {
        {"field node", field, fieldNode, -1},
        {"black layer", field, field->getBlackLayer(), 4},
        {"particle layer", field, GameVorlakSystem::particleLayer, 4},
        {"HUD root", field, GameVorlakSystem::vorlakUi->getLayerUI(), 1},
        {"director", field, GameVorlakSystem::director, 0},
        {"background layer", fieldNode, field->getBgLayer(), 1},
        {"tint", fieldNode, field->getTintLayer(), 1},
        {"monster layer", fieldNode, GameVorlakSystem::fieldMonster->getLayer(), 2},
        {"label layer", fieldNode, GameVorlakSystem::coinLabelLayer, 4},
        {"background", field->getBgLayer(), field->getBgSprite(), 0},
        {"ground", field->getBgLayer(), field->getGroundSprite(), 0},
        {"map name", field->getBlackLayer(), field->getMapNameSprite(), 0},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.what);
        // Asserted before the parent is read, since a missing node would otherwise be called
        // through a null pointer.
        ASSERT_NE(e.child, nullptr);
        EXPECT_EQ(e.child->getParent(), e.parent);
        EXPECT_EQ(e.child->getZOrder(), e.z);
    }
    // Equal z-orders draw in arrival order: the tint over the background, the ground over the map.
    EXPECT_LT(indexOf(fieldNode, field->getBgLayer()), indexOf(fieldNode, field->getTintLayer()));
    EXPECT_LT(indexOf(field->getBgLayer(), field->getBgSprite()), indexOf(field->getBgLayer(), field->getGroundSprite()));

    // The three effect sheets share z-order 5 on the field node, above the monster layer at 2 and
    // the label layer at 4, so effects are drawn over both.
    const std::vector<SpriteBatchNode*> sheets = GameVorlakSystem::batchNodeEffect->getBatchNode();
    ASSERT_EQ(sheets.size(), 3u);
    for (SpriteBatchNode* sheet : sheets) {
        EXPECT_EQ(sheet->getParent(), fieldNode);
        EXPECT_EQ(sheet->getZOrder(), 5);
    }

    EXPECT_EQ(field->getBgName(), "map_1.png");
    EXPECT_EQ(field->getGroundName(), "map_1_ground.png");
    // The tint is in the tree from the start but fully clear; the cut-in, the fever intro and the
    // boss banner raise it to 180.
    EXPECT_EQ(field->getTintLayer()->getOpacity(), 0);

    VorlakPlayer* hero = field->peekPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(int(hero->getType()), CharacterData::sharedCharacterData()->selectedCharacter);
    ASSERT_NE(hero->getBodyNode(), nullptr);
    EXPECT_EQ(hero->getBodyNode()->getParent(), GameVorlakSystem::fieldMonster->getLayer());
    // The hero waits left of the screen on its ground line, to walk in.
    EXPECT_EQ(hero->getPosition(), Point(DeviceConfig::relativePixel(-800), hero->getBaseY()));
    EXPECT_TRUE(hero->getSceneActing());
    // The cut-in sprites are made along with the field and kept hidden, so starting a skill has
    // only to show them.
    for (int i = 0; i < LayerGameVorlakField::CUT_IN_MAX; ++i) {
        ASSERT_NE(field->getCutInSprite(i), nullptr);
        EXPECT_EQ(field->getCutInSprite(i)->getParent(), field);
        EXPECT_FALSE(field->getCutInSprite(i)->isVisible());
    }
    EXPECT_EQ(GameVorlakSystem::vorlakField, field);
}

TEST_F(FieldLayerTest, TheSceneShowsTheLoadingScreenThenTheField)
{
    SceneGameVorlak* battle = SceneGameVorlak::create();
    Director::getInstance()->runWithScene(battle);
    stepFrames(1);
    ASSERT_NE(battle->getLoader(), nullptr);
    EXPECT_EQ(battle->getLoader()->getParent(), battle);
    EXPECT_EQ(battle->getLoader()->getImages(), std::vector<std::string>{"map_1.png"});
    EXPECT_EQ(battle->getFieldLayer(), nullptr);
    // With the first frame this makes 171 frames, or 2.85 s, just short of the 3 s the loading
    // screen has to stay.
    stepFrames(170);  // the loading screen stays at least 3 s
    EXPECT_EQ(battle->getFieldLayer(), nullptr);
    // The map image loads on a worker; give it real time as well as frames.
    for (int i = 0; i < 600 && battle->getLoader(); ++i) {
        stepFrames(1);
        // Frames alone may run faster than the worker can load. The sleep gives it at least 1.2 s
        // of real time over the 600 passes, and the loop ends early once the loader is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(battle->getLoader(), nullptr);
    ASSERT_NE(battle->getFieldLayer(), nullptr);
    EXPECT_EQ(battle->getFieldLayer()->getParent(), battle);
    EXPECT_EQ(battle->getFieldLayer()->getZOrder(), 0);
    EXPECT_EQ(GameVorlakSystem::vorlakField, battle->getFieldLayer());
}

TEST_F(FieldLayerTest, ClosingTheGameDuringABattleKeepsTheProfile)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    // Set before the scene is made, because the field takes one of each owned item when it is
    // built.
    profile->items[2] = 1;
    SceneGameVorlak* battle = SceneGameVorlak::create();
    Director::getInstance()->runWithScene(battle);
    // 900 frames are 15 s of engine time, well past the 3 s of the loading screen, and the sleep
    // gives the loading thread real time.
    for (int i = 0; i < 900 && !battle->getFieldLayer(); ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(battle->getFieldLayer(), nullptr);
    // This changes the profile in memory only, and nothing here asks for a save, so the gold can
    // reach the file only if closing the battle writes it.
    profile->gold = 4321;  // coins picked up in this run
    Director::destroyInstance();  // the window closes

    // The file is read back rather than the profile object, which would show 4321 even if nothing
    // had been written.
    std::ifstream in(profile->getSavePath());
    std::stringstream text;
    text << in.rdbuf();
    Json::Value saved;
    ASSERT_TRUE(Json::Reader().parse(text.str(), saved));
    EXPECT_EQ(saved["gold"].asInt(), 4321);
    // The item the battle spent stays spent.
    EXPECT_EQ(saved["items"][2].asInt(), 0);
}

TEST_F(FieldLayerTest, ASecondBattleAfterTheMenuStartsClean)
{
    // Puts a new battle in place of the running scene and steps until its field is built. After
    // 900 frames it gives up and returns the scene without a field, so the callers have to check
    // for one.
    auto showBattle = [this]() -> SceneGameVorlak* {
        SceneGameVorlak* battle = SceneGameVorlak::create();
        Director::getInstance()->replaceScene(battle);
        for (int i = 0; i < 900 && !battle->getFieldLayer(); ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return battle;
    };
    // An empty scene runs first so that replaceScene has something to replace.
    runEmptyScene();
    SceneGameVorlak* first = showBattle();
    ASSERT_NE(first->getFieldLayer(), nullptr);
    runSeconds(9.0f);
    // This is the last use of the first battle: once the fade to the menu is over the scene is
    // gone, and the pointer must not be followed again.
    first->getFieldLayer()->failedGame();
    runSeconds(1.0f);  // the fade to the menu has ended: the battle is gone with its registrations
    EXPECT_EQ(GameVorlakSystem::vorlakField, nullptr);
    EXPECT_EQ(GameVorlakSystem::vorlakUi, nullptr);
    EXPECT_EQ(GameVorlakSystem::particleLayer, nullptr);
    // The hero belongs to the spawn manager, so an empty list shows that the field handed it back
    // on its way out.
    EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());

    SceneGameVorlak* second = showBattle();
    LayerGameVorlakField* field = second->getFieldLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(GameVorlakSystem::vorlakField, field);
    ASSERT_NE(field->peekPlayer(), nullptr);
    runSeconds(9.0f);
    EXPECT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PLAYING);
    // The director node has to hang under the new field, not be left without a parent after the
    // first battle's tree is gone.
    EXPECT_EQ(GameVorlakSystem::director->getParent(), field);
    // By now the second intro has run to its end as well: the black layer is removed and the
    // controls answer again.
    EXPECT_EQ(field->getBlackLayer(), nullptr);
    EXPECT_FALSE(GameVorlakSystem::vorlakUi->getControl()->isStopped());
}

TEST_F(FieldLayerTest, SpendsOneOfEachOwnedItemAndAnswersOutOfRangeWithFalse)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    profile->items[0] = 3;
    profile->items[3] = 1;
    LayerGameVorlakField* field = enterField();
    // Building the field takes one of each owned item: 3 becomes 2, and 1 becomes 0. An item whose
    // last piece was spent still counts as used in this battle.
    EXPECT_EQ(profile->items[0], 2);
    EXPECT_EQ(profile->items[3], 0);
    const bool expected[] = {true, false, false, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(field->usedItem(i), expected[i]) << i;
    // Valid item numbers run from 0 to 4, so -1 and 5 are the first ones outside on either side.
    EXPECT_FALSE(field->usedItem(-1));
    EXPECT_FALSE(field->usedItem(5));
    EXPECT_FALSE(field->usedItem(1000));
}

TEST_F(FieldLayerTest, ALaterStageStartsOnTheFirstMapWithItsOwnPhases)
{
    CharacterData::sharedCharacterData()->currentStage = 3;
    // Emptied so that phases left from an earlier field cannot pass for those of this one.
    VorlakGameStage::_phases.clear();
    LayerGameVorlakField* field = enterField();
    EXPECT_EQ(field->getBgName(), "map_1.png");
    EXPECT_NE(field->getMapNameSprite()->getTexture()->getPath().find("map_1_name.png"), std::string::npos);
    VORLAK_STAGE_DATA stage3;
    VorlakGameStage::getStageData(3, stage3);
    // If the stage had no phases, the comparison below would hold for the emptied list too and
    // prove nothing.
    ASSERT_FALSE(stage3.phases.empty());
    EXPECT_EQ(VorlakGameStage::_phases.size(), stage3.phases.size());
}

TEST_F(FieldLayerTest, BackgroundStretchesOnlyOnWindowsWiderThan960)
{
    // The scale is the window width divided by 960: 1280 gives about 1.333, 1136 about 1.183, and
    // 960 exactly 1.
    struct Case {
        float width, scale;
    } cases[] = {{1280, 1280.0f / 960.0f}, {960, 1.0f}, {1136, 1136.0f / 960.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Both sizes are set to the same values, and before the field is created, because it works
        // out its stretch from them as it is built.
        GLView::sharedOpenGLView()->setFrameSize(c.width, 640);
        GLView::sharedOpenGLView()->setDesignResolutionSize(c.width, 640, ResolutionPolicy::ShowAll);
        RefPtr<LayerGameVorlakField> field(LayerGameVorlakField::create());
        // Clearing the pool leaves the RefPtr as the owner, so each field ends with its pass of
        // the loop, before the window changes again.
        AutoreleasePool::getInstance()->clear();
        EXPECT_FLOAT_EQ(field->getBgSprite()->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(field->getGroundSprite()->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(DeviceConfig::rightEdge, c.width);
        // A new background has to get the same stretch as the first one, or the picture would no
        // longer fill the window after a change of map.
        field->changeBg("map_3.png", "map_3_ground.png");
        EXPECT_FLOAT_EQ(field->getBgSprite()->getScaleX(), c.scale);
        EXPECT_EQ(field->getBgName(), "map_3.png");
    }
}

TEST_F(FieldLayerTest, PausedTimeIsCountedOncePerPause)
{
    LayerGameVorlakField* field = enterField();
    // Without this the time of the READY hold would be mixed into the sums below, which count from
    // zero.
    field->pauseTimer(false);  // the READY hold the entry left open ends here
    ASSERT_EQ(field->getPlayTime(), 0);
    wallSeconds += 10;
    field->pauseTimer(true);
    wallSeconds += 5;
    field->pauseTimer(false);
    wallSeconds += 20;
    // A second resume without a pause in between adds nothing.
    field->pauseTimer(false);
    // 10 s played, 5 s paused and 20 s played make 35 s on the clock, less the 5 paused. Had the
    // second resume counted again from the old start of the pause, its time would have been taken
    // off twice.
    EXPECT_EQ(field->getPlayTime(), 30);
    field->pauseTimer(true);
    wallSeconds += 2;
    field->pauseTimer(false);
    EXPECT_EQ(field->getPlayTime(), 30);
    // A pause asked again while paused keeps counting from the first.
    field->pauseTimer(true);
    wallSeconds += 4;
    // If this second request started the pause anew, only the last 3 s would be taken off and the
    // result would be 34. Counted from the first request, the pause is 7 s: 44 s on the clock less
    // 5, 2 and 7 leave 30.
    field->pauseTimer(true);
    wallSeconds += 3;
    field->pauseTimer(false);
    EXPECT_EQ(field->getPlayTime(), 30);
}

TEST_F(FieldLayerTest, HandingTheHeroBackTwiceIsHarmless)
{
    LayerGameVorlakField* field = enterField();
    ASSERT_NE(field->peekPlayer(), nullptr);
    field->deletePlayer();
    EXPECT_EQ(field->peekPlayer(), nullptr);
    EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());
    // From here on there is no hero. A second hand-back, the hero's set-up and the pause of its
    // actions must all accept that and not bring one back.
    field->deletePlayer();
    field->playerInit();
    field->pauseActionPlayer(true);
    EXPECT_EQ(field->peekPlayer(), nullptr);
    // Without a hero the field still answers with a position: half the window width and a height
    // of 320, both passed through relativePixel.
    const Point fallback(DeviceConfig::relativePixel(Director::getInstance()->getWinSizeInPixels().width / 2), DeviceConfig::relativePixel(320));
    EXPECT_EQ(field->getPlayerPosition(), fallback);
}

TEST_F(FieldLayerTest, RegistrationsEndWithTheLayer)
{
    {
        // This layer is not put into a scene, so its registrations have to end with its last
        // reference, at the closing brace, and not through leaving a scene.
        RefPtr<LayerGameVorlakField> field(LayerGameVorlakField::create());
        AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(GameVorlakSystem::vorlakField, field.get());
        EXPECT_NE(GameVorlakSystem::vorlakUi, nullptr);
        EXPECT_NE(GameVorlakSystem::particleLayer, nullptr);
        EXPECT_NE(GameVorlakSystem::coinLabelLayer, nullptr);
    }
    EXPECT_EQ(GameVorlakSystem::vorlakField, nullptr);
    EXPECT_EQ(GameVorlakSystem::vorlakUi, nullptr);
    EXPECT_EQ(GameVorlakSystem::particleLayer, nullptr);
    EXPECT_EQ(GameVorlakSystem::coinLabelLayer, nullptr);
    EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());
}

} // namespace

// Once the hero is gone, the field's objects asking for it get none: nothing brings a new one.
TEST_F(FieldLayerTest, AGoneHeroIsNotMadeAgainByThoseWhoLookForIt)
{
    LayerGameVorlakField* field = enterField();
    playUntilBattleRuns();
    ASSERT_NE(field->peekPlayer(), nullptr);
    // The hero is handed back while the battle is running, when other objects may look for it on
    // any frame.
    field->deletePlayer();
    EXPECT_EQ(field->peekPlayer(), nullptr);
    // This is the view of the field that its objects ask for the hero, so it must answer null too,
    // instead of having a new one made.
    GameFieldWorld world;
    EXPECT_EQ(world.hero(), nullptr);
    // Two seconds are 120 frames in which the objects on the field could ask for the hero. The
    // entity count afterwards also rules out one that was made but not given to the field.
    runSeconds(2);
    EXPECT_EQ(field->peekPlayer(), nullptr);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_PLAYER), 0);
}
