/*
 * Drives a scroll view with simulated touches and frame steps and checks where its content ends
 * up. The fixture puts a 305-high view over 2310-high content, so the vertical offset runs from
 * 305 - 2310 = -2005, which shows the top, to 0, which shows the bottom. Tests set an offset, send
 * touches, step until the motion has ended and compare offsets or delegate calls. The later tests
 * use delegates that change or remove the view from inside its own callbacks.
 */
#include "../input/UiTestFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDelegate.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

class Counter : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0, zooms = 0;
};

/// The ranking panel's geometry: a 346x305 view at (100, 50) onto 346x2310 of rows.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        content = Layer::create();
        content->setContentSize(Size(346, 2310));
        view = ScrollView::create(Size(346, 305), content);
        view->setDirection(ScrollViewDirection::Vertical);
        view->setPosition(Point(100, 50));
        view->setDelegate(&counter);
        scene_->addChild(view);
    }

    /// A vertical drag inside the view by dy in steps of `stepDy`, then the finger lifts.
    void drag(float dy, float stepDy = 10)
    {
        // The start point lies inside the view, which covers x 100 to 446 and y 50 to 355. Without
        // that the view would not take the touch.
        Point p(200, 150);
        began(1, p);
        float done = 0;
        // Moves in whole steps, so a dy that is no multiple of stepDy overshoots: 25 in steps of
        // 10 ends at 30. A dy of 0 sends no move and is a tap.
        while (std::abs(done) < std::abs(dy)) {
            done += dy > 0 ? stepDy : -stepDy;
            moved(1, Point(p.x, p.y + done));
        }
        ended(1, Point(p.x, p.y + done));
    }

    Layer* content = nullptr;
    ScrollView* view = nullptr;
    Counter counter;
};

TEST_F(ScrollViewTest, UnanimatedOffsetIsKeptExactlyBeyondTheLimits)
{
    EXPECT_EQ(view->minContainerOffset(), Point(0, 305 - 2310));
    // Lies 5 beyond the limit of -2005. Neither updateInset, nor passing time, nor a tap may pull
    // it back; only a drag does.
    view->setContentOffset(Point(0, -2010), false);
    view->updateInset();
    step(30);
    EXPECT_EQ(view->getContentOffset(), Point(0, -2010));
    // A tap is not a drag: still no clamping.
    began(1, Point(200, 150));
    ended(1, Point(200, 150));
    step(30);
    EXPECT_EQ(view->getContentOffset(), Point(0, -2010));
}

// A start offset, a drag and the offset where the view must come to rest.
struct DragCase {
    const char* what;
    float startY;
    float dragY;
    bool bounce;
    float expectY;  // NAN: anywhere within the limits
};

class ScrollDragTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDragTest, OffsetAfterTheDragSettlesWithinTheLimits)
{
    const DragCase& c = GetParam();
    view->setBounceable(c.bounce);
    view->setContentOffset(Point(0, c.startY));
    drag(c.dragY);
    // Long enough for deceleration and bounce to finish, which the two checks below confirm before
    // the position counts.
    step(120);
    Point o = view->getContentOffset();
    EXPECT_FALSE(view->isDecelerating()) << c.what;
    EXPECT_FALSE(view->isAnimating()) << c.what;
    EXPECT_EQ(o.x, 0) << c.what;
    EXPECT_GE(o.y, view->minContainerOffset().y) << c.what;
    EXPECT_LE(o.y, 0) << c.what;
    // NAN compares unequal to everything, itself included, so it has to be recognised with isnan;
    // such cases check the limits only.
    if (!std::isnan(c.expectY)) {
        EXPECT_FLOAT_EQ(o.y, c.expectY) << c.what;
    }
    EXPECT_GT(counter.scrolls, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollDragTest,
    ::testing::Values(DragCase{"pulled past the top bounces back to it", -2005, -150, true, -2005},
                      DragCase{"pulled past the bottom bounces back to it", 0, 150, true, 0},
                      DragCase{"without bounce it stops at the limit", 0, 150, false, 0},
                      DragCase{"from beyond the limit a drag brings it inside", -2010, 40, true, NAN},
                      DragCase{"inside: moves and decelerates", -1000, 60, true, NAN}));

TEST_F(ScrollViewTest, DragFollowsTheFingerAndDeceleratesFurther)
{
    view->setContentOffset(Point(0, -1000));
    began(1, Point(200, 150));
    moved(1, Point(200, 160));  // passes the threshold: the drag starts here
    moved(1, Point(200, 170));
    moved(1, Point(230, 180));  // vertical only: the x part is ignored
    // The move to 160 only starts the drag and shifts nothing. The next two add 10 each: -1000 +
    // 20 = -980.
    EXPECT_EQ(view->getContentOffset(), Point(0, -980));
    ended(1, Point(230, 180));
    step(5);
    // No finger is down any more, so further movement can only come from deceleration.
    EXPECT_GT(view->getContentOffset().y, -980);
}

TEST_F(ScrollViewTest, WithoutBounceADragNeverLeavesTheLimits)
{
    view->setBounceable(false);
    view->setContentOffset(Point(0, 0));
    began(1, Point(200, 150));
    for (int i = 1; i <= 10; ++i) {
        moved(1, Point(200, 150 + 10.0f * float(i)));
        // Checked after every move, because the limit must hold while the finger is still down and
        // not just after settling.
        EXPECT_LE(view->getContentOffset().y, 0);
    }
    ended(1, Point(200, 250));
}

TEST_F(ScrollViewTest, HorizontalViewMovesOnlyAcross)
{
    view->setDirection(ScrollViewDirection::Horizontal);
    content->setContentSize(Size(1000, 305));
    view->setContentOffset(Point(-300, 0));
    began(1, Point(200, 150));
    moved(1, Point(210, 150));
    moved(1, Point(230, 170));
    // The first move starts the drag at x 210, the second adds 20: -300 + 20 = -280. The 20 upward
    // are ignored.
    EXPECT_EQ(view->getContentOffset(), Point(-280, 0));
    ended(1, Point(230, 170));
}

TEST_F(ScrollViewTest, ClaimsInsideWithoutSwallowing)
{
    RefPtr<TouchWitness> below(new TouchWitness());
    // Drops the reference from new, leaving the RefPtr as the only owner here.
    below->release();
    touches()->addTargetedDelegate(below.get(), 1, true);
    view->setContentOffset(Point(0, -1000));
    drag(40);
    // One drag of several moves counts as 1, so seen counts touches and not events.
    EXPECT_EQ(below->seen, 1) << "passed on";
    EXPECT_NE(view->getContentOffset().y, -1000) << "and the view scrolled";

    // Lets the first drag run out, so that a later change of offset could only come from the
    // second touch.
    step(120);
    float before = view->getContentOffset().y;
    began(2, Point(20, 20));  // outside the view
    moved(2, Point(20, 80));
    ended(2, Point(20, 80));
    step(10);
    EXPECT_EQ(view->getContentOffset().y, before);
    EXPECT_EQ(below->seen, 2);
    // Unregisters the witness before its RefPtr goes out of scope.
    touches()->removeDelegate(below.get());
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesExactly)
{
    view->setContentOffset(Point(0, -500), true);
    // The animation has to be under way right after the call, before any frame has run.
    EXPECT_TRUE(view->isAnimating());
    step(30);
    EXPECT_EQ(view->getContentOffset(), Point(0, -500));
}

TEST_F(ScrollViewTest, ZoomTellsTheDelegate)
{
    view->setZoomScale(1.5f);
    EXPECT_EQ(counter.zooms, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    // The limits follow the scaled content: 2310 * 1.5 = 3465, so the lowest offset becomes 305 -
    // 3465 = -3160.
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, 305 - 2310 * 1.5f);
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheViewInDesignCoordinates)
{
    // Runs a frame so that the draw list holds commands to inspect.
    step();
    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    std::vector<Rect> scissors;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::SetScissor) scissors.push_back(c.scissor);
    ASSERT_EQ(scissors.size(), 1u);
    EXPECT_EQ(scissors[0], Rect(100, 50, 346, 305));
    // The clip must be lifted after the content, or anything drawn later would be cut to the view
    // as well.
    EXPECT_EQ(list.commands.back().kind, DrawCommand::Kind::ClearScissor);
}

} // namespace

namespace {

/// Acts once, the first time the view scrolls while decelerating (or zooms), and counts calls after.
class Meddler : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* v) override
    {
        if (acted) {
            ++callsAfter;
            return;
        }
        // Scrolling caused by the finger is let through; the action waits for the first scroll
        // after release.
        if (!v->isDecelerating() || !onFling) return;
        // Set before the action, because the action may itself scroll the view and come back into
        // this method. Such a call then only counts, instead of running the action again without
        // end.
        acted = true;
        onFling(v);
    }
    void scrollViewDidZoom(ScrollView* v) override
    {
        if (onZoom) onZoom(v);
    }
    std::function<void(ScrollView*)> onFling, onZoom;
    bool acted = false;
    int callsAfter = 0;
};

/// Tells when it is destroyed.
class WatchedScrollView : public ScrollView {
public:
    explicit WatchedScrollView(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedScrollView() override { *destroyed_ = true; }

private:
    // Points to a flag outside the object, so it can be read after the view is gone. The flag must
    // outlive the view.
    bool* destroyed_;
};

class ScrollViewDelegateRulesTest : public ScrollViewTest {
protected:
    /// Pulls the top of the content down past the overscroll margin and lets go: the first
    /// deceleration step lands far out and would bounce back.
    void flingPastTheTop()
    {
        began(1, Point(200, 100));
        // The first pass repeats the start point; real movement begins at 110, and the last move
        // matches the point where the finger lifts.
        for (float y = 100; y <= 190; y += 10) moved(1, Point(200, y));
        ended(1, Point(200, 190));
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(view->isDecelerating());
    }
};

// Rule: an offset the delegate sets is kept, whatever the view was doing.
TEST_F(ScrollViewDelegateRulesTest, OffsetSetByTheDelegateIsKept)
{
    Meddler m;
    // 30 is above the upper limit of 0, where a bounce would normally pull the content back.
    // Staying at 30 shows that the view gave up its own motion for the delegate's offset.
    const Point pinned(0, 30);  // beyond the limits on purpose
    m.onFling = [&](ScrollView* v) { v->setContentOffset(pinned); };
    view->setDelegate(&m);
    flingPastTheTop();
    step(30);
    EXPECT_TRUE(m.acted);
    EXPECT_EQ(view->getContentOffset(), pinned);

    const Point chosen(0, -400);
    m.onZoom = [&](ScrollView* v) { v->setContentOffset(chosen); };
    // Calls onZoom before returning. Whatever the view does to its offset while zooming must not
    // replace the -400 set there.
    view->setZoomScale(1.5f);
    EXPECT_EQ(view->getContentOffset(), chosen);
}

// Rule: a view removed from its parent stops its timers and calls its delegate no more.
TEST_F(ScrollViewDelegateRulesTest, ViewRemovedMidFlingStopsAndIsFreed)
{
    // Both settings are tried, since the view handles a passed limit differently with and without
    // bounce.
    for (bool bounce : {true, false}) {
        SCOPED_TRACE(bounce ? "bounceable" : "not bounceable");
        bool destroyed = false;
        auto* watched = new WatchedScrollView(&destroyed);
        watched->initWithViewSize(Size(346, 305), nullptr);
        watched->setContentSize(Size(346, 2310));
        watched->setDirection(ScrollViewDirection::Vertical);
        watched->setPosition(Point(100, 50));
        watched->setBounceable(bounce);
        // Gives the creator's reference to the pool. Once that is drained the scene is the only
        // owner, so removal in the callback can free the view.
        watched->autorelease();
        // The first round removes the fixture's view; in the second, view is null because the
        // first round cleared it.
        if (view) view->removeFromParent();
        view = watched;
        scene_->addChild(view);
        Meddler m;
        m.onFling = [](ScrollView* v) { v->removeFromParent(); };
        view->setDelegate(&m);
        flingPastTheTop();
        step(30);
        EXPECT_TRUE(m.acted);
        // Removal happens in the middle of a deceleration step, and not even the rest of that step
        // may call the delegate again.
        EXPECT_EQ(m.callsAfter, 0);
        EXPECT_TRUE(destroyed);
        // Only matters when the check above failed: the surviving view would keep a pointer to m,
        // which ends with this round.
        if (!destroyed) view->setDelegate(nullptr);
        // The view has been destroyed, so the pointer must not reach the next round.
        view = nullptr;
    }
}

} // namespace
