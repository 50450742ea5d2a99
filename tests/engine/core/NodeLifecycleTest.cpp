/*
 * Checks what happens to a node's actions, timers and touches when the node is paused, moved,
 * removed or destroyed, often from inside its own callback. Nodes are put on the running scene,
 * frames are stepped, and positions, tick counts or log lines show which callbacks ran. Expected
 * numbers rest on frames of 1/60 s and on an action's first frame only starting it, so a
 * one-second move by 60 has covered 10 after 11 frames. Reference counts matter throughout: create
 * returns an autoreleased object, a parent holds its children, and a test keeps a RefPtr where it
 * looks at a node after removal.
 */
#include "CoreFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NodeLifecycleTest : public CoreFixture {
protected:
    /// A node on stage with one reference of the game's own, which the node hands back itself;
    /// `destroyed` turns true when it goes.
    LogNode* selfReleasingNode(std::vector<std::string>* log, bool* destroyed)
    {
        // From here the scene and the game's own reference hold the node;
        // LogNode::removeAndRelease gives up both. The log and the flag are written through
        // pointers, up to the destructor, so the caller's variables must outlive the node.
        auto* n = LogNode::create(log, "n");
        n->retain();  // the game's own reference, handed to the callee
        n->destroyed_ = destroyed;
        scene()->addChild(n);
        return n;
    }
};

// Compares three nodes with equal work: a paused one, its child and an unrelated one.
TEST_F(NodeLifecycleTest, PauseFreezesOnlyThatNodesCurrentActionsAndTimers)
{
    std::vector<std::string> log;
    auto* paused = LogNode::create(&log, "paused");
    auto* child = LogNode::create(&log, "child");
    auto* other = LogNode::create(&log, "other");
    scene()->addChild(paused);
    paused->addChild(child);
    scene()->addChild(other);
    for (LogNode* n : {paused, child, other}) {
        // The move covers one point a frame once started, and the timer with interval 0 ticks
        // every frame. The two counts therefore differ by one: 10 points but 11 ticks after 11
        // frames.
        n->runAction(MoveBy::create(1.0f, Point(60, 0)));
        n->schedule(schedule_selector(LogNode::tickA), 0);
    }
    step(11);  // ten frames of motion after the first
    paused->pauseSchedulerAndActions();
    // Started after the pause: runs (the cut-in pauses the hero, then scales it).
    paused->runAction(ScaleTo::create(0.5f, 2.0f));
    // The 0.5 s scale needs 30 frames after its starting one, so it is just complete. The other
    // nodes have now run 11 + 31 = 42 frames: 42 ticks and 41 points.
    step(31);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 10);
    EXPECT_EQ(paused->ticks, 11);
    EXPECT_FLOAT_EQ(paused->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(child->getPositionX(), 41);  // not recursive
    EXPECT_EQ(child->ticks, 42);
    EXPECT_FLOAT_EQ(other->getPositionX(), 41);

    paused->resumeSchedulerAndActions();
    // A resumed move does not spend another frame on starting, so ten frames take it from 10 to 20
    // and the ticks from 11 to 21.
    step(10);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 20);
    EXPECT_EQ(paused->ticks, 21);
}

TEST_F(NodeLifecycleTest, RemovedWithoutCleanupPausesAndContinuesWhenAddedAgain)
{
    std::vector<std::string> log;
    // Removal drops the parent's reference, so the RefPtr is what carries the node from one parent
    // to the next.
    RefPtr<LogNode> n(LogNode::create(&log, "n"));
    scene()->addChild(n.get());
    n->runAction(MoveBy::create(1.0f, Point(60, 0)));
    n->schedule(schedule_selector(LogNode::tickA), 0);
    step(11);
    n->removeFromParentAndCleanup(false);
    step(30);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->ticks, 11);
    // The move is still registered, only frozen; cleanup would have cancelled it.
    EXPECT_EQ(n->numberOfRunningActions(), 1u);

    // A different parent is used on purpose: coming back on stage is what resumes the work, not
    // returning to the old parent.
    auto* elsewhere = addNode();
    elsewhere->addChild(n.get());
    step(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 20);
    EXPECT_EQ(n->ticks, 21);
}

TEST_F(NodeLifecycleTest, ActionsMadeOffStageWaitForTheNodeToEnter)
{
    RefPtr<Node> n(Node::create());
    n->runAction(MoveBy::create(0.5f, Point(30, 0)));
    // 40 frames would more than finish the 0.5 s move if it ran off stage. After entering it needs
    // the full 31, one to start and 30 to move 30 points.
    step(40);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene()->addChild(n.get());
    step(31);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
}

TEST_F(NodeLifecycleTest, CleanupCancelsEveryPendingCallbackOfTheSubtree)
{
    std::vector<std::string> log;
    auto* parent = LogNode::create(&log, "parent");
    auto* child = LogNode::create(&log, "child");
    RefPtr<Node> keep(child);  // the removed subtree would go away otherwise
    scene()->addChild(parent);
    parent->addChild(child);
    // Each node gets one of every kind of pending work: a delayed callback due after about 12
    // frames, a timer due after about 6, and a per-frame update.
    for (LogNode* n : {parent, child}) {
        n->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create(n, callfunc_selector(LogNode::callback)),
                                      nullptr));
        n->schedule(schedule_selector(LogNode::tickA), 0.1f);
        n->scheduleUpdate();
    }
    // Two frames get everything started while the delayed callback and timer are still pending.
    // The updates have logged by then, hence the clear, after which a single line is a failure.
    step(2);
    log.clear();
    parent->removeFromParentAndCleanup(true);
    step(60);
    EXPECT_TRUE(log.empty());
    // Only the child is inspected, since nothing in the test keeps the parent alive after its
    // removal.
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled(schedule_selector(LogNode::tickA)));
}

TEST_F(NodeLifecycleTest, NodeRemovingAndReleasingItselfInsideItsActionCallback)
{
    std::vector<std::string> log;
    bool destroyed = false;
    LogNode* n = selfReleasingNode(&log, &destroyed);
    // The move after the callback must never touch the node again.
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(n, callfunc_selector(LogNode::removeAndRelease)),
                                  MoveBy::create(1.0f, Point(100, 0)), nullptr));
    // A second action on the same node, running side by side with the sequence, must be dropped
    // too when the node goes.
    n->runAction(MoveBy::create(1.0f, Point(0, 100)));
    // The 0.1 s delay ends after about 7 frames, the starting one included, so the callback has
    // run by the eighth.
    step(8);
    EXPECT_EQ(log, (std::vector<std::string>{"n:die"}));
    step(2);
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeLifecycleTest, NodeRemovingAndReleasingItselfInsideACallFuncN)
{
    std::vector<std::string> log;
    bool destroyed = false;
    LogNode* n = selfReleasingNode(&log, &destroyed);
    // The callback gets the node as its argument instead of capturing it. The cast holds because
    // the action runs on a LogNode.
    n->runAction(CallFuncN::create([](Node* self) { static_cast<LogNode*>(self)->removeAndRelease(); }));
    step(3);
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeLifecycleTest, NodeRemovingAndReleasingItselfInsideItsTimer)
{
    std::vector<std::string> log;
    bool destroyed = false;
    LogNode* n = selfReleasingNode(&log, &destroyed);
    n->schedule(schedule_selector(LogNode::removeAndReleaseTimer), 0.05f);
    n->schedule(schedule_selector(LogNode::tickA), 0);  // later in the same frame: must not run
    // 0.05 s is three frames, so the third one fires the removal. In that frame tickA, filed
    // second, would log n:A after n:die if it still ran, which the check on the last line catches.
    step(3);
    EXPECT_EQ(log.back(), "n:die");
    size_t calls = log.size();
    step(3);
    EXPECT_EQ(log.size(), calls);
    EXPECT_TRUE(destroyed);
}

/// A layer that claims touches and, on its first, removes and releases itself.
class SelfRemovingLayer : public Layer {
public:
    static SelfRemovingLayer* create(bool* destroyed)
    {
        auto* l = new SelfRemovingLayer();
        l->init();
        l->destroyed_ = destroyed;
        l->autorelease();
        return l;
    }
    // Writes without a null check, so create needs a valid flag that outlives the layer.
    ~SelfRemovingLayer() override { *destroyed_ = true; }
    void registerWithTouchDispatcher() override
    {
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
    bool onTouchBegan(Touch*) override
    {
        removeFromParentAndCleanup(true);
        // Drops the reference taken by the test's retain; without that retain the count would fall
        // one too far. The touch is still claimed afterwards, so the dispatcher is left with a
        // claimed touch whose layer has gone.
        release();
        return true;
    }

private:
    bool* destroyed_ = nullptr;
};

TEST_F(NodeLifecycleTest, LayerRemovingAndReleasingItselfInsideItsTouchCallback)
{
    bool destroyed = false;
    auto* layer = SelfRemovingLayer::create(&destroyed);
    layer->retain();
    layer->setTouchEnabled(true);
    scene()->addChild(layer);
    step();
    auto* touches = director()->getTouchDispatcher();
    touches->touchesBegan({{1, Point(10, 10)}});
    // The rest of touch 1 arrives after its layer was removed and must not reach it.
    touches->touchesMoved({{1, Point(12, 10)}});
    touches->touchesEnded({{1, Point(12, 10)}});
    step();
    EXPECT_TRUE(destroyed);
    // By now the layer is destroyed, so a new touch shows that the dispatcher has no stale entry
    // for it.
    touches->touchesBegan({{2, Point(10, 10)}});
    touches->touchesEnded({{2, Point(10, 10)}});
}

// Rule: a child added to a parent while the parent enters (by a sibling's onEnter, say) is entered
// once, and its actions and timers run.
class AddsSiblingOnEnter : public Node {
public:
    static AddsSiblingOnEnter* create(Node* sibling)
    {
        auto* n = new AddsSiblingOnEnter();
        n->sibling_ = sibling;
        // The sibling has no parent until onEnter, so this node must hold it; the destructor gives
        // the reference back.
        sibling->retain();
        n->autorelease();
        return n;
    }
    ~AddsSiblingOnEnter() override { safeRelease(sibling_); }
    void onEnter() override
    {
        Node::onEnter();
        // Runs while the common parent is still entering its children. The parent check keeps a
        // later re-entry from adding the sibling twice.
        if (sibling_ && !sibling_->getParent()) getParent()->addChild(sibling_);
    }

private:
    Node* sibling_ = nullptr;
};

TEST_F(NodeLifecycleTest, ChildAddedWhileItsParentEntersIsEnteredOnce)
{
    std::vector<std::string> log;
    LogNode* late = LogNode::create(&log, "late");
    int ran = 0;
    // Filed off stage, so both the action and the timer wait until the node enters. The callback
    // is one-shot, so ran stays at 1 however many frames follow.
    late->runAction(CallFunc::create([&] { ++ran; }));
    late->schedule(schedule_selector(LogNode::tickA));
    Node* parent = Node::create();
    parent->addChild(AddsSiblingOnEnter::create(late));
    scene()->addChild(parent);
    // Checked before any frame is stepped: entering must be complete when addChild returns.
    EXPECT_TRUE(late->isRunning());
    step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_GE(late->ticks, 1);
    parent->removeFromParent();
    EXPECT_FALSE(late->isRunning());
}

// Rule: a child taken away while its parent exits (by a sibling's onExit, say) is exited once too.
class RemovesSiblingOnExit : public Node {
public:
    static RemovesSiblingOnExit* create(Node* sibling)
    {
        auto* n = new RemovesSiblingOnExit();
        n->sibling_ = sibling;
        n->autorelease();
        return n;
    }
    void onExit() override
    {
        Node::onExit();
        // The sibling may already have been taken away, and then has no parent to leave.
        if (sibling_ && sibling_->getParent()) sibling_->removeFromParent();
    }

private:
    Node* sibling_ = nullptr;  // not retained: the parent holds it
};

class CountsExits : public Node {
public:
    ENGINE_CREATE_FUNC(CountsExits)
    void onExit() override
    {
        Node::onExit();
        ++exits;
    }
    int exits = 0;
};

TEST_F(NodeLifecycleTest, ChildTakenAwayWhileItsParentExitsIsExitedOnce)
{
    Node* parent = Node::create();
    RefPtr<CountsExits> later(CountsExits::create());
    // Added ahead of its target, so it exits while the target is still on stage. The target is
    // then reached by two routes, this removal and the parent's own exit pass, and a count of 2
    // would mean both exited it, 0 that neither did.
    parent->addChild(RemovesSiblingOnExit::create(later.get()));
    parent->addChild(later.get());
    scene()->addChild(parent);
    ASSERT_TRUE(later->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(later->isRunning());
    EXPECT_EQ(later->exits, 1);
}

} // namespace
