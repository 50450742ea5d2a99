/*
 * Checks in which frames timers, updates and actions call back, and in what order, by stepping a
 * scene by hand and comparing what the callbacks recorded. A CountingNode joins the scene, gets
 * one of its own methods as a timer, and is driven by run(), which numbers the frames from 1; the
 * node appends the current number whenever it is called. Nodes join the scene before any step,
 * because create() leaves them to the autorelease pool.
 */
#include "CoreFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// repeat counts the firings after the first, so 0 means once and 2 means three times; interval and
// delay are in seconds.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> firing;  // frame numbers, 1 = first frame after scheduling
};

class CountingNode : public Node {
public:
    static CountingNode* create()
    {
        auto* n = new CountingNode();
        n->autorelease();
        return n;
    }
    void tick(float) { firing.push_back(frame); }
    // Both timers write to the same firing list, so a duplicate or early tick would show up as a
    // repeated number.
    void rescheduleInside(float)
    {
        firing.push_back(frame);
        schedule(schedule_selector(CountingNode::tick));
    }
    void rescheduleSelf(float)
    {
        firing.push_back(frame);
        schedule(schedule_selector(CountingNode::rescheduleSelf), 0);
    }
    void unscheduleSelf(float)
    {
        firing.push_back(frame);
        unschedule(schedule_selector(CountingNode::unscheduleSelf));
        unschedule(schedule_selector(CountingNode::tick));  // not scheduled: nothing happens
    }
    int frame = 0;
    std::vector<int> firing;
};

class SchedulerTest : public CoreFixture {
protected:
    void run(CountingNode* n, int frames)
    {
        for (int f = 1; f <= frames; ++f) {
            // Set before step(), so a callback made during that step records the frame it belongs
            // to.
            n->frame = f;
            step();
        }
    }
};

TEST_F(SchedulerTest, TimersFireOnTheExpectedFrames)
{
    const float f = 1.0f / 60;
    // The delay replaces the first interval instead of adding to it: interval 2f, repeat 2 and
    // delay 4f give frames 4, 6 and 8. Without a delay one interval passes first, so 2f gives 2,
    // 4, 6, and 0.1 s, six frames of 1/60, gives 6 and 12.
    const std::vector<TimerCase> cases = {
        {"every frame", 0, kRepeatForever, 0, 4, {1, 2, 3, 4}},
        {"every second frame", 2 * f, kRepeatForever, 0, 7, {2, 4, 6}},
        {"tenth of a second", 0.1f, kRepeatForever, 0, 13, {6, 12}},
        {"once after a delay", 0, 0, 3 * f, 10, {3}},
        {"three times after a delay", 2 * f, 2, 4 * f, 12, {4, 6, 8}},
        {"four frames then stop", 0, 3, 0, 8, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* n = CountingNode::create();
        scene()->addChild(n);
        n->schedule(schedule_selector(CountingNode::tick), c.interval, c.repeat, c.delay);
        run(n, c.frames);
        // Read before removeFromParent(), which may drop the node's last reference.
        EXPECT_EQ(n->firing, c.firing);
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, ScheduleWithRepeat120FiresExactly121Times)
{
    auto* n = CountingNode::create();
    scene()->addChild(n);
    n->schedule(schedule_selector(CountingNode::tick), 0, 120, 0);
    // One call per frame uses up 1 + 120 frames; the other 179 would expose an extra firing.
    run(n, 300);
    EXPECT_EQ(n->firing.size(), 121u);
    EXPECT_FALSE(n->isScheduled(schedule_selector(CountingNode::tick)));
}

TEST_F(SchedulerTest, SchedulingTwiceKeepsOneTimer)
{
    auto* n = CountingNode::create();
    scene()->addChild(n);
    size_t before = director()->getScheduler()->timerCount();
    n->schedule(schedule_selector(CountingNode::tick), 0);
    n->schedule(schedule_selector(CountingNode::tick), 0);
    EXPECT_EQ(director()->getScheduler()->timerCount(), before + 1);
    run(n, 3);
    EXPECT_EQ(n->firing, (std::vector<int>{1, 2, 3}));

    // Re-scheduling inside its own callback neither duplicates it nor fires it again this frame.
    auto* m = CountingNode::create();
    scene()->addChild(m);
    // A single shot: it fires in frame 1 and tick supplies 2 and 3. A tick in the frame that
    // scheduled it would give 1, 1, 2, 3.
    m->schedule(schedule_selector(CountingNode::rescheduleInside), 0, 0, 0);
    run(m, 3);
    EXPECT_EQ(m->firing, (std::vector<int>{1, 2, 3}));

    // A running timer that schedules itself again stays the one timer and fires once a frame.
    auto* self = CountingNode::create();
    scene()->addChild(self);
    size_t withoutSelf = director()->getScheduler()->timerCount();
    self->schedule(schedule_selector(CountingNode::rescheduleSelf), 0);
    run(self, 3);
    EXPECT_EQ(self->firing, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(director()->getScheduler()->timerCount(), withoutSelf + 1);
}

TEST_F(SchedulerTest, KeyedTimerReplacingItsCallbackFromInsideKeepsRunningSafely)
{
    Node* n = addNode();
    Scheduler* s = director()->getScheduler();
    std::vector<std::string> seen;
    std::function<void(float)> second = [&seen](float) { seen.push_back("second"); };
    // The capture lives on the heap: reading it after the swap must not touch freed memory.
    const std::string name(64, 'x');
    s->schedule(
        [&, name](float) {
            // Target and key match the running timer, so this replaces the very callback being
            // executed, and the next line still reads its capture.
            s->schedule(second, n, "tick", 0, kRepeatForever, 0, false);
            seen.push_back(name.substr(0, 5));
        },
        n, "tick", 0, kRepeatForever, 0, false);
    step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"xxxxx", "second", "second"}));
    // Ends the timer while seen, which the second callback holds by reference, is still in scope.
    s->unschedule("tick", n);
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackAndUnknownSelectorsAreSafe)
{
    auto* n = CountingNode::create();
    scene()->addChild(n);
    n->unschedule(schedule_selector(CountingNode::tick));
    n->schedule(schedule_selector(CountingNode::unscheduleSelf), 0);
    run(n, 4);
    EXPECT_EQ(n->firing, (std::vector<int>{1}));
}

TEST_F(SchedulerTest, TimerAddedDuringAFrameFirstFiresInTheNext)
{
    auto* n = CountingNode::create();
    scene()->addChild(n);
    // The action runs in frame 1, ahead of that frame's timers, yet the new timer has to wait
    // until frame 2.
    n->runAction(CallFunc::create([n] { n->schedule(schedule_selector(CountingNode::tick), 0); }));
    run(n, 3);
    EXPECT_EQ(n->firing, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, FrameOrderIsActionsThenUpdatesThenTimersInSchedulingOrder)
{
    std::vector<std::string> log;
    auto* first = LogNode::create(&log, "first");
    auto* second = LogNode::create(&log, "second");
    auto* early = LogNode::create(&log, "early");
    scene()->addChild(first);
    scene()->addChild(second);
    scene()->addChild(early);
    // Timers are scheduled on the second node first: scheduling order wins over tree order.
    second->schedule(schedule_selector(LogNode::tickB), 0);
    first->schedule(schedule_selector(LogNode::tickA), 0);
    second->schedule(schedule_selector(LogNode::tickA), 0);
    first->scheduleUpdate();
    // The lower priority updates earlier, although this node was added and registered last.
    early->scheduleUpdateWithPriority(-1);
    first->runAction(CallFunc::create(first, callfunc_selector(LogNode::callback)));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"first:call", "early:update", "first:update", "second:B", "first:A",
                                              "second:A"}));
}

TEST_F(SchedulerTest, UpdateRunsOnlyWhenRegistered)
{
    std::vector<std::string> log;
    auto* n = LogNode::create(&log, "n");
    scene()->addChild(n);
    step(2);
    EXPECT_TRUE(log.empty());
    n->scheduleUpdate();
    step(2);
    n->unscheduleUpdate();
    step(2);
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
