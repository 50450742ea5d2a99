// Rules of one frame under hostile use: work handed to the main thread, pauses, bad frame lengths.
#include "CoreFixture.h"

#include "engine/director/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class Ticker : public Node {
public:
    static Ticker* create()
    {
        auto* n = new Ticker();
        n->autorelease();
        return n;
    }
    void tick(float dt)
    {
        ++ticks;
        dts.push_back(dt);
    }
    void update(float dt) override { ++updates; }
    int ticks = 0;
    int updates = 0;
    std::vector<float> dts;
};

class FrameRulesTest : public CoreFixture {
protected:
    Ticker* addTicker()
    {
        Ticker* t = Ticker::create();
        scene()->addChild(t);
        return t;
    }
};

// Rule: a timer or update filed from main-thread work (tasks, async and HTTP completions) first
// runs in the next frame, like one filed during the frame's own callbacks.
TEST_F(FrameRulesTest, TimerFiledFromMainThreadWorkFirstFiresNextFrame)
{
    Ticker* t = addTicker();
    Scheduler* s = director()->getScheduler();
    s->performInMainThread([t] {
        t->schedule(schedule_selector(Ticker::tick));
        t->scheduleUpdate();
    });
    step();
    EXPECT_EQ(t->ticks, 0);
    EXPECT_EQ(t->updates, 0);
    step();
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(t->updates, 1);
}

// Rule: filing an update or a timer again keeps the node's pause.
TEST_F(FrameRulesTest, RefilingOnAPausedNodeKeepsItPaused)
{
    Ticker* t = addTicker();
    t->scheduleUpdate();
    t->schedule(schedule_selector(Ticker::tick));
    t->pauseSchedulerAndActions();
    t->scheduleUpdateWithPriority(5);
    t->scheduleUpdate();
    t->schedule(schedule_selector(Ticker::tick), 0.5f);
    step(3);
    EXPECT_EQ(t->updates, 0);
    EXPECT_EQ(t->ticks, 0);
    t->resumeSchedulerAndActions();
    step();
    EXPECT_EQ(t->updates, 1);
}

// Rule: a frame length or time scale that is not finite and non-negative counts as 0; a timer's
// elapsed time is never poisoned by it.
TEST_F(FrameRulesTest, BadFrameLengthsAndTimeScalesCountAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float dt;
        float scale;
    };
    const Case cases[] = {
        {"NaN frame", nan, 1}, {"negative frame", -5, 1}, {"infinite frame", inf, 1},
        {"NaN scale", 1 / 60.0f, nan}, {"negative scale", 1 / 60.0f, -2}, {"infinite scale", 1 / 60.0f, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker* t = addTicker();
        t->schedule(schedule_selector(Ticker::tick), 0.5f);
        director()->getScheduler()->setTimeScale(c.scale);
        director()->mainLoop(c.dt);
        director()->getScheduler()->setTimeScale(1);
        step(29);
        EXPECT_EQ(t->ticks, 0) << "fired early";
        step(1);
        EXPECT_EQ(t->ticks, 1);
        step(5);
        EXPECT_EQ(t->ticks, 1) << "fires every frame";
        for (float dt : t->dts) EXPECT_TRUE(std::isfinite(dt));
        t->removeFromParent();
    }
}

} // namespace
