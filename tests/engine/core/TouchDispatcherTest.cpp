/*
 * Checks which delegates a touch reaches, in what order, and how claiming and swallowing shape the
 * rest of its life. Probes write their calls as text into the fixture's shared log, and tests
 * compare the whole log, so a missing, extra or misplaced call fails. probe() creates, keeps and
 * registers a targeted delegate; touches are then fed straight into the director's dispatcher. The
 * answer to the began call decides who hears the later phases.
 */
#include "CoreFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

/// A targeted delegate that logs every call; whether it claims is up to the test.
class Probe : public Ref, public TargetedTouchDelegate {
public:
    static Probe* create(Log* log, const std::string& name, bool claims)
    {
        auto* p = new Probe();
        p->log_ = log;
        p->name_ = name;
        p->claims_ = claims;
        p->autorelease();
        return p;
    }
    Ref* getTouchOwner() override { return this; }
    // The hook runs after logging and before the claim is returned, so a test can add or remove
    // delegates in the middle of a dispatch.
    bool onTouchBegan(Touch* t) override
    {
        note("began", t);
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
    std::function<void()> onBegan;

private:
    void note(const char* what, Touch* t) { log_->push_back(name_ + ":" + what + ":" + std::to_string(t->getID())); }
    Log* log_ = nullptr;
    std::string name_;
    bool claims_ = false;
};

/// A standard delegate that logs how many touches each call carries.
class AllProbe : public Ref, public StandardTouchDelegate {
public:
    static AllProbe* create(Log* log)
    {
        auto* p = new AllProbe();
        p->log_ = log;
        p->autorelease();
        return p;
    }
    Ref* getTouchOwner() override { return this; }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

private:
    // The entry ends in the size of the batch, not in a touch id: two touches in one call give
    // all:began:2.
    void note(const char* what, const std::vector<Touch*>& t)
    {
        log_->push_back(std::string("all:") + what + ":" + std::to_string(t.size()));
    }
    Log* log_ = nullptr;
};

class TouchDispatcherTest : public CoreFixture {
protected:
    TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    Probe* probe(const std::string& name, int priority, bool claims, bool swallows)
    {
        Probe* p = Probe::create(&log, name, claims);
        // Keeps the probe alive for the whole test, so the raw pointer returned here stays valid
        // even after the delegate is removed.
        held.emplace_back(p);
        touches()->addTargetedDelegate(p, priority, swallows);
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
        // Delegates are unregistered while held still owns the probes, and both steps come before
        // the base fixture is torn down.
        touches()->removeAllDelegates();
        held.clear();
        CoreFixture::TearDown();
    }
    Log log;
    std::vector<RefPtr<Ref>> held;
};

TEST_F(TouchDispatcherTest, PrioritiesAscendAndTheNewestOfEqualPriorityGoesFirst)
{
    probe("late", 1, false, false);
    probe("older", 0, false, false);
    probe("newer", 0, false, false);
    probe("early", -5, false, false);
    // Nobody claims, so the touch visits all four: -5, then the two at 0 with the later
    // registration first, then 1.
    touches()->touchesBegan({{1, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"early:began:1", "newer:began:1", "older:began:1", "late:began:1"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimStopsTheTouchAndOnlyClaimersGetTheRest)
{
    RefPtr<AllProbe> all(AllProbe::create(&log));
    touches()->addStandardDelegate(all.get(), 0);
    probe("passer", -2, true, false);  // claims but lets it go on
    probe("skipper", -1, false, true);
    probe("swallower", 0, true, true);
    probe("never", 1, true, true);
    // passer claims without swallowing and skipper does not claim, so the touch goes on past both.
    // swallower claims and swallows, which ends the trip before never and the standard delegate.
    // The move and the end reach just the two claimers.
    tap(1);
    EXPECT_EQ(log, (Log{"passer:began:1", "skipper:began:1", "swallower:began:1", "passer:moved:1", "swallower:moved:1",
                        "passer:ended:1", "swallower:ended:1"}));
}

TEST_F(TouchDispatcherTest, UnswallowedTouchesReachStandardDelegates)
{
    RefPtr<AllProbe> all(AllProbe::create(&log));
    touches()->addStandardDelegate(all.get(), 0);
    probe("passer", 0, true, false);
    // A targeted delegate gets one call per touch, the standard one a single call for both, after
    // the targeted calls.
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
    // The cancel has already ended touch 3, so these two late phases must log nothing.
    touches()->touchesEnded({{3, Point(1, 1)}});
    touches()->touchesMoved({{3, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"claimer:began:3", "claimer:cancelled:3"}));
}

TEST_F(TouchDispatcherTest, DelegatesAddedDuringADispatchJoinAfterIt)
{
    Probe* first = probe("first", 0, false, false);
    first->onBegan = [this] {
        // True just while first is the only probe, so touch 2 does not add another. At priority
        // -10 the newcomer sorts ahead of first, but it is heard from touch 2 on.
        if (held.size() == 1) probe("added", -10, false, false);
    };
    touches()->touchesBegan({{1, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"first:began:1"}));
    log.clear();
    touches()->touchesBegan({{2, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"added:began:2", "first:began:2"}));
}

TEST_F(TouchDispatcherTest, DelegatesRemovedDuringADispatchAreNotCalledAgain)
{
    Probe* second = nullptr;
    Probe* first = probe("first", 0, false, false);
    second = probe("second", 1, true, true);
    // second is next in line for the same touch and must be skipped. first also removes itself
    // while its hook is running; held keeps it, and the hook with it, alive.
    first->onBegan = [&] {
        touches()->removeDelegate(second);
        touches()->removeDelegate(first);
    };
    touches()->touchesBegan({{1, Point(1, 1)}});
    touches()->touchesEnded({{1, Point(1, 1)}});
    tap(2);
    EXPECT_EQ(log, (Log{"first:began:1"}));
}

TEST_F(TouchDispatcherTest, AddingTheSameDelegateTwiceKeepsOneRegistration)
{
    Probe* p = probe("p", 0, false, false);
    // This registration differs in priority and swallowing, yet the touch must be logged once.
    touches()->addTargetedDelegate(p, 5, true);
    touches()->touchesBegan({{1, Point(1, 1)}});
    EXPECT_EQ(log, (Log{"p:began:1"}));
}

} // namespace
