/*
 * Drives the director through scene changes and frames, then compares what it did with logs
 * written by the scenes and nodes themselves. Work follows one path: a request such as
 * replaceScene is queued, stepFrame carries it out, and LogScene or LogNode appends lines that the
 * test matches in exact order. A fade wraps the incoming scene in a transition which itself is the
 * requested scene for a while, so the tests step enough frames for it to finish. Tests that loop
 * over several cases destroy the director and drain the autorelease pool after each case, so that
 * a case starts from a new director.
 */
#include "CoreFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

struct ChangeCase {
    const char* name;
    bool push;
    float fade;  // 0: no transition
    // Log lines expected from the first frame after the request, in exact order.
    std::vector<std::string> atStart;
    std::vector<std::string> atEnd;  // once the change has fully happened
};

class DirectorTest : public EngineFixture {};

TEST_F(DirectorTest, SceneChangesEnterAndExitInOrder)
{
    // A pushed-over scene stays on the stack, so its rows have A:exit but neither A:cleanup nor
    // A:dtor; a replaced one gets both. With a fade both scenes share the stage: A:exit and
    // B:entered move from the first frame to the end of the fade.
    const std::vector<ChangeCase> cases = {
        {"replace", false, 0, {"A:exitStart", "A:exit", "A:cleanup", "A:dtor", "B:enter", "B:entered"}, {}},
        {"push", true, 0, {"A:exitStart", "A:exit", "B:enter", "B:entered"}, {}},
        {"replace with fade", false, 0.5f, {"A:exitStart", "B:enter"}, {"A:exit", "B:entered", "A:cleanup", "A:dtor"}},
        {"push with fade", true, 0.5f, {"A:exitStart", "B:enter"}, {"A:exit", "B:entered"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Director* d = Director::getInstance();
        d->runWithScene(LogScene::create(&log, "A"));
        d->stepFrame();
        EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:entered"}));
        log.clear();

        Scene* b = LogScene::create(&log, "B");
        // With a fade, the director is handed the wrapper rather than B, yet B must be the running
        // scene once the fade is over.
        Scene* next = c.fade > 0 ? TransitionFade::create(c.fade, b) : b;
        if (c.push)
            d->pushScene(next);
        else
            d->replaceScene(next);
        EXPECT_TRUE(log.empty());  // nothing happens before the frame's scheduler step is over
        d->stepFrame();
        EXPECT_EQ(log, c.atStart);
        log.clear();
        // At 1/60 s a frame the 0.5 s fade takes about 30 frames, so 40 see it through. Without a
        // fade these frames must add nothing to the log.
        for (int i = 0; i < 40; ++i) d->stepFrame();
        EXPECT_EQ(log, c.atEnd);
        EXPECT_EQ(d->getRunningScene(), b);
        EXPECT_FALSE(d->isInTransition());
        log.clear();

        if (c.push) {
            // The kept scene comes back intact.
            d->popScene();
            d->stepFrame();
            // The pop has no fade, so one frame does it all: B is cleaned up and destroyed before
            // A enters again.
            EXPECT_EQ(log, (std::vector<std::string>{"B:exitStart", "B:exit", "B:cleanup", "B:dtor", "A:enter", "A:entered"}));
            log.clear();
        }
        // The scenes hold a pointer to this iteration's log and write to it from their
        // destructors, so they must all be gone before the log goes out of scope. Clearing the
        // pool drops references that autorelease still holds.
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
        // The last scene alive is the last to log. After a push and pop that is A; after a replace
        // A died long ago and B is left.
        EXPECT_EQ(log.back(), c.push ? "A:dtor" : "B:dtor");
    }
}

// Cuts a fade off after two frames, by a pop or by another replace, and checks that the scene
// which lands is fully entered and ticks its nodes.
TEST_F(DirectorTest, SceneReplacingATransitionCutShortEntersTheStage)
{
    struct CutCase {
        const char* name;
        bool viaPop;
    };
    for (const CutCase& c : {CutCase{"replace", false}, CutCase{"pop back", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Director* d = Director::getInstance();
        d->runWithScene(LogScene::create(&log, "A"));
        d->stepFrame();
        // The fade is pushed above A, so a pop uncovers A, while a replace swaps out the fade and
        // lands on C. Two of its roughly 30 frames leave it well in progress.
        d->pushScene(TransitionFade::create(0.5f, LogScene::create(&log, "B")));
        d->stepFrame();
        d->stepFrame();
        ASSERT_TRUE(d->isInTransition());
        log.clear();
        if (c.viaPop) {
            d->popScene();
        } else {
            d->replaceScene(LogScene::create(&log, "C"));
        }
        d->stepFrame();
        const std::string landed = c.viaPop ? "A" : "C";
        auto entered = std::find(log.begin(), log.end(), landed + ":enter");
        EXPECT_NE(entered, log.end());
        // Searching from the enter line also proves the order. If that line is missing, the range
        // is empty and this check fails as well.
        EXPECT_NE(std::find(entered, log.end(), landed + ":entered"), log.end());
        EXPECT_FALSE(d->isInTransition());
        ASSERT_TRUE(d->getRunningScene()->isRunning());
        // What the landed scene starts now runs.
        std::vector<std::string> ticks;
        // The update is scheduled on a node already on stage, so the very next frame must log
        // exactly one line, n:update.
        auto* n = LogNode::create(&ticks, "n");
        d->getRunningScene()->addChild(n);
        n->scheduleUpdate();
        d->stepFrame();
        EXPECT_EQ(ticks.size(), 1u);
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
}

/// Takes every touch it is offered and counts them.
class CountingTouch : public Ref, public TargetedTouchDelegate {
public:
    static CountingTouch* create()
    {
        auto* c = new CountingTouch();
        c->autorelease();
        return c;
    }
    Ref* getTouchOwner() override { return this; }
    bool onTouchBegan(Touch*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(DirectorTest, NoTouchesDuringATransition)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    d->stepFrame();
    // The RefPtr keeps the probe alive past its autorelease, because its counter is read after
    // many more frames.
    RefPtr<CountingTouch> probe(CountingTouch::create());
    d->getTouchDispatcher()->addTargetedDelegate(probe.get(), 0, true);
    d->replaceScene(TransitionFade::create(0.2f, Scene::create()));
    d->stepFrame();
    ASSERT_TRUE(d->isInTransition());
    // A complete touch, begun and ended, so id 1 is not left open when the fade finishes.
    d->getTouchDispatcher()->touchesBegan({{1, Point(1, 1)}});
    d->getTouchDispatcher()->touchesEnded({{1, Point(1, 1)}});
    EXPECT_EQ(probe->began, 0);
    // The 0.2 s fade needs about 12 frames; 20 leave a margin. After that the same probe must
    // receive a touch, which proves the earlier zero came from the transition and not from a bad
    // registration.
    for (int i = 0; i < 20; ++i) d->stepFrame();
    ASSERT_FALSE(d->isInTransition());
    d->getTouchDispatcher()->touchesBegan({{2, Point(1, 1)}});
    EXPECT_EQ(probe->began, 1);
    d->getTouchDispatcher()->removeDelegate(probe.get());
}

TEST_F(DirectorTest, PausedDirectorDoesNotTickAndTheFirstDtAfterResumeIsZero)
{
    runEmptyScene();
    std::vector<std::string> log;
    auto* n = LogNode::create(&log, "n");
    Director::getInstance()->getRunningScene()->addChild(n);
    n->scheduleUpdate();
    stepFrames(2);
    Director::getInstance()->pause();
    stepFrames(5);
    // Two frames ran before the pause and the five paused ones added nothing. The two after the
    // resume bring the count to 4, with index 2 the first of them.
    EXPECT_EQ(n->dts.size(), 2u);
    Director::getInstance()->resume();
    stepFrames(2);
    ASSERT_EQ(n->dts.size(), 4u);
    EXPECT_EQ(n->dts[2], 0.0f);
    EXPECT_FLOAT_EQ(n->dts[3], 1.0f / 60);
}

TEST_F(DirectorTest, RealTimeTickUsesTheInjectedClock)
{
    runEmptyScene();
    std::vector<std::string> log;
    auto* n = LogNode::create(&log, "n");
    Director::getInstance()->getRunningScene()->addChild(n);
    n->scheduleUpdate();
    double now = 10;
    // The clock reads the local by reference, so changing it moves the director's time without
    // waiting.
    Director::getInstance()->setClock([&now] { return now; });
    Director::getInstance()->tick();
    now += 0.02;
    Director::getInstance()->tick();
    now += 5;  // a stall does not fast-forward the game
    Director::getInstance()->tick();
    ASSERT_EQ(n->dts.size(), 3u);
    // Index 0 is not checked, as the first tick has no earlier one to measure from. The second
    // sees 10.02 - 10 = 0.02 s, and the 5 s gap is cut to one ordinary frame of 1/60 s.
    EXPECT_NEAR(n->dts[1], 0.02, 1e-6);
    EXPECT_NEAR(n->dts[2], 1.0 / 60, 1e-6);
}

} // namespace
