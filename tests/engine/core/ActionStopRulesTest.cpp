// Stopping and restarting actions from inside their own callbacks.
#include "CoreFixture.h"

#include "engine/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/director/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class ActionStopRulesTest : public CoreFixture {};

/// An action that counts its stops.
class StopCounter : public ActionInterval {
public:
    static StopCounter* create(float d, int* stops)
    {
        auto* a = new StopCounter();
        a->initWithDuration(d);
        a->stops_ = stops;
        a->autorelease();
        return a;
    }
    StopCounter* clone() const override { return create(duration_, stops_); }
    void stop() override
    {
        ++*stops_;
        ActionInterval::stop();
    }

private:
    int* stops_ = nullptr;
};

using Wrap = std::function<Action*(FiniteTimeAction* inner)>;

struct Container {
    const char* name;
    Wrap wrap;
};

std::vector<Container> containers()
{
    return {
        {"sequence", [](FiniteTimeAction* a) { return Sequence::create(a, DelayTime::create(1)); }},
        {"repeat", [](FiniteTimeAction* a) { return Repeat::create(Sequence::create(a, DelayTime::create(1)), 3); }},
        {"repeat forever",
         [](FiniteTimeAction* a) { return RepeatForever::create(Sequence::create(a, DelayTime::create(1))); }},
        {"spawn", [](FiniteTimeAction* a) { return Spawn::create(DelayTime::create(1), Sequence::create(a, DelayTime::create(1))); }},
        {"speed", [](FiniteTimeAction* a) { return Speed::create(Sequence::create(a, DelayTime::create(1)), 2); }},
    };
}

// Rule: an action stopped and run again from its own callback starts over on the next frame;
// no container runs its parts again in the same step.
TEST_F(ActionStopRulesTest, RestartFromItsOwnCallbackStartsOverNextFrame)
{
    for (const Container& c : containers()) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        int calls = 0;
        Action* holder = nullptr;
        Action* a = c.wrap(CallFunc::create([&] {
            ++calls;
            if (calls > 50) return;  // a frame that never ends stops here instead of hanging
            n->stopAction(holder);
            n->runAction(holder);
        }));
        holder = a;
        n->runAction(a);
        step();
        EXPECT_EQ(calls, 1);
        step();
        EXPECT_EQ(calls, 2);
        n->stopAllActions();
        n->removeFromParent();
    }
}

// Rule: a callback that pauses its node ends that node's action step for the frame; the rest runs
// after the resume.
TEST_F(ActionStopRulesTest, PauseFromACallbackEndsTheNodesActionsForTheFrame)
{
    Node* n = addNode();
    int after = 0, other = 0;
    n->runAction(Sequence::create(CallFunc::create([n] { n->pauseSchedulerAndActions(); }),
                                  CallFunc::create([&] { ++after; })));
    n->runAction(CallFunc::create([&] { ++other; }));
    step();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(other, 0);
    step(3);
    EXPECT_EQ(after, 0);
    n->resumeSchedulerAndActions();
    step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(other, 1);

    // Paused deep inside nested parts: each later part runs once after the resume, none twice.
    int pauses = 0, inner = 0, outer = 0;
    n->runAction(Repeat::create(
        Sequence::create(Sequence::create(CallFunc::create([&] { ++pauses; n->pauseSchedulerAndActions(); }),
                                          CallFunc::create([&] { ++inner; })),
                         CallFunc::create([&] { ++outer; })),
        2));
    for (int i = 0; i < 4; ++i) {
        step();
        n->resumeSchedulerAndActions();
    }
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Rule: every way of stopping an action runs its stop() once, and a stopped container stops the
// part that is running now.
TEST_F(ActionStopRulesTest, EveryWayOfStoppingRunsStopOnce)
{
    struct Way {
        const char* name;
        std::function<void(Node*, Action*)> stop;
    };
    const Way ways[] = {
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
        {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(3); }},
        {"remove all", [](Node*, Action*) { Director::getInstance()->getActionManager()->removeAllActions(); }},
        {"cleanup", [](Node* n, Action*) { n->removeFromParentAndCleanup(true); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        RefPtr<Node> n(addNode());  // one way takes it off the stage
        int stops = 0;
        Action* a = n->runAction(Sequence::create(StopCounter::create(1, &stops), DelayTime::create(1)));
        a->setTag(3);
        step(3);
        w.stop(n.get(), a);
        EXPECT_EQ(stops, 1);
        step(3);
        EXPECT_EQ(stops, 1);
        n->removeFromParent();
    }
}

TEST_F(ActionStopRulesTest, StoppingEverythingFromInsideEndsTheRunningContainer)
{
    Node* n = addNode();
    int after = 0;
    n->runAction(Sequence::create(CallFunc::create([] { Director::getInstance()->getActionManager()->removeAllActions(); }),
                                  CallFunc::create([&] { ++after; })));
    step(2);
    EXPECT_EQ(after, 0);

    // A blink stopped midway shows its node again.
    n->runAction(Blink::create(1, 2));
    step(8);
    ASSERT_FALSE(n->isVisible());
    Director::getInstance()->getActionManager()->removeAllActions();
    EXPECT_TRUE(n->isVisible());

    // A spawn stopped from inside one branch stops that branch too, even a branch at its end.
    int branch = 0;
    Action* spawn = nullptr;
    spawn = n->runAction(Spawn::create(
        DelayTime::create(2),
        Sequence::create(CallFunc::create([&] { n->stopAction(spawn); }), CallFunc::create([&] { ++branch; }))));
    step(3);
    EXPECT_EQ(branch, 0);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

} // namespace
