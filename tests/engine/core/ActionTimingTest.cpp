/*
 * Pins down when actions advance, finish and call back, and what values they leave on a node. Most
 * tests put a node on stage, run actions on it and step frames of 1/60 s; the first step of an
 * action shows progress 0, so a one-second action needs 61 steps. Tests of pure curves skip the
 * frames and call startWithTarget() and update() directly with chosen progress values. Tests that
 * record into local variables hand the actions plain pointers or references, so those locals must
 * outlive the actions.
 */
#include "CoreFixture.h"

#include "engine/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Lets a test look up its action without keeping a pointer; a null result from getActionByTag then
// means the action has finished or was stopped.
constexpr int kTag = 7;

class ActionTimingTest : public CoreFixture {
protected:
    /// Counts calls of a plain callback.
    CallFunc* counter(int* calls) { return CallFunc::create([calls] { ++*calls; }); }
};

/// Game-side interval action: records every progress value it is given.
class ProgressLog : public ActionInterval {
public:
    // The log is borrowed, not owned, and must live as long as the action or a clone of it can
    // still be updated.
    static ProgressLog* create(float duration, std::vector<float>* log)
    {
        auto* a = new ProgressLog();
        a->initWithDuration(duration);
        a->log_ = log;
        a->autorelease();
        return a;
    }
    // A clone writes to the same log as its source, so running both would mix their values.
    ProgressLog* clone() const override { return create(duration_, log_); }
    void update(float t) override { log_->push_back(t); }

private:
    std::vector<float>* log_ = nullptr;
};

// Expected opacities at progress 0, one half and 1. The middle value is compared with a tolerance
// of 1, since half of 255 is 127.5 and may round either way.
struct FadeCase {
    const char* name;
    std::function<ActionInterval*()> make;
    uint8_t startOpacity;
    uint8_t first;  // after the first step
    uint8_t mid;    // half way
    uint8_t last;
};

// One step shows the start, 30 more reach half a second and the last 30 complete it. Starting at
// opacity 100 separates the fades with fixed ends from FadeTo, whose middle is (100 + 200) / 2 =
// 150.
TEST_F(ActionTimingTest, FadesCoverTheirRanges)
{
    const std::vector<FadeCase> cases = {
        {"fade in ignores the current opacity", [] { return FadeIn::create(1.0f); }, 100, 0, 128, 255},
        {"fade out ignores the current opacity", [] { return FadeOut::create(1.0f); }, 100, 255, 128, 0},
        {"fade to starts from the current opacity", [] { return FadeTo::create(1.0f, 200); }, 100, 100, 150, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setOpacity(c.startOpacity);
        n->runAction(c.make())->setTag(kTag);
        step();
        EXPECT_EQ(n->getOpacity(), c.first);
        step(30);
        EXPECT_NEAR(n->getOpacity(), c.mid, 1);
        step(30);
        EXPECT_EQ(n->getOpacity(), c.last);
        // A finished action must be gone in the very frame that shows its last value.
        EXPECT_EQ(n->getActionByTag(kTag), nullptr);
    }
}

TEST_F(ActionTimingTest, OneSecondActionShowsItsStartThenEndsOnFrame61)
{
    std::vector<float> progress;
    Node* n = addNode();
    n->runAction(ProgressLog::create(1.0f, &progress))->setTag(kTag);
    // Sixty steps cover 59/60 s, because the first adds no time. The last value is therefore still
    // below 1 and the action is still running.
    step(60);
    ASSERT_EQ(progress.size(), 60u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_NE(n->getActionByTag(kTag), nullptr);
    step();
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(n->getActionByTag(kTag), nullptr);
    // One more frame proves that the final value is delivered once and nothing follows it.
    step();
    EXPECT_EQ(progress.size(), 61u);
}

// Time left over when one part ends must go to the next, or long frames would stretch the whole
// sequence. At 0.6 s the first move is complete at x = 100, and the remaining 0.1 s of the
// second's 0.5 s gives y = 20.
TEST_F(ActionTimingTest, SequenceSplitsTimeAtBoundariesAndCarriesTheRest)
{
    Node* n = addNode();
    int calls = 0;
    n->runAction(Sequence::create(MoveBy::create(0.5f, Point(100, 0)), counter(&calls), MoveBy::create(0.5f, Point(0, 100)),
                                  nullptr));
    // Steps of 0.2 s: the frame at 0.6 s finishes the first move and gives 0.1 s to the second.
    const std::vector<Point> expected = {{0, 0}, {40, 0}, {80, 0}, {100, 20}, {100, 60}, {100, 100}};
    const std::vector<int> expectedCalls = {0, 0, 0, 1, 1, 1};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Calls the main loop directly to choose a coarse frame time. The first call shows time 0,
        // so entry i is the state at 0.2 * i seconds.
        director()->mainLoop(0.2f);
        EXPECT_NEAR(n->getPositionX(), expected[i].x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), expected[i].y, 1e-3);
        EXPECT_EQ(calls, expectedCalls[i]);
    }
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, InstantBetweenIntervalsFiresInTheFrameItsTimeIsReachedOnce)
{
    Node* n = addNode();
    std::vector<int> frames;
    // Declared outside the loop because the callbacks capture it by reference and read the number
    // of the frame in which they fire.
    int frame = 0;
    n->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { frames.push_back(frame); }),
                                  DelayTime::create(0.25f), CallFunc::create([&] { frames.push_back(frame); }), nullptr));
    for (frame = 1; frame <= 60; ++frame) step();
    // A delay of 0.25 s is 15 frames; with the first frame at time 0 it is reached on frame 16,
    // and the second delay on frame 31.
    EXPECT_EQ(frames, (std::vector<int>{16, 31}));
}

TEST_F(ActionTimingTest, RepeatForeverFiresItsInstantsOncePerCycle)
{
    Node* n = addNode();
    std::vector<int> atStart, atEnd;
    int frame = 0;
    n->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { atStart.push_back(frame); }), DelayTime::create(0.25f),
                         CallFunc::create([&] { atEnd.push_back(frame); }), nullptr)));
    for (frame = 1; frame <= 61; ++frame) step();
    EXPECT_EQ(atEnd, (std::vector<int>{16, 31, 46, 61}));
    // The end of one cycle and the start of the next share a frame: 16 is in both lists. Losing a
    // frame at each turn would give 17, 33 and so on.
    EXPECT_EQ(atStart, (std::vector<int>{1, 16, 31, 46, 61}));

    // A moving cycle keeps its rhythm: four cycles of 15 frames land exactly.
    Node* m = addNode();
    m->runAction(RepeatForever::create(MoveBy::create(0.25f, Point(10, 0))));
    // The 60 frames after the first make 1 s, four cycles of 0.25 s, each moving 10 further from
    // where the last one ended.
    step(61);
    EXPECT_NEAR(m->getPositionX(), 40, 1e-3);
}

TEST_F(ActionTimingTest, RepeatRunsExactlyNTimes)
{
    Node* n = addNode();
    int calls = 0;
    n->runAction(Repeat::create(Sequence::create(counter(&calls), DelayTime::create(0.1f), nullptr), 3));
    n->runAction(Repeat::create(MoveBy::create(0.1f, Point(10, 0)), 3));
    // Three rounds of 0.1 s are over after about 19 frames; the long run shows that no extra round
    // follows.
    step(120);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    int instantCalls = 0;
    // An instant takes no time, so all four rounds fit into a single step instead of taking one
    // frame each.
    n->runAction(Repeat::create(counter(&instantCalls), 4));
    step();
    EXPECT_EQ(instantCalls, 4);
}

TEST_F(ActionTimingTest, ZeroLengthActionsCompleteOnTheirFirstStep)
{
    Node* n = addNode();
    int calls = 0;
    n->runAction(MoveTo::create(0, Point(5, 6)));
    n->runAction(ScaleTo::create(0, 2, 3));
    // Zero-length parts must not divide by their duration or wait for a further frame: both
    // counters here fire in the one step, and the spawn's makes three.
    n->runAction(Sequence::create(RotateBy::create(0, 90), counter(&calls), DelayTime::create(0), counter(&calls), nullptr));
    n->runAction(Spawn::create(FadeTo::create(0, 10), counter(&calls), nullptr));
    step();
    EXPECT_EQ(n->getPosition(), Point(5, 6));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    EXPECT_EQ(n->getOpacity(), 10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestPart)
{
    Node* n = addNode();
    int calls = 0;
    n->runAction(Spawn::create(MoveBy::create(0.5f, Point(30, 0)), RotateBy::create(1.0f, 60), counter(&calls), nullptr))
        ->setTag(kTag);
    // Half a second has passed: the move is complete at 30 while the rotation is half way to 60.
    // The finished part must then hold its end value until the longer one is done.
    step(31);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
    step(30);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_FLOAT_EQ(n->getRotation(), 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getActionByTag(kTag), nullptr);
}

TEST_F(ActionTimingTest, StoppingCompletesNothingAndFiresNoCallback)
{
    // stopsAll marks the ways that end every action on the node. These cases get a second,
    // untagged action, which stopping by tag or pointer would leave running.
    struct StopCase {
        const char* name;
        bool stopsAll;
        std::function<void(Node*)> stop;
    };
    const std::vector<StopCase> stops = {
        {"stopActionByTag", false, [](Node* n) { n->stopActionByTag(kTag); }},
        {"stopAction", false, [](Node* n) { n->stopAction(n->getActionByTag(kTag)); }},
        {"stopAllActions", true, [](Node* n) { n->stopAllActions(); }},
        {"cleanup", true, [](Node* n) { n->removeFromParentAndCleanup(true); }},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        RefPtr<Node> keep(n);  // cleanup takes the node off stage
        int calls = 0;
        n->runAction(Sequence::create(MoveBy::create(0.5f, Point(60, 0)), counter(&calls), nullptr))->setTag(kTag);
        if (c.stopsAll)
            n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), counter(&calls), nullptr)));
        // Four steps cover 3/60 = 0.05 s, a tenth of the move, so x is 6. The 0.1 s delay of the
        // second action has not run out either, so no callback has fired before the stop.
        step(4);
        c.stop(n);
        EXPECT_EQ(n->getActionByTag(kTag), nullptr);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        // Long enough for both actions to have finished had they survived. The unchanged x shows
        // that stopping neither completes the move nor puts the node back.
        step(60);
        EXPECT_EQ(calls, 0);
        EXPECT_NEAR(n->getPositionX(), 6, 1e-3);
    }
}

// An action added while the manager is walking the node's actions must wait for the next frame,
// yet actions that were already there still run in this one. Its first value is then 0, like that
// of an action started between frames.
TEST_F(ActionTimingTest, ActionStartedDuringTheActionStepFirstStepsNextFrame)
{
    Node* n = addNode();
    std::vector<float> progress;
    std::vector<std::string> order;
    n->runAction(CallFunc::create([&] {
        order.push_back("first");
        n->runAction(ProgressLog::create(0.1f, &progress));
    }));
    n->runAction(CallFunc::create([&] { order.push_back("second"); }));
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(progress.empty());
    step();
    EXPECT_EQ(progress, (std::vector<float>{0.0f}));
}

// Angles in degrees; half is the expected rotation at progress 0.5, and it may lie outside 0 to
// 360 because the turn goes on from the start angle.
struct TurnCase {
    float from, to, half;
};

// The start is first reduced to less than one full turn, then the difference to at most half a
// turn. From 350 to 10 the node turns by +20, passing 360; from 0 to 270 it turns by -90, passing
// -45; from 720 to 90 it starts at 0 and passes 45.
TEST_F(ActionTimingTest, RotateToTurnsTheShortWay)
{
    const std::vector<TurnCase> cases = {{350, 10, 360},  {10, 350, 0},    {0, 270, -45},   {720, 90, 45},
                                         {-90, 90, 0},    {-350, 350, -360}, {350, -350, 360}, {-10, 710, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        RefPtr<Node> n(Node::create());
        n->setRotation(c.from);
        RefPtr<RotateTo> a(RotateTo::create(1, c.to));
        // The node is not on stage, so nothing else advances the action; startWithTarget() has to
        // come first, as it reads the start angle.
        a->startWithTarget(n.get());
        a->update(0.5f);
        // Either direction is as short for a half turn; the others must take the short way.
        if (std::abs(std::fmod(c.to - c.from, 360.0f)) == 180)
            EXPECT_NEAR(std::abs(n->getRotation() - std::fmod(c.from, 360.0f)), 90, 1e-3);
        else
            EXPECT_NEAR(n->getRotation(), c.half, 1e-3);
        a->update(1);
        // Ends are compared modulo a full turn. Adding 720 first keeps the values positive, since
        // fmod keeps the sign of its first argument: 350 to 10 ends at 370, and both sides give
        // 10.
        EXPECT_NEAR(std::fmod(n->getRotation() + 720, 360.0f), std::fmod(c.to + 720, 360.0f), 1e-3);
    }
}

// Two nodes blink alike; one is stopped midway and the other runs to its end. Both must return to
// the visibility they had at the start, which for a hidden node means hidden, not simply shown.
TEST_F(ActionTimingTest, BlinkRestoresTheVisibilityItFound)
{
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        Node* ended = addNode();
        Node* stopped = addNode();
        ended->setVisible(visible);
        stopped->setVisible(visible);
        ended->runAction(Blink::create(0.5f, 3));
        stopped->runAction(Blink::create(0.5f, 3))->setTag(kTag);
        bool sawHidden = false, sawShown = false;
        // Twenty steps cover 19/60 s, about 0.32 of the 0.5 s: long enough to see both states, yet
        // short enough that the stop below still interrupts a running blink.
        for (int i = 0; i < 20; ++i) {
            step();
            (ended->isVisible() ? sawShown : sawHidden) = true;
        }
        EXPECT_TRUE(sawHidden && sawShown);
        stopped->stopActionByTag(kTag);
        EXPECT_EQ(stopped->isVisible(), visible);
        // Brings the other node to 39/60 s, past its natural end.
        step(20);
        EXPECT_EQ(ended->isVisible(), visible);
    }
}

TEST_F(ActionTimingTest, TintsAndInstantsWorkFromTheCurrentState)
{
    Node* n = addNode();
    n->setColor(Color3B(100, 100, 100));
    n->runAction(Sequence::create(TintBy::create(0.5f, 200, -150, 20), TintTo::create(0.5f, 0, 10, 20), Hide::create(),
                                  ToggleVisibility::create(), Place::create(Point(3, 4)), nullptr));
    step(31);
    // Each channel is clamped on its own: 100 + 200 stops at 255, 100 - 150 stops at 0, and 100 +
    // 20 gives 120.
    EXPECT_EQ(n->getColor(), Color3B(255, 0, 120));
    step(30);
    EXPECT_EQ(n->getColor(), Color3B(0, 10, 20));
    // Hide and then the toggle leave the node visible again. These instants and the placement run
    // in the same frame in which the second tint ends.
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Point(3, 4));
}

// Positions at progress 0.5 and 1 for a node that starts at (10, 10).
struct PathCase {
    const char* name;
    std::function<ActionInterval*()> make;
    Point mid;
    Point end;
};

TEST_F(ActionTimingTest, PathsPassTheirMidpointsAndLandExactly)
{
    // A single jump peaks at the middle, 40 above the start at y = 50, while two jumps touch the
    // ground there at y = 10. The Bezier lists its end point first, then the two control points:
    // at one half each control point weighs 3/8, so y is 10 + 3/8 * (80 + 80) = 70. The "to" form
    // gives the same curve in absolute coordinates.
    const std::vector<PathCase> cases = {
        {"move to", [] { return MoveTo::create(1, Point(110, 20)); }, {60, 15}, {110, 20}},
        {"move by", [] { return MoveBy::create(1, Point(100, 10)); }, {60, 15}, {110, 20}},
        {"jump by", [] { return JumpBy::create(1, Point(100, 0), 40, 1); }, {60, 50}, {110, 10}},
        {"jump to", [] { return JumpTo::create(1, Point(110, 10), 40, 2); }, {60, 10}, {110, 10}},
        {"bezier by", [] { return BezierBy::create(1, BezierConfig{{100, 0}, {0, 80}, {100, 80}}); }, {60, 70}, {110, 10}},
        {"bezier to", [] { return BezierTo::create(1, BezierConfig{{110, 10}, {10, 90}, {110, 90}}); }, {60, 70}, {110, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> n(Node::create());
        n->setPosition(10, 10);
        RefPtr<ActionInterval> a(c.make());
        a->startWithTarget(n.get());
        a->update(0.5f);
        EXPECT_NEAR(n->getPositionX(), c.mid.x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), c.mid.y, 1e-3);
        a->update(1);
        // Compared exactly, so a path must not leave a rounding error at its end.
        EXPECT_EQ(n->getPosition(), c.end);
    }
}

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atQuarter;  // eased progress at t = 0.25
};

TEST_F(ActionTimingTest, EasingsKeepTheirEndsAndShapeTheMiddle)
{
    // Rate 2 gives 0.25 squared = 0.0625 going in and the square root, 0.5, going out. When eases
    // are nested the outer one reshapes the progress first: in of out squares 0.25 and then takes
    // the root, giving 0.25 again. Negative entries are curves that first swing back behind the
    // start.
    const std::vector<EaseCase> cases = {
        {"in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f},
        {"out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f},
        {"in-out rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f},
        {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.005524272f},
        {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.8232233f},
        {"exponential in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.015625f},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.07612047f},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.38268343f},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.14644661f},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.02734375f},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.47265625f},
        {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.1171875f},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.06413656f},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.8174097f},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.09968184f},
        {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.005524272f},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.9116117f},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.3f); }, -0.0078125f},
        {"nested in of out", [](ActionInterval* a) { return EaseIn::create(EaseOut::create(a, 2), 2); }, 0.25f},
        {"nested sine of back", [](ActionInterval* a) { return EaseSineOut::create(EaseBackIn::create(a)); },
         -0.0977868f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> n(Node::create());
        RefPtr<ActionInterval> a(c.wrap(MoveBy::create(2, Point(100, 0))));
        ASSERT_TRUE(a);
        // An ease reshapes progress but takes its duration from the action it wraps.
        EXPECT_FLOAT_EQ(a->getDuration(), 2);
        a->startWithTarget(n.get());
        a->update(0);
        EXPECT_NEAR(n->getPositionX(), 0, 1e-3);
        a->update(0.25f);
        EXPECT_NEAR(n->getPositionX(), 100 * c.atQuarter, 2e-3);
        a->update(1);
        // Exact at progress 1, where curves built on powers or sines could otherwise miss the end
        // slightly.
        EXPECT_EQ(n->getPositionX(), 100);

        RefPtr<ActionInterval> copy(a->clone());
        RefPtr<ActionInterval> back(a->reverse());
        ASSERT_TRUE(copy);
        ASSERT_TRUE(back);
        // The reversed ease starts from where the first run left the node, x = 100, and must bring
        // it back to 0.
        back->startWithTarget(n.get());
        back->update(1);
        EXPECT_NEAR(n->getPositionX(), 0, 1e-3);
    }
}

TEST_F(ActionTimingTest, ClonesRunIndependentlyAndReversesUndo)
{
    Node* a = addNode();
    Node* b = addNode();
    // Held by a RefPtr because the sequence is cloned while it runs on one node and reversed after
    // it has finished there, when the manager no longer keeps it.
    RefPtr<Sequence> seq(Sequence::create(MoveBy::create(0.25f, Point(10, 0)), RotateBy::create(0.25f, 30),
                                          ScaleBy::create(0.25f, 2), TintBy::create(0.25f, -50, 0, 0), nullptr));
    a->runAction(seq.get());
    b->runAction(seq->clone());
    // Four parts of 0.25 s make one second, hence 61 steps.
    step(61);
    EXPECT_EQ(b->getPosition(), Point(10, 0));
    // The reverse undoes the parts on b alone; a must keep its end state. The wrapper at speed 1
    // must change nothing in the timing.
    b->runAction(Speed::create(seq->reverse(), 1))->setTag(kTag);
    step(61);
    EXPECT_EQ(a->getPosition(), Point(10, 0));
    EXPECT_FLOAT_EQ(a->getScale(), 2);
    EXPECT_NEAR(b->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(b->getRotation(), 0, 1e-3);
    EXPECT_NEAR(b->getScale(), 1, 1e-5);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    EXPECT_EQ(b->getActionByTag(kTag), nullptr);

    // A part without a reverse makes the whole sequence irreversible, not half reversed.
    RefPtr<Sequence> fixed(Sequence::create(MoveTo::create(1, Point()), MoveBy::create(1, Point(1, 1)), nullptr));
    EXPECT_EQ(fixed->reverse(), nullptr);
}

TEST_F(ActionTimingTest, SpeedScalesTime)
{
    Node* n = addNode();
    n->runAction(Speed::create(MoveBy::create(1, Point(60, 0)), 2))->setTag(kTag);
    // Sixteen steps are 0.25 s of real time, doubled to 0.5 s of the move, so x is 30; after 31
    // steps the whole second has been used up.
    step(16);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    step(15);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(n->getActionByTag(kTag), nullptr);
}

// Each callback form leaves a different mark in got, so one list shows which ones ran, in what
// order and with what argument. The destructor reports through a flag that must outlive the
// object.
class Callee : public Ref {
public:
    static Callee* create(std::vector<int>* got, bool* destroyed)
    {
        auto* c = new Callee();
        c->got_ = got;
        c->destroyed_ = destroyed;
        c->autorelease();
        return c;
    }
    ~Callee() override { *destroyed_ = true; }
    void plain() { got_->push_back(0); }
    void withNode(Node* n) { got_->push_back(n ? 1 : -1); }
    // The pointer is passed through untyped, so it has to point to an int that is still alive when
    // the callback runs, as the test's local data is.
    void withData(Node* n, void* data) { got_->push_back(*static_cast<int*>(data)); }
    // The cast is unchecked: the object given to the action must be an Integer.
    void withObject(Ref* o) { got_->push_back(static_cast<Integer*>(o)->getValue()); }

private:
    std::vector<int>* got_ = nullptr;
    bool* destroyed_ = nullptr;
};

TEST_F(ActionTimingTest, CallbackActionsKeepTheirTargetAndObjectAliveUntilDestroyed)
{
    std::vector<int> got;
    bool destroyed = false;
    int data = 42;
    Node* n = addNode();
    {
        // The test takes no reference of its own, so once the pool has let go, the callback
        // actions are what keeps the callee alive.
        auto* callee = Callee::create(&got, &destroyed);
        n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(callee, callfunc_selector(Callee::plain)),
                                      CallFuncN::create(callee, callfuncN_selector(Callee::withNode)),
                                      CallFuncND::create(callee, callfuncND_selector(Callee::withData), &data),
                                      CallFuncO::create(callee, callfuncO_selector(Callee::withObject), Integer::create(17)),
                                      nullptr));
    }
    step(2);  // the pool has dropped the callee's and the integer's creation references
    EXPECT_FALSE(destroyed);
    // Twelve steps in all cover 11/60 s, past the 0.1 s delay, so the four callbacks have run in
    // sequence order.
    step(10);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 42, 17}));
    step();
    EXPECT_TRUE(destroyed);
}

} // namespace
