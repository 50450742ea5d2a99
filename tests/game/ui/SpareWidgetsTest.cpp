/*
 * Tests several unrelated widgets by their visible results: a shake action, a menu item with a
 * badge, a mask node and a scroll wrapper. The tests move time on with stepFrames, which runs
 * actions and also empties the autorelease pool, so it decides when unowned objects go. The scroll
 * test sends touches straight to the director's dispatcher. AdjScrollView then tells taps from
 * drags, and a tap ends up in the layer's touchAction.
 */
#include "EngineFixture.h"

#include "Framework/AdjLayer.h"
#include "Framework/AdjScrollView.h"
#include "Framework/BadgeMenuItem.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/MaskNode.h"
#include "Framework/ShakeAction.h"

#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

using namespace engine;

namespace {

using SpareWidgetsTest = EngineFixture;

// The shake sets positions around the parent's (0, 0), not around the node's own place. A node at
// (100, 100) therefore jumps to within 6 px across and 3 px up or down of the origin, and returns
// when the action ends.
TEST_F(SpareWidgetsTest, ShakeStaysNearTheParentOriginAndPutsTheNodeBack)
{
    runEmptyScene();
    Sprite* s = Sprite::create("dot.png");
    s->setPosition(100, 100);
    Director::getInstance()->getRunningScene()->addChild(s);
    s->runAction(ShakeAction::actionWithDuration(0.5f, 6, 3));
    for (int i = 0; i < 20; ++i) {
        stepFrames(1);
        if (s->getPosition() == Point(100, 100)) continue;  // before the first step
        EXPECT_LE(std::fabs(s->getPositionX()), 6.0f);
        EXPECT_LE(std::fabs(s->getPositionY()), 3.0f);
    }
    stepFrames(30);
    EXPECT_EQ(s->getPosition(), Point(100, 100));
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(SpareWidgetsTest, BadgeShowsTheCountAndHidesKeepingIt)
{
    BadgeMenuItem* item = BadgeMenuItem::create("bt_yes_default.png", "bt_yes_touch.png", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->getBadge()->isVisible());
    EXPECT_EQ(item->getBadge()->getColor(), Color3B(255, 0, 0));
    item->setBadgeCount(7);
    EXPECT_TRUE(item->getBadge()->isVisible());
    EXPECT_EQ(item->getBadgeLabel()->getString(), "7");
    EXPECT_EQ(item->getBadgeLabel()->getSpaceBTWLetters(), 4);
    const Size b = item->getBadge()->getContentSize();
    // The badge sits half its own size in from (180, 80): one of 40 x 30 would be at (160, 65).
    EXPECT_EQ(item->getBadge()->getPosition(), Point(180 - b.width / 2, 80 - b.height / 2));
    // Clearing only hides the badge and leaves the old text, so visibility, not the label, tells
    // whether a count is showing.
    item->clearBadgeCount();
    EXPECT_FALSE(item->getBadge()->isVisible());
    EXPECT_EQ(item->getBadgeLabel()->getString(), "7");
}

TEST_F(SpareWidgetsTest, MaskNodeHoldsItsSpriteAndTexture)
{
    Texture2D* t = TextureCache::getInstance()->addImage("loading.png");
    ASSERT_NE(t, nullptr);
    SpriteFrame* frame = SpriteFrame::create(t, Rect(0, 0, 96, 96));
    Sprite* object = Sprite::create("dot.png");
    // Without this reference the sprite could be freed with the pool, before its count is read.
    object->retain();
    MaskNode* m = MaskNode::createMaskForObject(frame, object);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->maskSprite(), object);
    EXPECT_EQ(MaskNode::createMaskForObject(nullptr, object), nullptr);
    stepFrames(1);  // the pool lets the node go
    // The one left is the reference taken above. If the mask, or the failed create with a null
    // frame, had kept a hold on the sprite, the count would be higher.
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
}

} // namespace

namespace {

// Counts the taps that reach it. Its length of 900 differs from the 600 given to setScrollView, so
// the test can tell which of the two is in use.
class TapList : public AdjLayer {
public:
    ENGINE_CREATE_FUNC(TapList)
    float getContentsLength() override { return 900; }
    void touchAction(Touch*, const Point&, Node*) override { ++taps; }
    int taps = 0;
};

TEST_F(SpareWidgetsTest, ScrollWrapperTellsTapsFromDrags)
{
    runEmptyScene();
    AdjScrollView* view = AdjScrollView::create();
    TapList* list = TapList::create();
    ASSERT_TRUE(view->setScrollView(list, 400, 300, true, true, 600, Point(100, 100), Point()));
    EXPECT_EQ(view->getViewSize(), Size(400, 300));
    EXPECT_EQ(view->getLB(), Point(100, 100));
    EXPECT_EQ(list->getContentsSizeMax(), Size(400, 600));
    view->setTouchEnabled(true);
    Director::getInstance()->getRunningScene()->addChild(view);

    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    struct Case {
        float dx, dy;
        int taps;
    };
    int expected = 0;
    // Moving 8 px along one axis still counts as a tap, and 9 px makes it a drag. The list keeps a
    // running total, so expected goes 1, 2, 3, 3, 3.
    for (const Case& c : {Case{0, 0, 1}, Case{8, 0, 1}, Case{0, -8, 1}, Case{9, 0, 0}, Case{0, 9, 0}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        d->touchesBegan({{0, Point(200, 200)}});
        d->touchesMoved({{0, Point(200 + c.dx, 200 + c.dy)}});
        d->touchesEnded({{0, Point(200 + c.dx, 200 + c.dy)}});
        expected += c.taps;
        EXPECT_EQ(list->taps, expected);
        // Gives any movement left over from a drag time to settle before the next touch.
        stepFrames(30);
    }
    // From here the scrolled height is the list's own getContentsLength.
    view->refresh();
    EXPECT_EQ(view->getScrollView()->getContentSize(), Size(400, 900));
    EXPECT_EQ(view->getScrollView()->getContentOffset(), Point(0, -342));
}

} // namespace
