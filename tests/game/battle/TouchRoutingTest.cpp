/*
 * Drives the battle's on-screen controls through the engine's touch dispatcher and checks what
 * reaches the hero: facing, jumps, dashes and skill points. Each test begins with startAs, which
 * enters the field with a chosen hero type and sets the skill points to 100. Touches are aimed at
 * the centres of the control sprites, so the tests follow the layout. The gap between two presses
 * comes from advancing pressSeconds and not from running frames.
 */
#include "BattleFixture.h"
#include "WorldPoint.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int SP = 2;  // the hero's skill-point stat

class TouchRoutingTest : public BattleFixture {
protected:
    LayerGameVorlakField* field = nullptr;
    VorlakPlayer* hero = nullptr;
    VorlakUI_ControlLayer* controls = nullptr;
    int nextId = 1;

    // The hero type goes into the profile before the field is entered. A failed ASSERT here leaves
    // only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE; without that a test would
    // go on with a null hero or closed controls.
    void startAs(int heroType)
    {
        CharacterData::sharedCharacterData()->selectedCharacter = heroType;
        field = enterField();
        playUntilBattleRuns();
        hero = field->peekPlayer();
        controls = GameVorlakSystem::vorlakUi->getControl();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(controls->isUIOpened());
        ASSERT_FALSE(controls->isStopped());
        hero->setStats(SP, 100);
    }
    Point centre(Sprite* s) const
    {
        return worldPointOf(s);
    }
    void tap(const Point& p)
    {
        TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
        // A fresh id for each tap keeps one touch from being taken for the continuation of
        // another.
        const int id = nextId++;
        d->touchesBegan({{id, p}});
        d->touchesEnded({{id, p}});
    }
    Point leftPad() const { return centre(controls->getLeftPadDefault()); }
    Point rightPad() const { return centre(controls->getRightPadDefault()); }
    Point actionButton() const { return centre(controls->getActionDefault()); }
    Point skillButton() const { return centre(controls->getSkillDefault()); }
};

TEST_F(TouchRoutingTest, PadTurnsAndDoubleTapsDash)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    // afterSeconds is the gap since the previous tap. The fourth tap comes 0.5 s after the third
    // and does not dash, yet it still opens a new pair: the fifth follows it by 0.25 s and dashes.
    // Skill points go 100, 95, 95, 95, 90.
    struct Step {
        const char* what;
        bool left;
        double afterSeconds;
        bool facesLeft;
        bool dashes;
    } steps[] = {
        {"left turns the hero", true, 1.0, true, false},
        {"left again within 0.3 s dashes", true, 0.2, true, true},
        {"right turns back", false, 1.0, false, false},
        {"right again after 0.5 s does not dash", false, 0.5, false, false},
        {"right again within 0.3 s dashes", false, 0.25, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        pressSeconds += s.afterSeconds;
        const int spBefore = hero->getStat(SP);
        tap(s.left ? leftPad() : rightPad());
        EXPECT_EQ(hero->isFlipX(), s.facesLeft);
        // A dash asked for costs its 5 points whether or not the hero may dash now.
        EXPECT_EQ(hero->getStat(SP), s.dashes ? spBefore - 5 : spBefore);
    }
}

TEST_F(TouchRoutingTest, TheMidolOnlyTurns)
{
    ASSERT_NO_FATAL_FAILURE(startAs(1));
    const int sp = hero->getStat(SP);
    // Two taps on each side, 0.1 s apart, would make hero type 0 dash twice. Here the points stay
    // put and only the last side tapped shows.
    for (int i = 0; i < 4; ++i) {
        pressSeconds += 0.1;
        tap(i < 2 ? leftPad() : rightPad());
    }
    EXPECT_FALSE(hero->isFlipX());
    EXPECT_EQ(hero->getStat(SP), sp);
}

TEST_F(TouchRoutingTest, SlidingOntoAPadTurnsButNeverPressesAButton)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    ASSERT_FALSE(hero->isFlipX());
    d->touchesBegan({{7, rightPad()}});
    d->touchesMoved({{7, leftPad()}});
    EXPECT_TRUE(hero->isFlipX());
    // The finger went down on a pad, so reaching the action button by sliding must not count as
    // pressing it.
    d->touchesMoved({{7, actionButton()}});
    EXPECT_FALSE(hero->getJumping());
    d->touchesEnded({{7, actionButton()}});
    // Sliding onto the half the hero already faces changes nothing, however soon.
    pressSeconds += 1.0;
    d->touchesBegan({{8, leftPad()}});
    // Read after the press, so that only the slide is measured. The slide comes 0.1 s after the
    // press, inside the dash window, and still costs nothing.
    const int sp = hero->getStat(SP);
    pressSeconds += 0.1;
    d->touchesMoved({{8, leftPad() + Point(2, 0)}});
    EXPECT_EQ(hero->getStat(SP), sp);
    d->touchesEnded({{8, leftPad()}});
}

TEST_F(TouchRoutingTest, ActionJumps)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    tap(actionButton());
    EXPECT_TRUE(hero->getJumping());
}

TEST_F(TouchRoutingTest, CancelledTouchLetsGoOfTheControls)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    d->touchesBegan({{3, rightPad()}, {4, actionButton()}});
    // The default image is hidden while its control is held, so its visibility tells whether the
    // control was let go.
    EXPECT_FALSE(controls->getRightPadDefault()->isVisible());
    EXPECT_FALSE(controls->getActionDefault()->isVisible());
    d->touchesCancelled({{3, rightPad()}, {4, actionButton()}});
    EXPECT_TRUE(controls->getRightPadDefault()->isVisible());
    EXPECT_TRUE(controls->getActionDefault()->isVisible());
}

TEST_F(TouchRoutingTest, SkillPaysOnlyWhenTheCutInStarts)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    CharacterData::sharedCharacterData()->playshop[1] = 1;
    controls->skillBtnOpen(1);
    GameVorlakDirector* director = GameVorlakSystem::director;

    // The world is already held for a cut-in: the press is refused and costs nothing.
    ASSERT_TRUE(director->stopRequest(10001));
    tap(skillButton());
    EXPECT_EQ(hero->getStat(SP), 100);
    EXPECT_FALSE(field->isCutInRunning());
    // The stop taken by the test has to be given back, or the next press would be refused as well.
    ASSERT_TRUE(director->stopDelete(10001));

    tap(skillButton());
    EXPECT_EQ(hero->getStat(SP), 80);
    EXPECT_TRUE(field->isCutInRunning());
    EXPECT_TRUE(director->isStoping(10001));
    EXPECT_TRUE(field->getSkillEvent());

    // A second press while the skill runs does nothing and costs nothing.
    tap(skillButton());
    EXPECT_EQ(hero->getStat(SP), 80);

    // One second of frames lets the cut-in finish and give up its stop.
    runSeconds(1.0f);
    ASSERT_FALSE(director->isStoping(10001));
    // Cleared by hand because a running skill refuses presses on its own, and the check below
    // would then pass without testing the price.
    field->setSkillEvent(false);
    // One point short of the 20 that the skill costs.
    hero->setStats(SP, 19);
    tap(skillButton());
    EXPECT_EQ(hero->getStat(SP), 19);
    EXPECT_FALSE(field->isCutInRunning());
}

} // namespace
