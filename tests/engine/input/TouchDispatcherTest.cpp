#include "UiTestFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

/// A targeted handler that writes "name.phase" for every call and claims when told to.
class Targeted : public Ref, public TargetedTouchDelegate {
public:
    Targeted(std::string name, Log& log, bool claims) : name_(std::move(name)), log_(log), claims_(claims) {}
    ~Targeted() override { log_.push_back(name_ + ".destroyed"); }
    Ref* getTouchOwner() override { return this; }
    bool onTouchBegan(Touch* t) override
    {
        log_.push_back(name_ + ".began");
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch* t) override { log_.push_back(name_ + ".moved"); }
    void onTouchEnded(Touch* t) override { log_.push_back(name_ + ".ended"); }
    void onTouchCancelled(Touch* t) override { log_.push_back(name_ + ".cancelled"); }
    std::function<void()> onBegan;

private:
    std::string name_;
    Log& log_;
    bool claims_;
};

/// A standard handler that writes "name.phase(n)" with the size of the set.
class Standard : public Ref, public StandardTouchDelegate {
public:
    Standard(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    Ref* getTouchOwner() override { return this; }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

private:
    void note(const char* phase, const std::vector<Touch*>& t)
    {
        log_.push_back(name_ + "." + phase + "(" + std::to_string(t.size()) + ")");
    }
    std::string name_;
    Log& log_;
};

struct HandlerSpec {
    std::string name;
    int priority;
    bool swallows;
    bool claims;
};

struct OrderCase {
    const char* what;
    std::vector<HandlerSpec> handlers;  // registered in this order
    Log expected;                       // began, moved, ended of one touch
};

class TouchTest : public UiTest {};

class TouchOrderTest : public UiTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, DeliversInOrderToClaimersOnly)
{
    const OrderCase& c = GetParam();
    Log log;
    std::vector<RefPtr<Targeted>> handlers;
    for (const HandlerSpec& h : c.handlers) {
        auto* t = new Targeted(h.name, log, h.claims);
        handlers.emplace_back(t);
        t->release();
        touches()->addTargetedDelegate(t, h.priority, h.swallows);
    }
    RefPtr<Standard> standard(new Standard("S", log));
    standard->release();
    touches()->addStandardDelegate(standard.get(), 0);

    began(1, Point(10, 10));
    moved(1, Point(12, 10));
    ended(1, Point(14, 10));
    EXPECT_EQ(log, c.expected) << c.what;
    touches()->removeAllDelegates();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrderTest,
    ::testing::Values(
        OrderCase{"ascending priority, nobody claims",
                  {{"A", 5, true, false}, {"B", -3, true, false}, {"C", 0, true, false}},
                  {"B.began", "C.began", "A.began", "S.began(1)", "S.moved(1)", "S.ended(1)"}},
        OrderCase{"equal priority: newest first",
                  {{"A", 0, true, false}, {"B", 0, true, false}, {"C", 0, true, false}},
                  {"C.began", "B.began", "A.began", "S.began(1)", "S.moved(1)", "S.ended(1)"}},
        OrderCase{"a swallowing claim hides the touch from everyone after",
                  {{"A", -1, true, true}, {"B", 0, true, true}},
                  {"A.began", "A.moved", "A.ended"}},
        OrderCase{"a claim without swallow passes the touch on (bar at 0, menu at 1)",
                  {{"Bar", 0, false, true}, {"Menu", 1, true, true}},
                  {"Bar.began", "Menu.began", "Bar.moved", "Menu.moved", "Bar.ended", "Menu.ended"}},
        OrderCase{"only claimers hear moved and ended",
                  {{"A", 0, false, false}, {"B", 1, false, true}},
                  {"A.began", "B.began", "S.began(1)", "B.moved", "S.moved(1)", "B.ended", "S.ended(1)"}}));

TEST_F(TouchTest, RegistrationDuringDispatchTakesEffectAfterIt)
{
    Log log;
    RefPtr<Targeted> a(new Targeted("A", log, false)), late(new Targeted("Late", log, false));
    a->release();
    late->release();
    a->onBegan = [&] { touches()->addTargetedDelegate(late.get(), -50, true); };
    touches()->addTargetedDelegate(a.get(), 0, true);
    began(1, Point(0, 0));
    EXPECT_EQ(log, (Log{"A.began"}));
    a->onBegan = nullptr;
    ended(1, Point(0, 0));
    log.clear();
    began(2, Point(0, 0));
    EXPECT_EQ(log, (Log{"Late.began", "A.began"}));
    touches()->removeAllDelegates();
}

TEST_F(TouchTest, RemovedDuringDispatchGetsNothingAndLivesUntilItEnds)
{
    Log log;
    RefPtr<Targeted> a(new Targeted("A", log, false)), b(new Targeted("B", log, true)), c(new Targeted("C", log, false));
    a->release();
    b->release();
    c->release();
    Targeted* bRaw = b.get();
    a->onBegan = [&] {
        touches()->removeDelegate(bRaw);
        b.reset();  // the last reference outside the dispatcher
    };
    touches()->addTargetedDelegate(a.get(), -1, false);
    touches()->addTargetedDelegate(bRaw, 0, true);
    touches()->addTargetedDelegate(c.get(), 1, false);
    began(1, Point(0, 0));
    EXPECT_EQ(log, (Log{"A.began", "C.began", "B.destroyed"}));
    touches()->removeAllDelegates();
}

TEST_F(TouchTest, CancelGoesToClaimersAndStandardAndEndsTheTouch)
{
    Log log;
    RefPtr<Targeted> a(new Targeted("A", log, true));
    a->release();
    RefPtr<Standard> s(new Standard("S", log));
    s->release();
    touches()->addTargetedDelegate(a.get(), 0, false);
    touches()->addStandardDelegate(s.get(), 0);
    touches()->touchesBegan({{1, Point(0, 0)}, {2, Point(5, 5)}});
    touches()->touchesCancelled({{1, Point(0, 0)}, {2, Point(5, 5)}});
    moved(1, Point(3, 3));  // a finished touch is unknown now
    EXPECT_EQ(log, (Log{"A.began", "A.began", "S.began(2)", "A.cancelled", "A.cancelled", "S.cancelled(2)"}));
    touches()->removeAllDelegates();
}

TEST_F(TouchTest, LiftedWhileEventsAreOffTheClaimerIsCancelledAndTheIdIsFreeAgain)
{
    Log log;
    RefPtr<Targeted> a(new Targeted("A", log, true));
    a->release();
    touches()->addTargetedDelegate(a.get(), 0, true);
    began(0, Point(0, 0));
    touches()->setDispatchEvents(false);
    ended(0, Point(0, 0));
    touches()->setDispatchEvents(true);
    began(0, Point(1, 1));
    ended(0, Point(1, 1));
    EXPECT_EQ(log, (Log{"A.began", "A.cancelled", "A.began", "A.ended"}));
    touches()->removeAllDelegates();
}

TEST_F(TouchTest, TouchCarriesPreviousLocation)
{
    Log log;
    Point previous, now;
    struct Probe : Targeted {
        using Targeted::Targeted;
        Point* prev = nullptr;
        Point* cur = nullptr;
        void onTouchMoved(Touch* t) override
        {
            *prev = t->getPreviousLocation();
            *cur = t->getLocation();
        }
    };
    RefPtr<Probe> p(new Probe("P", log, true));
    p->release();
    p->prev = &previous;
    p->cur = &now;
    touches()->addTargetedDelegate(p.get(), 0, true);
    began(3, Point(10, 20));
    moved(3, Point(15, 25));
    EXPECT_EQ(previous, Point(10, 20));
    EXPECT_EQ(now, Point(15, 25));
    ended(3, Point(15, 25));
    touches()->removeAllDelegates();
}

/// A layer that records what it hears.
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create(Log* log)
    {
        auto* l = new RecordingLayer();
        l->init();
        l->log_ = log;
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*) override
    {
        log_->push_back("targeted.began");
        return true;
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { log_->push_back("standard.began"); }

private:
    Log* log_ = nullptr;
};

TEST_F(TouchTest, TouchEnabledLayerRegistersOnEnterAndLeavesOnExit)
{
    Log log;
    RecordingLayer* layer = RecordingLayer::create(&log);
    layer->setTouchEnabled(true);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_TRUE(log.empty()) << "not on stage yet";

    scene_->addChild(layer);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_EQ(log, (Log{"standard.began", "targeted.began"}));

    log.clear();
    layer->removeFromParent();
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_TRUE(log.empty());
}

} // namespace
