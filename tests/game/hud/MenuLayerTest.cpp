/*
 * Presses the battle menu's buttons with real touches and watches what follows in the director's
 * state, the dimming of the UI layer and the control pad. Two things can keep the menu from
 * acting: a screen that turns it off itself and the shop's hold on the director. The HUD's update
 * turns the second into a disabled menu, so several tests step the HUD by hand between taking or
 * dropping the hold and looking at the menu. Every test begins with the game playing and the pause
 * button shown.
 */
#include "BattleHudFixture.h"
#include "WorldPoint.h"

#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "core/GameVorlakDirector.h"

#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"

using namespace engine;

namespace {

class MenuLayerTest : public BattleHudFixture {
protected:
    // The base fixture comes first because it provides the HUD that the menu is taken from. The
    // director joins the scene so that stepping frames ticks it, which the shop tests rely on.
    // Showing the menu and resuming come last: tests that expect a press to do nothing compare
    // against the playing state.
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        menu = hud->getMenu();
        scene()->addChild(GameVorlakSystem::director);
        openHud();
        menu->menuVisible(true);
        GameVorlakSystem::director->resumeGame();
        hud->resume();
    }
    void TearDown() override
    {
        GameVorlakSystem::director->removeFromParentAndCleanup(true);
        BattleHudFixture::TearDown();
    }
    // Taps the item's place on screen whether or not the item is visible, so a test can aim at a
    // hidden button.
    static void press(MenuItemImage* item) { tap(worldPointOf(item)); }
    GameVorlakDirector* director() const { return GameVorlakSystem::director; }
    VorlakUI_MenuLayer* menu = nullptr;
};

TEST_F(MenuLayerTest, ItemsSitWhereTheyShould)
{
    EXPECT_EQ(menu->getPauseItem()->getTag(), VorlakUI_MenuLayer::TAG_PAUSE);
    EXPECT_EQ(menu->getPlayItem()->getTag(), VorlakUI_MenuLayer::TAG_PLAY);
    EXPECT_EQ(menu->getExitItem()->getTag(), VorlakUI_MenuLayer::TAG_EXIT);
    // Positions count from the lower left corner, so on a 640 high design the button sits at y =
    // 601, 39 below the top edge.
    EXPECT_EQ(menu->getPauseItem()->getPosition(), Point(winWidth() - 29, 640 - 39));
    // The x is cut to a whole pixel: a width of 1137 gives 568.5 + 8 = 576.5 and the item stands
    // at 576.
    EXPECT_EQ(menu->getPlayItem()->getPosition(), Point(float(int(winWidth() / 2 + 8)), 380));
    EXPECT_EQ(menu->getExitItem()->getPosition(), Point(float(int(winWidth() / 2 + 8)), 302));
    EXPECT_EQ(menu->getOptionMenu()->getPosition(), Point(0, 0));
}

TEST_F(MenuLayerTest, ThePauseButtonDimsTheFieldAndPausesAndPlayResumes)
{
    ASSERT_TRUE(menu->getPauseItem()->isVisible());
    press(menu->getPauseItem());
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), VorlakUI_MenuLayer::kPausedOpacity);
    EXPECT_EQ(director()->getState(), GAME_STATE_PAUSED);
    EXPECT_FALSE(director()->isTicking());
    EXPECT_FALSE(menu->getPauseItem()->isVisible());
    EXPECT_TRUE(menu->getPlayItem()->isVisible());
    EXPECT_TRUE(menu->getExitItem()->isVisible());
    EXPECT_TRUE(hud->getControl()->isStopped()) << "the pad ignores touches while paused";

    press(menu->getPauseItem());
    EXPECT_EQ(director()->getState(), GAME_STATE_PAUSED) << "a hidden pause button is not pressed again";
    // Play has to undo all that pause did: the dimming, the stopped ticks, the swapped buttons and
    // the stopped pad.
    press(menu->getPlayItem());
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), 0);
    EXPECT_EQ(director()->getState(), GAME_STATE_PLAYING);
    EXPECT_TRUE(director()->isTicking());
    EXPECT_TRUE(menu->getPauseItem()->isVisible());
    EXPECT_FALSE(menu->getPlayItem()->isVisible());
    EXPECT_FALSE(menu->getExitItem()->isVisible());
    EXPECT_FALSE(hud->getControl()->isStopped());
}

TEST_F(MenuLayerTest, HiddenItemsCannotBePressed)
{
    menu->menuVisible(false);
    press(menu->getPauseItem());
    EXPECT_EQ(director()->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), 0);
}

TEST_F(MenuLayerTest, WhileAScreenTurnsTheMenuOffNoPressReachesIt)
{
    menu->setMenuEnabled(false);
    EXPECT_FALSE(menu->isMenuEnabled());
    press(menu->getPauseItem());
    EXPECT_EQ(director()->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), 0);
    EXPECT_FALSE(menu->getOptionMenu()->isTracking()) << "the touch was left to the screen above";
    menu->setMenuEnabled(true);
    press(menu->getPauseItem());
    EXPECT_EQ(director()->getState(), GAME_STATE_PAUSED);
}

TEST_F(MenuLayerTest, TheShopsHoldAloneAlsoKeepsTheMenuFromActing)
{
    ASSERT_TRUE(director()->stopRequest(STOP_PLAY_SHOP));
    // The menu is still enabled at this point, as no HUD update has seen the hold yet. The press
    // reaches it and must be refused because of the hold itself.
    press(menu->getPauseItem());
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), 0) << "before any HUD frame the press is refused";
    EXPECT_TRUE(director()->isStoping(STOP_PLAY_SHOP));

    // From this update on the menu is disabled, so it should no longer take touches at all, a
    // stronger rule than refusing the press.
    hud->update(1.0f / 60);  // the shop's tick steps the HUD
    EXPECT_FALSE(menu->isMenuEnabled());
    // Begin and end are sent apart because tracking can be told only while the finger is down. The
    // end follows under the same id, so the later press starts with no open touch.
    touchBegin(5, menu->getPauseItem()->getPosition());
    EXPECT_FALSE(menu->getOptionMenu()->isTracking()) << "the touch is left to the shop";
    touchEnd(5, menu->getPauseItem()->getPosition());

    director()->stopDelete(STOP_PLAY_SHOP);
    hud->update(1.0f / 60);
    EXPECT_TRUE(menu->isMenuEnabled());
    press(menu->getPauseItem());
    EXPECT_EQ(director()->getState(), GAME_STATE_PAUSED);
}

TEST_F(MenuLayerTest, WhileTheShopIsOpenTheMenuTakesNoTouchAndComesBackWhenItCloses)
{
    // The shop is opened through the director here, and the HUD gets its update from the shop's
    // own tick instead of a direct call.
    director()->showPlayShop();
    stepFrames(1);  // the shop's tick
    EXPECT_FALSE(menu->isMenuEnabled());
    EXPECT_TRUE(menu->getPauseItem()->isVisible()) << "still shown under the shop";
    press(menu->getPauseItem());
    EXPECT_EQ(hud->getLayerUI()->getOpacity(), 0);
    director()->closePlayShop();
    stepFrames(1);  // the battle's tick
    EXPECT_TRUE(menu->isMenuEnabled());
    EXPECT_EQ(director()->getState(), GAME_STATE_PLAYING);
}

TEST_F(MenuLayerTest, AScreenThatTurnedTheMenuOffKeepsItOffAfterTheShopsHold)
{
    // Two separate reasons to be off overlap. When the hold goes, the HUD's update must take back
    // only its own, or the menu would come alive under the screen that had turned it off. It works
    // again once that screen turns it on.
    menu->setMenuEnabled(false);
    director()->stopRequest(STOP_PLAY_SHOP);
    hud->update(1.0f / 60);
    director()->stopDelete(STOP_PLAY_SHOP);
    hud->update(1.0f / 60);
    EXPECT_FALSE(menu->isMenuEnabled());
    menu->setMenuEnabled(true);
    EXPECT_TRUE(menu->isMenuEnabled());
}

TEST_F(MenuLayerTest, EndOfGameShowsPlayAndExit)
{
    // The end of the game gives the same buttons as a pause, with the pad stopped.
    hud->endGame();
    EXPECT_FALSE(menu->getPauseItem()->isVisible());
    EXPECT_TRUE(menu->getPlayItem()->isVisible());
    EXPECT_TRUE(menu->getExitItem()->isVisible());
    EXPECT_TRUE(hud->getControl()->isStopped());
    // The first flag goes with the play button and the second with the exit button, so this call
    // leaves exit alone.
    menu->showOptionMenu(false, true);
    EXPECT_FALSE(menu->getPlayItem()->isVisible());
    EXPECT_TRUE(menu->getExitItem()->isVisible());
}

} // namespace
