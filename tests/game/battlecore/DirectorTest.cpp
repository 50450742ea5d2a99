/*
 * Drives the battle director through pauses, stop requests, defeat, slow motion, enemy pause, the
 * countdown and exit, then checks its state and how far the field moved. Progress is read from the
 * hero's step counter, so a test can tell a director that is ticking from a field that is really
 * stepping. Most tests call startBattle first, then act on the director and run frames. The order
 * matters, because running frames can itself change the state.
 */
#include "BattleCoreFixture.h"

#include "menus/SceneMainMenu.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace battlecore {
namespace {

class DirectorTest : public BattleCoreFixture {
protected:
    /// Battle frames that actually stepped the field (the hero's steps).
    int steppedFrames(int frames)
    {
        // Taking the difference leaves out steps from earlier frames. The hero must already exist,
        // so the countdown test spawns one itself.
        const int before = hero->steps;
        stepFrames(frames);
        return hero->steps - before;
    }
};

TEST_F(DirectorTest, StatesAndStopRequestsFollowTheTable)
{
    using Op = std::function<void(GameVorlakDirector&)>;
    // Ticking and steps are separate columns because they can differ: after one of two nested
    // holds is released, the director ticks while the field stands still. The pending column is
    // the number of stop codes still listed at the end.
    struct Case {
        const char* what;
        std::vector<Op> ops;
        int state;
        bool ticking;
        size_t pending;
        bool steps;
    };
    // The shared operations check their own return value, so a row may use a request only while
    // that code is not pending, and a delete only after its request.
    const Op requestA = [](GameVorlakDirector& d) { EXPECT_TRUE(d.stopRequest(STOP_SKILL_CUT_IN)); };
    const Op requestB = [](GameVorlakDirector& d) { EXPECT_TRUE(d.stopRequest(STOP_FEVER_INTRO)); };
    const Op deleteA = [](GameVorlakDirector& d) { EXPECT_TRUE(d.stopDelete(STOP_SKILL_CUT_IN)); };
    const Op deleteB = [](GameVorlakDirector& d) { EXPECT_TRUE(d.stopDelete(STOP_FEVER_INTRO)); };
    const Op fail = [](GameVorlakDirector& d) { d.failedGame(); };
    // Ticks the director directly, so the move from failing to failed happens without running an
    // engine frame.
    const Op tick = [](GameVorlakDirector& d) { d.tick(1.0f / 60); };
    const Case cases[] = {
        {"playing", {}, GAME_STATE_PLAYING, true, 0, true},
        {"pause menu", {[](GameVorlakDirector& d) { d.pauseGame(false); }}, GAME_STATE_PAUSED, false, 0, false},
        {"pause then play", {[](GameVorlakDirector& d) { d.pauseGame(false); }, [](GameVorlakDirector& d) { d.resumeGame(); }},
         GAME_STATE_PLAYING, true, 0, true},
        {"one hold", {requestA}, GAME_STATE_PAUSED, false, 1, false},
        {"second request of a pending code is refused",
         {requestA, [](GameVorlakDirector& d) { EXPECT_FALSE(d.stopRequest(STOP_SKILL_CUT_IN)); }}, GAME_STATE_PAUSED, false, 1, false},
        {"deleting a code not pending is refused", {[](GameVorlakDirector& d) { EXPECT_FALSE(d.stopDelete(STOP_PLAY_SHOP)); }},
         GAME_STATE_PLAYING, true, 0, true},
        {"hold released", {requestA, deleteA}, GAME_STATE_PLAYING, true, 0, true},
        {"nested holds: the first release plays but nothing steps", {requestA, requestB, deleteA}, GAME_STATE_PLAYING, true, 1, false},
        {"nested holds released in any order", {requestA, requestB, deleteA, deleteB}, GAME_STATE_PLAYING, true, 0, true},
        {"hero dies", {fail}, GAME_STATE_FAILING, true, 0, true},
        {"the next tick fails the battle", {fail, tick}, GAME_STATE_FAILED, true, 0, true},
        {"death during a hold survives its release", {requestA, fail, deleteA}, GAME_STATE_FAILING, true, 0, true},
        {"nested holds in the failed state never go back to playing", {fail, tick, requestA, requestB, deleteA, deleteB},
         GAME_STATE_FAILED, true, 0, true},
        {"result panel holds the failed battle", {fail, tick, [](GameVorlakDirector& d) { d.stopRequest(STOP_RESULT_PANEL); }},
         GAME_STATE_FAILED, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows such as the single hold end with a code still pending, and the next one requests
        // the same code and expects success, so each row depends on this call starting from an
        // empty stop list.
        startBattle();
        for (const Op& op : c.ops)
            op(*director);
        // State is read before any frames run, since one frame would turn the failing state into
        // the failed one.
        EXPECT_EQ(director->getState(), c.state);
        EXPECT_EQ(director->isTicking(), c.ticking);
        EXPECT_EQ(director->getStopList().size(), c.pending);
        // The check is for more than zero, not for three: in the row where the hero dies, the
        // first frame only changes the state and the other two step.
        EXPECT_EQ(steppedFrames(3) > 0, c.steps);
    }
}

TEST_F(DirectorTest, AFailedGameEndsExactlyOnceAndKeepsStepping)
{
    startBattle();
    director->failedGame();
    EXPECT_EQ(steppedFrames(1), 0) << "the failing tick only moves to the failed state";
    EXPECT_EQ(director->getState(), GAME_STATE_FAILED);
    EXPECT_EQ(steppedFrames(2), 2);
    EXPECT_EQ(director->getState(), GAME_STATE_FAILED);
}

TEST_F(DirectorTest, PausingAndResumingDoesNotRestartTheStage)
{
    startBattle();
    // The kills give the stage some progress to lose; if resuming started the stage again, the
    // count of 3 would not survive.
    killMonsters(3);
    director->pauseGame(false);
    director->resumeGame();
    EXPECT_EQ(battle->getPhaseKills(), 3);
    EXPECT_EQ(battle->getPhasesLeft(), 4);
}

TEST_F(DirectorTest, SlowMotionStepsEveryStepthTickThenEveryTick)
{
    startBattle();
    // The first argument is the tick interval and the second the number of slowed steps: 3 and 2
    // give steps on ticks 3 and 6, then on each tick from 7 on.
    director->slowFrames(3, 2);
    std::vector<int> stepped;
    for (int i = 0; i < 8; ++i)
        stepped.push_back(steppedFrames(1));
    EXPECT_EQ(stepped, (std::vector<int> {0, 0, 1, 0, 0, 1, 1, 1}));
}

TEST_F(DirectorTest, ResumingClearsThePauseEnemyFlag)
{
    startBattle();
    director->pauseEnemy(true);
    EXPECT_TRUE(director->getPauseEnemy());
    director->pauseGame(false);
    director->resumeGame();
    EXPECT_FALSE(director->getPauseEnemy());
}

TEST_F(DirectorTest, PausedEnemiesStopTheSpawnTimerButNotTheHero)
{
    startBattle();
    director->pauseEnemy(true);
    const size_t spawnsBefore = battle->trace.size();
    EXPECT_EQ(steppedFrames(400), 400);
    EXPECT_EQ(battle->trace.size(), spawnsBefore) << "no spawn pass while enemies are paused";
    director->pauseEnemy(false);
    // Running the same 400 frames with enemies released shows that the span is long enough for a
    // spawn, which gives the unchanged count above its meaning.
    stepFrames(400);
    EXPECT_GT(battle->trace.size(), spawnsBefore);
}

TEST_F(DirectorTest, TheReadyCountdownStepsOnlyTheField)
{
    // The countdown has to be entered without resuming the battle, so the hero and scene start are
    // set up by hand here.
    hero = FakeFieldObject::spawn(0, field);
    director->sceneStart();
    director->readyGame(true);
    const size_t spawnsBefore = battle->trace.size();
    EXPECT_EQ(steppedFrames(300), 300);
    EXPECT_EQ(battle->trace.size(), spawnsBefore);
    director->readyGame(false);
    EXPECT_EQ(steppedFrames(2), 0) << "paused until the countdown resumes the battle";
}

TEST_F(DirectorTest, LeavingTheBattleOpensTheMainMenuAfterTheFade)
{
    startBattle();
    director->exitGame();
    stepFrames(60);
    // The cast gives null for a scene of another type as well as for no running scene, so either
    // one fails the test.
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

} // namespace
} // namespace battlecore
