/*
 * Checks the order, filtering and lifetime rules of touch delivery by comparing logs of strings.
 * Probes registered with the director's dispatcher append an entry for each call to one log owned
 * by the fixture; tests feed touches in by hand and compare the log, so a missing, extra or
 * reordered call shows up. Hooks on the probes let a test add or remove delegates in the middle of
 * a delivery. The fixture holds references to the probes it makes, and its teardown unregisters
 * them before it lets them go.
 */
#include "UiTestFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

/// A targeted delegate that writes "name:phase:touch id" for every call (and "name:destroyed");
/// whether it claims is up to the test.
class TouchProbe : public Ref, public TargetedTouchDelegate {
public:
    // The probe comes back autoreleased, so a caller that wants it to survive the next drain of
    // the pool must take its own reference, as make() does.
    static TouchProbe* create(Log* log, const std::string& name, bool claims)
    {
        auto* p = new TouchProbe();
        p->log_ = log;
        p->name_ = name;
        p->claims_ = claims;
        p->autorelease();
        return p;
    }
    // The entry lets a test place the moment the last reference goes among the touch calls around
    // it.
    ~TouchProbe() override { log_->push_back(name_ + ":destroyed"); }
    Ref* getTouchOwner() override { return this; }
    bool onTouchBegan(Touch* t) override
    {
        // The entry is written before the hook runs, so whatever the hook does to the
        // registrations comes after it in the log.
        note("began", t);
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch* t) override
    {
        note("moved", t);
        if (onMoved) onMoved(t);
    }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
    std::function<void()> onBegan;
    std::function<void(Touch*)> onMoved;

private:
    TouchProbe() = default;
    // For probe "A" and touch 1 a began gives "A:began:1".
    void note(const char* what, Touch* t) { log_->push_back(name_ + ":" + what + ":" + std::to_string(t->getID())); }
    Log* log_ = nullptr;
    std::string name_;
    bool claims_ = false;
};

/// A standard delegate that writes "name:phase:number of touches in the set".
class TouchesProbe : public Ref, public StandardTouchDelegate {
public:
    static TouchesProbe* create(Log* log, const std::string& name)
    {
        auto* p = new TouchesProbe();
        p->log_ = log;
        p->name_ = name;
        p->autorelease();
        return p;
    }
    Ref* getTouchOwner() override { return this; }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

private:
    TouchesProbe() = default;
    // One call gives one entry however many touches it carries: two touches in one call to "S" log
    // "S:began:2", not two entries.
    void note(const char* what, const std::vector<Touch*>& t)
    {
        log_->push_back(name_ + ":" + what + ":" + std::to_string(t.size()));
    }
    Log* log_ = nullptr;
    std::string name_;
};

class TouchDispatcherTest : public UiTest {
protected:
    /// A probe kept alive by the test but not registered.
    TouchProbe* make(const std::string& name, bool claims)
    {
        TouchProbe* p = TouchProbe::create(&log, name, claims);
        // This reference keeps the probe alive when a frame step drains the autorelease pool,
        // whether or not it is registered.
        held.emplace_back(p);
        return p;
    }
    // The claim is the probe's own answer in began, while priority and swallowing belong to the
    // registration, so the two flags end up in different places.
    TouchProbe* probe(const std::string& name, int priority, bool claims, bool swallows)
    {
        TouchProbe* p = make(name, claims);
        touches()->addTargetedDelegate(p, priority, swallows);
        return p;
    }
    TouchesProbe* standard(const std::string& name)
    {
        TouchesProbe* p = TouchesProbe::create(&log, name);
        held.emplace_back(p);
        touches()->addStandardDelegate(p, 0);
        return p;
    }
    void tap(int id)
    {
        touches()->touchesBegan({{id, Point(5, 5)}});
        touches()->touchesMoved({{id, Point(6, 5)}});
        touches()->touchesEnded({{id, Point(6, 5)}});
    }
    void TearDown() override
    {
        // The order matters: probes leave the dispatcher first, then lose the references in held,
        // and after that the base class takes the engine down.
        touches()->removeAllDelegates();
        held.clear();
        UiTest::TearDown();
    }
    Log log;  // outlives every probe: they are freed in TearDown at the latest
    std::vector<RefPtr<Ref>> held;
};

// The fields put swallows before claims, so the initialisers below read name, priority, swallows,
// claims.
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

// Googletest finds this overload through the argument's namespace and prints the description where
// it would otherwise dump the bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class TouchOrderTest : public TouchDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, DeliversInOrderToClaimersOnly)
{
    const OrderCase& c = GetParam();
    // The two flags cross over here: probe() takes claims before swallows, the reverse of
    // HandlerSpec. Both are bool, so a swapped pair would still compile.
    for (const HandlerSpec& h : c.handlers) probe(h.name, h.priority, h.claims, h.swallows);
    // S sits at priority 0 but hears a touch after all the targeted probes, even after A at 5 in
    // the first case.
    standard("S");

    began(1, Point(10, 10));
    moved(1, Point(12, 10));
    ended(1, Point(14, 10));
    EXPECT_EQ(log, c.expected) << c.what;
}

// Swallowing counts only together with a claim: in the first case all three probes swallow but
// none claims, so the touch still gets to S. In the last case A refuses and B claims without
// swallowing, so S hears everything and A drops out after began.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrderTest,
    ::testing::Values(
        OrderCase{"ascending priority, nobody claims",
                  {{"A", 5, true, false}, {"B", -3, true, false}, {"C", 0, true, false}},
                  {"B:began:1", "C:began:1", "A:began:1", "S:began:1", "S:moved:1", "S:ended:1"}},
        OrderCase{"equal priority: newest first",
                  {{"A", 0, true, false}, {"B", 0, true, false}, {"C", 0, true, false}},
                  {"C:began:1", "B:began:1", "A:began:1", "S:began:1", "S:moved:1", "S:ended:1"}},
        OrderCase{"a swallowing claim hides the touch from everyone after",
                  {{"A", -1, true, true}, {"B", 0, true, true}},
                  {"A:began:1", "A:moved:1", "A:ended:1"}},
        OrderCase{"a claim without swallow passes the touch on (bar at 0, menu at 1)",
                  {{"Bar", 0, false, true}, {"Menu", 1, true, true}},
                  {"Bar:began:1", "Menu:began:1", "Bar:moved:1", "Menu:moved:1", "Bar:ended:1", "Menu:ended:1"}},
        OrderCase{"only claimers hear moved and ended",
                  {{"A", 0, false, false}, {"B", 1, false, true}},
                  {"A:began:1", "B:began:1", "S:began:1", "B:moved:1", "S:moved:1", "B:ended:1", "S:ended:1"}}));

// The probes are registered in neither priority order nor its reverse: 1, 0, 0, -5 must come out
// as -5, 0, 0, 1, with the tie going to the later registration.
TEST_F(TouchDispatcherTest, PrioritiesAscendAndTheNewestOfEqualPriorityGoesFirst)
{
    probe("late", 1, false, false);
    probe("older", 0, false, false);
    probe("newer", 0, false, false);
    probe("early", -5, false, false);
    touches()->touchesBegan({{1, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"early:began:1", "newer:began:1", "older:began:1", "late:began:1"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimStopsTheTouchAndOnlyClaimersGetTheRest)
{
    // Registered first, yet absent from the expected log: the swallowing claim further down keeps
    // the touch from standard delegates whatever the registration order.
    standard("all");
    probe("passer", -2, true, false);  // claims but lets it go on
    // Set to swallow but refusing the touch, so the touch must go on to the next probe, and this
    // one hears no more of it.
    probe("skipper", -1, false, true);
    probe("swallower", 0, true, true);
    probe("never", 1, true, true);
    tap(1);
    EXPECT_EQ(log, (Log{"passer:began:1", "skipper:began:1", "swallower:began:1", "passer:moved:1", "swallower:moved:1",
                        "passer:ended:1", "swallower:ended:1"}));
}

TEST_F(TouchDispatcherTest, UnswallowedTouchesReachStandardDelegates)
{
    standard("all");
    probe("passer", 0, true, false);
    // Both touches travel in one batch. The targeted probe is called once per touch, and when it
    // is through with both, the standard one gets a single call with a set of two.
    touches()->touchesBegan({{1, Point(1, 1)}, {2, Point(2, 2)}});
    touches()->touchesEnded({{1, Point(1, 1)}, {2, Point(2, 2)}});
    EXPECT_EQ(log, (Log{"passer:began:1", "passer:began:2", "all:began:2", "passer:ended:1", "passer:ended:2",
                        "all:ended:2"}));
}

TEST_F(TouchDispatcherTest, CancelGoesToTheClaimerAndEndsTheTouch)
{
    probe("claimer", 0, true, true);
    touches()->touchesBegan({{3, Point(1, 1)}});
    touches()->touchesCancelled({{3, Point(1, 1)}});
    // The cancel has already finished touch 3, so an ended and a moved for the same id find no
    // touch and add nothing to the log.
    touches()->touchesEnded({{3, Point(1, 1)}});
    touches()->touchesMoved({{3, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"claimer:began:3", "claimer:cancelled:3"}));
}

TEST_F(TouchDispatcherTest, CancelGoesToClaimersAndStandardAndEndsTheTouch)
{
    probe("A", 0, true, false);
    standard("S");
    touches()->touchesBegan({{1, Point(0, 0)}, {2, Point(5, 5)}});
    // A claims without swallowing, so both sides know the touches and both must hear the cancel, A
    // per touch and S once for the pair.
    touches()->touchesCancelled({{1, Point(0, 0)}, {2, Point(5, 5)}});
    moved(1, Point(3, 3));  // a finished touch is unknown now
    EXPECT_EQ(log, (Log{"A:began:1", "A:began:2", "S:began:2", "A:cancelled:1", "A:cancelled:2", "S:cancelled:2"}));
}

TEST_F(TouchDispatcherTest, LiftedWhileEventsAreOffTheClaimerIsCancelledAndTheIdIsFreeAgain)
{
    probe("A", 0, true, true);
    began(0, Point(0, 0));
    touches()->setDispatchEvents(false);
    // The finger lifts while delivery is off. The claimer must then hear cancelled in place of
    // ended, or it would go on holding a touch that no longer exists.
    ended(0, Point(0, 0));
    touches()->setDispatchEvents(true);
    // A full began and ended for id 0 shows that the earlier touch no longer occupies that id.
    began(0, Point(1, 1));
    ended(0, Point(1, 1));
    EXPECT_EQ(log, (Log{"A:began:0", "A:cancelled:0", "A:began:0", "A:ended:0"}));
}

TEST_F(TouchDispatcherTest, DelegatesAddedDuringADispatchJoinAfterIt)
{
    TouchProbe* first = probe("first", 0, false, false);
    first->onBegan = [this] {
        // The size check makes the hook add just once: held has one entry during touch 1 and two
        // from then on, since probe() puts the new one there too.
        if (held.size() == 1) probe("added", -10, false, false);
    };
    touches()->touchesBegan({{1, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"first:began:1"}));
    log.clear();
    touches()->touchesBegan({{2, Point(1, 1)}});
    // At -10 the new probe goes ahead of the one that added it, but not until the touch after the
    // one in which it was added.
    EXPECT_EQ(log, (Log{"added:began:2", "first:began:2"}));
}

TEST_F(TouchDispatcherTest, RegistrationDuringDispatchTakesEffectAfterIt)
{
    TouchProbe* a = make("A", false);
    TouchProbe* late = make("Late", false);
    // Late is put at -50, ahead of A, which is already being called; it must neither hear the
    // current touch nor disturb its delivery.
    a->onBegan = [&] { touches()->addTargetedDelegate(late, -50, true); };
    touches()->addTargetedDelegate(a, 0, true);
    began(1, Point(0, 0));
    EXPECT_EQ(log, (Log{"A:began:1"}));
    // Without this the second began would register Late again in the middle of the delivery being
    // checked.
    a->onBegan = nullptr;
    ended(1, Point(0, 0));
    log.clear();
    began(2, Point(0, 0));
    EXPECT_EQ(log, (Log{"Late:began:2", "A:began:2"}));
}

TEST_F(TouchDispatcherTest, DelegatesRemovedDuringADispatchAreNotCalledAgain)
{
    TouchProbe* second = nullptr;
    TouchProbe* first = probe("first", 0, false, false);
    second = probe("second", 1, true, true);
    // The hook removes the probe next in line, which would have claimed the touch, and also the
    // probe whose began is still running. Neither may hear anything more of this touch or of the
    // next one.
    first->onBegan = [&] {
        touches()->removeDelegate(second);
        touches()->removeDelegate(first);
    };
    touches()->touchesBegan({{1, Point(1, 1)}});
    touches()->touchesEnded({{1, Point(1, 1)}});
    tap(2);
    EXPECT_EQ(log, (Log{"first:began:1"}));
}

TEST_F(TouchDispatcherTest, RemovedDuringDispatchGetsNothingAndLivesUntilItEnds)
{
    TouchProbe* a = make("A", false);
    TouchProbe* c = make("C", false);
    // Made without make(), since held would keep another reference and B could not be destroyed
    // within the test.
    RefPtr<TouchProbe> b(TouchProbe::create(&log, "B", true));
    step();  // drains the pool, so b is the only reference outside the dispatcher
    // The hook and the registration go through a raw pointer because b is emptied in the middle of
    // the delivery.
    TouchProbe* bRaw = b.get();
    a->onBegan = [&] {
        touches()->removeDelegate(bRaw);
        b.reset();
    };
    touches()->addTargetedDelegate(a, -1, false);
    touches()->addTargetedDelegate(bRaw, 0, true);
    touches()->addTargetedDelegate(c, 1, false);
    began(1, Point(0, 0));
    // B has no began entry, so the removal took hold at once. Its destruction comes after C, so
    // the dispatcher kept it alive until the delivery was over, although the test had dropped its
    // own reference during A's call.
    EXPECT_EQ(log, (Log{"A:began:1", "C:began:1", "B:destroyed"}));
}

TEST_F(TouchDispatcherTest, AddingTheSameDelegateTwiceKeepsOneRegistration)
{
    TouchProbe* p = probe("p", 0, false, false);
    touches()->addTargetedDelegate(p, 5, true);
    touches()->touchesBegan({{1, Point(1, 1)}});
    // If the second call had made another registration, this entry would appear twice.
    EXPECT_EQ(log, (Log{"p:began:1"}));
}

TEST_F(TouchDispatcherTest, TouchCarriesPreviousLocation)
{
    Point previous, now;
    TouchProbe* p = probe("P", 0, true, true);
    // Both locations are copied out during the callback, while the touch is at hand, and compared
    // after the delivery.
    p->onMoved = [&](Touch* t) {
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    began(3, Point(10, 20));
    moved(3, Point(15, 25));
    EXPECT_EQ(previous, Point(10, 20));
    EXPECT_EQ(now, Point(15, 25));
    ended(3, Point(15, 25));
}

/// A layer that records what it hears: the touch id one by one, the set size for all at once.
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
    // Claims each touch. The two began overrides write different prefixes, so the log tells which
    // kind of registration the layer has.
    bool onTouchBegan(Touch* t) override
    {
        log_->push_back("targeted:began:" + std::to_string(t->getID()));
        return true;
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override
    {
        log_->push_back("standard:began:" + std::to_string(t.size()));
    }

private:
    Log* log_ = nullptr;
};

TEST_F(TouchDispatcherTest, TouchEnabledLayerRegistersOnEnterAndLeavesOnExit)
{
    RecordingLayer* layer = RecordingLayer::create(&log);
    // Enabling touches on a layer that is not on stage must not register it; the registration
    // waits until the layer enters the running scene.
    layer->setTouchEnabled(true);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_TRUE(log.empty()) << "not on stage yet";

    scene_->addChild(layer);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    // The mode changes while the layer is registered, so it has to move from one kind of delegate
    // to the other. One entry of each kind shows that the old registration did not stay behind.
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_EQ(log, (Log{"standard:began:1", "targeted:began:1"}));

    log.clear();
    // Touches stay enabled on the layer; leaving the stage alone has to end its registration.
    layer->removeFromParent();
    began(1, Point(0, 0));
    ended(1, Point(0, 0));
    EXPECT_TRUE(log.empty());
}

} // namespace
