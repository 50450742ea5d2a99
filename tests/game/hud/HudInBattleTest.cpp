/*
 * Runs the HUD inside a battle field layer and follows it from the ready sequence through play,
 * pause, result panel and exit. SetUp prepares the static battle system, enterField puts a new
 * field layer on screen, and the tests then drive it with stepped frames, taps or direct calls.
 * State is read back from the HUD, the battle director and the player's profile. Consumables must
 * be in the profile before enterField, because entering the battle spends them, and the pause
 * button and pad can be used only once the ready sequence has ended.
 */
#include "HudFixture.h"
#include "WorldPoint.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/hud/LayerQDResult.h"
#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "core/GameVorlakDirector.h"
#include "core/FeverCardCollector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "objects/item/VorlakItemCard.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "Framework/SimpleProgressB.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

/// A battle field layer built and entered as the battle scene shows it; it builds the HUD.
class HudInBattleTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        savedSeed = Random::seedGlobal;
        FileUtils::getInstance()->setSearchPaths({"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"});
        DeviceConfig::isHd = 1;
        DeviceConfig::offset = 0;
        DeviceConfig::winSize = Director::getInstance()->getWinSizeInPixels();
        AudioEngine::getInstance()->useRecordingBackend();
        GameVorlakSystem::Init();
        // Both clocks return a constant, so nothing that asks them for the time can differ from
        // one run to the next.
        LayerGameVorlakField::setWallClock([] { return std::time_t(1000000); });
        LayerGameVorlakField::setPressClock([] { return 100.0; });
    }
    void TearDown() override
    {
        // The scenes go first: the field layer hands its hero back to the services.
        Director::destroyInstance();
        GameVorlakSystem::Release();
        // The clocks are set on the class, not on an object, and would otherwise stay frozen for
        // later tests in the same process.
        LayerGameVorlakField::setWallClock(nullptr);
        LayerGameVorlakField::setPressClock(nullptr);
        HudFixture::TearDown();
        Random::seedGlobal = savedSeed;  // others draw from the same generator
    }
    LayerGameVorlakField* enterField()
    {
        Scene* battle = Scene::create();
        LayerGameVorlakField* field = LayerGameVorlakField::create();
        battle->addChild(field);
        // The director switches scenes when a frame runs, so one frame is stepped before
        // returning; after it the battle is the running scene and the HUD can be reached through
        // hud(). The returned pointer is borrowed, as the scene owns the layer.
        Director::getInstance()->replaceScene(battle);
        stepFrames(1);
        return field;
    }
    static VorlakUIManager* hud() { return GameVorlakSystem::vorlakUi; }
    // The item's place is converted to world coordinates at the moment of the press, so the tap
    // follows the menu wherever the sliding layer has carried it.
    static void press(MenuItemImage* item) { tap(worldPointOf(item)); }
    int savedSeed = 0;
};

TEST_F(HudInBattleTest, ConsumableItemFourLengthensTheComboWindow)
{
    profile()->items[4] = 1;
    enterField();
    EXPECT_EQ(hud()->getDynamic()->getCombo()->getWindowFrames(), PlayerCombo::kLongWindowFrames);
    EXPECT_EQ(hud()->getDynamic()->getCombo()->getComboGauge()->getDurationFrame(), 110);
    EXPECT_EQ(profile()->items[4], 0) << "spent by this battle";
}

TEST_F(HudInBattleTest, WithoutItemFourTheComboWindowIsNinetyFrames)
{
    profile()->items[4] = 0;
    // Another consumable is owned here, to show that it is item four alone, not just any item,
    // that changes the window.
    profile()->items[0] = 2;
    enterField();
    EXPECT_EQ(hud()->getDynamic()->getCombo()->getWindowFrames(), PlayerCombo::kWindowFrames);
}

TEST_F(HudInBattleTest, TheLongWindowDrainsInOneHundredTenFrames)
{
    profile()->items[4] = 1;
    enterField();
    VorlakUI_DynamicLayer* dyn = hud()->getDynamic();
    dyn->addKillCount(1);
    // The combo is updated by hand instead of through stepped frames, so the number of updates is
    // exact: after 109 something is left in the gauge, and the 110th empties it.
    for (int i = 0; i < 109; ++i) dyn->getCombo()->upateCombo(1.0f / 60);
    EXPECT_GT(dyn->getCombo()->getComboGauge()->getValue(), 0.0f);
    dyn->getCombo()->upateCombo(1.0f / 60);
    EXPECT_FLOAT_EQ(dyn->getCombo()->getComboGauge()->getValue(), 0.0f);
}

TEST_F(HudInBattleTest, DuringASkillCutInTheComboWindowStandsStill)
{
    LayerGameVorlakField* field = enterField();
    VorlakUI_DynamicLayer* dyn = hud()->getDynamic();
    dyn->addKillCount(1);
    dyn->getCombo()->upateCombo(1.0f / 60);
    const float left = dyn->getCombo()->getComboGauge()->getValue();
    field->setSkillEvent(true);
    // 200 updates are more than even the long window of 110 lasts, so an unchanged gauge can only
    // mean that the skill event held it. The single update after the event shows the drain going
    // on from the same value.
    for (int i = 0; i < 200; ++i) dyn->getCombo()->upateCombo(1.0f / 60);
    EXPECT_FLOAT_EQ(dyn->getCombo()->getComboGauge()->getValue(), left);
    field->setSkillEvent(false);
    dyn->getCombo()->upateCombo(1.0f / 60);
    EXPECT_LT(dyn->getCombo()->getComboGauge()->getValue(), left);
}

TEST_F(HudInBattleTest, TheHudWaitsAboveTheScreenUntilTheReadySequenceEndsThenSlidesInWithItsControls)
{
    enterField();
    VorlakUIManager* ui = hud();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getLayerUI()->getPositionY(), DeviceConfig::relativePixel(300));
    EXPECT_FALSE(ui->getMenu()->getPauseItem()->isVisible());
    EXPECT_FALSE(ui->getControl()->isUIOpened());
    const Point left = ui->getControl()->getLeftPadDefault()->getPosition();
    tap(left);
    EXPECT_FALSE(ui->getControl()->isLeftPressed()) << "closed controls take no touch";

    // 510 frames cover both the ready sequence and the slide that follows it, so the state below
    // is the settled one.
    stepFrames(int(8.5f * 60));
    EXPECT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(ui->getLayerUI()->getPosition(), Point(0, 0));
    EXPECT_TRUE(ui->getControl()->isUIOpened());
    EXPECT_FALSE(ui->getControl()->isStopped());
    EXPECT_TRUE(ui->getDynamic()->getCombo()->isVisible());
    EXPECT_TRUE(ui->getMenu()->getPauseItem()->isVisible());
    EXPECT_FALSE(ui->getMenu()->getPlayItem()->isVisible());
    // Begin and end are sent apart, under the same touch id, so that the pressed state can be seen
    // between them; a tap would already have released the pad.
    touchBegin(3, left);
    EXPECT_TRUE(ui->getControl()->isLeftPressed()) << "the field layer hands the touch to the controls";
    EXPECT_FALSE(ui->getControl()->getLeftPadDefault()->isVisible());
    touchEnd(3, left);
    EXPECT_TRUE(ui->getControl()->getLeftPadDefault()->isVisible());

    press(ui->getMenu()->getPauseItem());
    EXPECT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PAUSED);
    EXPECT_EQ(ui->getLayerUI()->getOpacity(), VorlakUI_MenuLayer::kPausedOpacity);
    EXPECT_TRUE(ui->getMenu()->getPlayItem()->isVisible());
    EXPECT_TRUE(ui->getMenu()->getExitItem()->isVisible());
    tap(left);
    EXPECT_TRUE(ui->getControl()->getLeftPadDefault()->isVisible()) << "the pad ignores touches while paused";
    stepFrames(30);
    press(ui->getMenu()->getPlayItem());
    EXPECT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(ui->getLayerUI()->getOpacity(), 0);
    EXPECT_TRUE(ui->getMenu()->getPauseItem()->isVisible());
}

TEST_F(HudInBattleTest, AClearedStageShowsTheClearPanelWithTheHudsCoinsAndItsExitLeavesTheBattle)
{
    LayerGameVorlakField* field = enterField();
    Scene* battle = Director::getInstance()->getRunningScene();
    // The coins are set before the result is shown, because the panel takes its total from the HUD
    // and needs the following 240 frames to arrive at it.
    hud()->getDynamic()->setCoin(42);
    field->showResult(true);
    LayerQDResult* panel = nullptr;
    for (Node* n : field->getChildren())
        if (auto* p = dynamic_cast<LayerQDResult*>(n)) panel = p;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getZOrder(), 2);
    stepFrames(int(4.0f * 60));
    EXPECT_EQ(panel->getShownCoins(), 42);
    EXPECT_EQ(panel->getGoldLabel()->getString(), "42");

    tap(Point(240 + 76, 103 + 35));
    EXPECT_TRUE(panel->isClicked());
    stepFrames(int(1.7f * 60));
    // The old scene's pointer is only compared here, never followed, since the scene may already
    // have been freed after the switch.
    EXPECT_NE(Director::getInstance()->getRunningScene(), battle) << "back to the main menu";
}

TEST_F(HudInBattleTest, TheExitButtonHandsTheHeroBackAndLeavesTheBattle)
{
    LayerGameVorlakField* field = enterField();
    Scene* battle = Director::getInstance()->getRunningScene();
    stepFrames(int(8.5f * 60));
    ASSERT_NE(field->peekPlayer(), nullptr);
    VorlakUIManager* ui = hud();
    press(ui->getMenu()->getPauseItem());
    ASSERT_TRUE(ui->getMenu()->getExitItem()->isVisible());
    press(ui->getMenu()->getExitItem());
    // Read before any frame is stepped: the hero goes back during the press itself, while the
    // scene change that may take the field layer away comes with the later frames.
    EXPECT_EQ(field->peekPlayer(), nullptr) << "the hero is handed back";
    stepFrames(int(1.0f * 60));
    EXPECT_NE(Director::getInstance()->getRunningScene(), battle) << "back to the main menu";
}

TEST_F(HudInBattleTest, FiveDifferentCardsFlyingIntoTheSlotsStartFever)
{
    enterField();
    stepFrames(int(8.5f * 60));
    ASSERT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PLAYING);
    std::vector<int> kinds;
    for (int seed = 0; kinds.size() < 5 && seed < 500; ++seed) {
        Random::seedGlobal = seed;
        const int k = Random::randGlobal(100) % 5;
        if (std::find(kinds.begin(), kinds.end(), k) != kinds.end()) continue;
        auto* card = dynamic_cast<VorlakItemCard*>(
            GameVorlakSystem::itemSpawnManager->spawnItem(10030, Point(400 + 20 * float(kinds.size()), 200), true));
        ASSERT_NE(card, nullptr);
        // The seed is set again after the spawn, so that neither the prediction nor any number
        // drawn while spawning can shift the slot. The card therefore lands where k says, and five
        // different values of k fill the five slots.
        Random::seedGlobal = seed;
        hud()->getDynamic()->addBonudCard(card);
        EXPECT_EQ(card->getCardIDX(), k);
        kinds.push_back(k);
    }
    ASSERT_EQ(kinds.size(), 5u);
    EXPECT_FALSE(GameVorlakSystem::director->isStoping(STOP_FEVER_INTRO));
    // The cards were launched with no frame between them, so 66 frames carry the whole set past
    // its one-second flight. The full collector then starts fever, which empties the slots and
    // stops the battle for the intro.
    stepFrames(int(1.1f * 60));
    EXPECT_EQ(hud()->getDynamic()->getFeverCollector()->cardCount(), 0);
    EXPECT_TRUE(GameVorlakSystem::director->isStoping(STOP_FEVER_INTRO)) << "the fever intro holds the battle";
}

} // namespace
