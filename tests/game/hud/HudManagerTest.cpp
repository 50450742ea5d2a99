/*
 * Checks the HUD manager without a battle: what it builds, how it opens, closes, pauses and
 * resumes, and what it leaves behind when destroyed. The manager creates four parts that draw on
 * one colour layer, which the tests add to the scene themselves. Creating a manager also registers
 * its dynamic part as the listener for the hero's gauges, a static link that must end with the HUD
 * but must not be cut by an older one. The last fixture counts live engine objects around a
 * complete HUD lifetime.
 */
#include "HudFixture.h"

#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/hud/VorlakUI_StaticLayer.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataPlayer.h"

#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class HudManagerTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        hud = VorlakUIManager::create();
        scene()->addChild(hud->getLayerUI(), 1);
    }
    // Expects hud to hold a manager, so a test that drops its HUD must put another in its place
    // before it ends. The layer leaves the scene before the manager is released.
    void TearDown() override
    {
        hud->getLayerUI()->removeFromParentAndCleanup(true);
        hud.reset();
        HudFixture::TearDown();
    }
    RefPtr<VorlakUIManager> hud;
};

TEST_F(HudManagerTest, BuildsClosedAboveTheScreenWithEveryLayerOnTheOneColourLayer)
{
    LayerColor* ui = hud->getLayerUI();
    EXPECT_EQ(ui->getPosition(), Point(0, DeviceConfig::relativePixel(300)));
    EXPECT_EQ(ui->getOpacity(), 0);
    EXPECT_EQ(ui->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(ui->getContentSize().width, winWidth());
    // The list names the base type because the getters return four different pointer types, from
    // which none could be deduced.
    for (VorlakUI_LayerBase* l : std::initializer_list<VorlakUI_LayerBase*>{
             hud->getControl(), hud->getMenu(), hud->getStatic(), hud->getDynamic()})
        EXPECT_EQ(l->getLayer(), ui);
    EXPECT_FALSE(hud->getDynamic()->getCombo()->isVisible());
    EXPECT_FALSE(hud->getControl()->isUIOpened());
    EXPECT_TRUE(hud->getControl()->isStopped());
    EXPECT_EQ(VorlakGameDataPlayer::getGaugeListener(), hud->getDynamic()) << "the gauges follow the hero";

    // Arrival order on the one layer: controls, then the frame, then the gauges.
    const auto& kids = ui->getChildren();
    // Siblings of equal z-order are drawn in the order they were added, so a lower index means
    // further back: the gauges must come after the frame to be seen on top of it.
    auto indexOf = [&kids](const Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(indexOf(hud->getControl()->getActionDefault()), indexOf(hud->getStatic()->getGaugeBack()));
    EXPECT_LT(indexOf(hud->getStatic()->getGaugeBack()), indexOf(hud->getDynamic()->getHpProgressbar()));
    EXPECT_EQ(hud->getStatic()->getPortrait()->getZOrder(), 3);
    EXPECT_EQ(hud->getMenu()->getOptionMenu()->getZOrder(), 10);
}

TEST_F(HudManagerTest, OpeningSlidesInAndOnlyThenShowsTheComboAndOpensTheControls)
{
    hud->openLayer(true);
    // The slide lasts 0.3 s, or 18 frames. framesFor gives 19, so 16 have run here and the layer
    // is still above its place; three more finish the slide, and only its end opens the controls.
    stepFrames(framesFor(0.3f) - 3);
    EXPECT_GT(hud->getLayerUI()->getPositionY(), 0);
    EXPECT_FALSE(hud->getControl()->isUIOpened());
    EXPECT_FALSE(hud->getDynamic()->getCombo()->isVisible());
    stepFrames(3);
    EXPECT_EQ(hud->getLayerUI()->getPosition(), Point(0, 0));
    EXPECT_TRUE(hud->getControl()->isUIOpened());
    EXPECT_TRUE(hud->getDynamic()->getCombo()->isVisible());
    EXPECT_TRUE(hud->getControl()->getActionDefault()->isVisible());

    hud->openLayer(false);
    stepFrames(framesFor(0.3f));
    EXPECT_EQ(hud->getLayerUI()->getPosition(), Point(0, DeviceConfig::relativePixel(300)));
    EXPECT_FALSE(hud->getDynamic()->getCombo()->isVisible());
}

TEST_F(HudManagerTest, ShowComboActsOnlyOnZeroAndOne)
{
    // Other values are tried in both states: 2 and null while the combo is hidden, 7 while it is
    // shown. Neither may change it; 0 shows the combo and opens the controls, 1 hides the combo.
    hud->showCombo(Integer::create(2));
    hud->showCombo(nullptr);
    EXPECT_FALSE(hud->getDynamic()->getCombo()->isVisible());
    EXPECT_FALSE(hud->getControl()->isUIOpened());
    hud->showCombo(Integer::create(0));
    EXPECT_TRUE(hud->getDynamic()->getCombo()->isVisible());
    EXPECT_TRUE(hud->getControl()->isUIOpened());
    hud->showCombo(Integer::create(7));
    EXPECT_TRUE(hud->getDynamic()->getCombo()->isVisible());
    hud->showCombo(Integer::create(1));
    EXPECT_FALSE(hud->getDynamic()->getCombo()->isVisible());
}

TEST_F(HudManagerTest, PauseThenResumeLeavesThePauseButtonAndARunningPad)
{
    VorlakUI_MenuLayer* menu = hud->getMenu();
    hud->pause();
    EXPECT_FALSE(menu->getPauseItem()->isVisible());
    EXPECT_TRUE(menu->getPlayItem()->isVisible());
    EXPECT_TRUE(menu->getExitItem()->isVisible());
    EXPECT_TRUE(hud->getControl()->isStopped());
    hud->resume();
    EXPECT_TRUE(menu->getPauseItem()->isVisible());
    EXPECT_FALSE(menu->getPlayItem()->isVisible());
    EXPECT_FALSE(menu->getExitItem()->isVisible());
    EXPECT_FALSE(hud->getControl()->isStopped());
}

TEST_F(HudManagerTest, PausingFreezesTheComboWidget)
{
    PlayerCombo* combo = hud->getDynamic()->getCombo();
    // A combo of 20 sets the text's scale moving, which gives the pause something to freeze: the
    // scale must hold for 20 frames and move again after the resume.
    combo->setCombo(20);
    stepFrames(2);
    hud->pause();
    const float scale = combo->getComboTextOn()->getScale();
    stepFrames(20);
    EXPECT_FLOAT_EQ(combo->getComboTextOn()->getScale(), scale);
    hud->resume();
    stepFrames(5);
    EXPECT_NE(combo->getComboTextOn()->getScale(), scale);
}

TEST_F(HudManagerTest, DestroyedItTakesItsNodesOffTheLayerAndStopsBeingTheGaugeListener)
{
    // This extra reference keeps the colour layer alive after its manager has gone, so its
    // children can still be counted.
    RefPtr<LayerColor> ui = hud->getLayerUI();
    // Set by hand because this fixture runs no battle; it lets the test see that the manager's end
    // also clears the system's pointer.
    GameVorlakSystem::vorlakUi = hud.get();
    ui->removeFromParentAndCleanup(true);
    hud.reset();
    stepFrames(1);  // the autorelease pool lets go of the new manager
    EXPECT_EQ(VorlakGameDataPlayer::getGaugeListener(), nullptr);
    EXPECT_EQ(GameVorlakSystem::vorlakUi, nullptr) << "nobody reaches a HUD that has gone";
    EXPECT_EQ(ui->getChildrenCount(), 0u);
    hud = VorlakUIManager::create();
    scene()->addChild(hud->getLayerUI(), 1);
}

TEST_F(HudManagerTest, AnOlderHudGoingDoesNotUnregisterTheNewerOne)
{
    RefPtr<VorlakUIManager> newer = VorlakUIManager::create();
    EXPECT_EQ(VorlakGameDataPlayer::getGaugeListener(), newer->getDynamic());
    // The older layer is taken off the scene here because hud is about to name the newer manager,
    // and TearDown removes only the layer that hud holds at the end.
    hud->getLayerUI()->removeFromParentAndCleanup(true);
    hud = newer;
    scene()->addChild(hud->getLayerUI(), 1);
    EXPECT_EQ(VorlakGameDataPlayer::getGaugeListener(), hud->getDynamic());
}

TEST_F(HudManagerTest, StaticFrameShowsTheSelectedHerosPortrait)
{
    for (int hero : {0, 1, 2}) {
        // The hero is chosen before the manager is created, as the portrait is picked while the
        // frame is built. Files count from 1, so hero 0 shows portrait_1. Loading the same path
        // gives the same cached texture, which is why comparing pointers is enough.
        profile()->selectedCharacter = hero;
        RefPtr<VorlakUIManager> other = VorlakUIManager::create();
        const std::string expected = "ui/portrait_" + std::to_string(hero + 1) + ".png";
        Sprite* reference = Sprite::create(expected);
        EXPECT_EQ(other->getStatic()->getPortrait()->getTexture(), reference->getTexture()) << hero;
        EXPECT_EQ(other->getStatic()->getCoinIcon()->getPosition(), Point(winWidth() - 104, 602));
    }
}

} // namespace

namespace {

// Stands apart from HudManagerTest because that fixture keeps a HUD of its own alive, while here
// the only one should be the one under test.
class HudLifetimeTest : public HudFixture {
protected:
    // Starts many effects at once and tears the HUD down in the middle of them: 10 frames are
    // fewer than the 18 of the slide, and the pause leaves the actions suspended. The two frames
    // after the release let the autorelease pool drain before objects are counted.
    void playOneHud()
    {
        RefPtr<VorlakUIManager> ui = VorlakUIManager::create();
        scene()->addChild(ui->getLayerUI(), 1);
        ui->openLayer(true);
        ui->getDynamic()->setRamains(1, 3);
        ui->getDynamic()->bossAlert();
        ui->getDynamic()->showStrike(2);
        ui->getDynamic()->showMidolCasting(Point(100, 100), true);
        ui->getDynamic()->addBuf(0);
        ui->getDynamic()->getCombo()->setCombo(20);
        ui->getControl()->setSkillLv(2);
        stepFrames(10);  // the slide, the warning and the banner are still running
        ui->pause();
        ui->getLayerUI()->removeFromParentAndCleanup(true);
        ui.reset();
        stepFrames(2);
    }
};

TEST_F(HudLifetimeTest, AHudTornDownMidActionLeavesNoEngineObjectBehind)
{
    // Without this first round, textures and fonts loaded once and kept in the caches would be
    // counted as leaks; after it, a second round must bring the count back to the same number.
    playOneHud();  // fills the texture and font caches
    const long before = Ref::liveCount();
    playOneHud();
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
