/*
 * Drives the on-screen battle controls with made-up touches and checks which areas accept them,
 * which images show, and which direction stays held. The controls live on a plain colour layer,
 * and the chosen hero comes from the profile, so both must be in place before initLayer. Touches
 * count only once the controls are opened and no longer stopped, which is why most touch tests
 * begin with build and openAndRelease. Shop-driven changes such as the skill button, its level
 * badge and the upgraded images are checked through the same object.
 */
#include "HudFixture.h"

#include "battle/hud/VorlakUI_ControlLayer.h"

#include "Framework/CustomLabelBMFont.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/TextureCache.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <memory>

using namespace engine;

namespace {

class ControlLayerTest : public HudFixture {
protected:
    // The order matters: initLayer reads the selected hero to decide on the jump button and adds
    // its sprites to the layer given by setLayer.
    void build(int hero = 0)
    {
        profile()->selectedCharacter = hero;
        hudLayer = LayerColor::create(Color4B(0, 0, 0, 0));
        scene()->addChild(hudLayer.get());
        controls = std::make_unique<VorlakUI_ControlLayer>();
        controls->setLayer(hudLayer.get());
        controls->initLayer();
    }
    // A fresh layer is both closed and stopped, and either state alone blocks touches, so both
    // have to be lifted.
    void openAndRelease()
    {
        controls->openUI(true);
        controls->stopController(false);
    }
    void TearDown() override
    {
        // The controls go first, while the layer holding their sprites is still alive, and the
        // base fixture's teardown comes last.
        controls.reset();
        hudLayer.reset();
        HudFixture::TearDown();
    }
    static Touch* at(float x, float y) { return Touch::create(1, Point(x, y)); }
    static Touch* at(const Point& p) { return Touch::create(1, p); }

    RefPtr<LayerColor> hudLayer;
    std::unique_ptr<VorlakUI_ControlLayer> controls;
};

TEST_F(ControlLayerTest, StartsStoppedClosedAndHiddenWithTheLeftPadMirrored)
{
    build();
    EXPECT_TRUE(controls->isStopped());
    EXPECT_FALSE(controls->isUIOpened());
    EXPECT_FALSE(controls->getLeftPadDefault()->isVisible());
    EXPECT_FALSE(controls->getActionDefault()->isVisible());
    EXPECT_FALSE(controls->getSkillDefault()->isVisible());
    EXPECT_FALSE(controls->getSkillDisable()->isVisible());
    EXPECT_TRUE(controls->getLeftPadDefault()->isFlipX());
    EXPECT_TRUE(controls->getLeftArrow()->isFlipX());
    EXPECT_FALSE(controls->getRightArrow()->isFlipX());
    EXPECT_EQ(controls->getLeftPadDefault()->getPosition(), Point(89, 73));
    EXPECT_EQ(controls->getRightPadDefault()->getPosition(), Point(240, 73));
    EXPECT_EQ(controls->getActionDefault()->getPosition(), Point(winWidth() - 88, 72));
    // The x position is cut to a whole pixel: a window 1136.5 wide would give 902, not 902.5.
    EXPECT_EQ(controls->getSkillDefault()->getPosition(), Point(float(int(winWidth() - 234)), 60));
}

TEST_F(ControlLayerTest, ClosedOrStoppedControlsIgnoreEveryTouch)
{
    build();
    const Point action = controls->getActionDefault()->getPosition();
    const Point left = controls->getLeftPadDefault()->getPosition();
    // Lifts the stop while the controls are still closed, then does the reverse, so each condition
    // is shown to block on its own.
    controls->stopController(false);
    EXPECT_FALSE(controls->isTouchInside(at(action), VorlakUI_ControlLayer::AREA_ACTION)) << "closed";
    controls->openUI(true);
    controls->stopController(true);
    EXPECT_FALSE(controls->isTouchInside(at(action), VorlakUI_ControlLayer::AREA_ACTION)) << "stopped";
    // touchBegan still returns true while stopped, so the return value does not tell whether a
    // press took effect; the images and the held direction do.
    EXPECT_TRUE(controls->touchBegan(at(action), false));
    EXPECT_TRUE(controls->touchBegan(at(left), false));
    EXPECT_TRUE(controls->getActionDefault()->isVisible());
    EXPECT_TRUE(controls->getLeftPadDefault()->isVisible());
    EXPECT_FALSE(controls->isLeftPressed());
}

TEST_F(ControlLayerTest, PadAreasReachOneImageWidthOutwardAndAThirdOfTheHeightUpAndDown)
{
    build();
    openAndRelease();
    const Size pad = controls->getLeftPadDefault()->getContentSize();
    const Point l = controls->getLeftPadDefault()->getPosition();
    const Point r = controls->getRightPadDefault()->getPosition();
    const float third = pad.height / 3;
    struct Case {
        const char* name;
        Point p;
        int area;
        bool inside;
    };
    // Points lie a pixel or two either side of each edge. For a pad 90 wide and 60 high, the left
    // area would run from 135 left of the centre (45 + 90) to 45 right of it, and 50 up and down
    // (30 + 20). The right pad mirrors this, so neither grows into the gap between them.
    const Case cases[] = {
        {"left pad centre", l, 1, true},
        {"a width left of the left pad", Point(l.x - pad.width / 2 - pad.width + 1, l.y), 1, true},
        {"beyond that", Point(l.x - pad.width / 2 - pad.width - 2, l.y), 1, false},
        {"a third above", Point(l.x, l.y + pad.height / 2 + third - 1), 1, true},
        {"a third below", Point(l.x, l.y - pad.height / 2 - third + 1), 1, true},
        {"above the third", Point(l.x, l.y + pad.height / 2 + third + 2), 1, false},
        {"the left pad gains nothing on its right", Point(l.x + pad.width / 2 + 2, l.y), 1, false},
        {"a width right of the right pad", Point(r.x + pad.width / 2 + pad.width - 1, r.y), 2, true},
        {"the right pad gains nothing on its left", Point(r.x - pad.width / 2 - 2, r.y), 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(controls->isTouchInside(at(c.p), c.area), c.inside) << c.name;
    const Size act = controls->getActionDefault()->getContentSize();
    const Point a = controls->getActionDefault()->getPosition();
    EXPECT_TRUE(controls->isTouchInside(at(a.x + act.width / 2 - 1, a.y), 3));
    EXPECT_FALSE(controls->isTouchInside(at(a.x + act.width / 2 + 2, a.y), 3)) << "buttons get no margin";
    // Blocking the action button takes away its touch area even though the controls are open and
    // running.
    controls->setBlockedAction(true);
    EXPECT_FALSE(controls->isTouchInside(at(a), 3));
}

TEST_F(ControlLayerTest, PressesAndReleasesShowOnThePadAndButtons)
{
    build();
    openAndRelease();
    const Point l = controls->getLeftPadDefault()->getPosition();
    const Point r = controls->getRightPadDefault()->getPosition();
    const Point a = controls->getActionDefault()->getPosition();

    // The second argument tells a finger landing here (false) from one sliding in (true). Pads
    // accept both, while the action and skill buttons accept only a landing.
    controls->touchBegan(at(l), false);
    EXPECT_FALSE(controls->getLeftPadDefault()->isVisible());
    EXPECT_TRUE(controls->isLeftPressed());
    // Going 200 up leaves the pad's area, which restores the idle image but keeps the direction
    // held.
    controls->touchMoved(at(l.x, l.y + 200));
    EXPECT_TRUE(controls->getLeftPadDefault()->isVisible()) << "the finger has left the pad";
    EXPECT_TRUE(controls->isLeftPressed());

    // Sliding from the left half onto the right half switches direction.
    controls->touchBegan(at(r), true);
    EXPECT_TRUE(controls->isRightPressed());
    EXPECT_FALSE(controls->isLeftPressed());
    EXPECT_FALSE(controls->getRightPadDefault()->isVisible());
    // Releasing restores the image only; the direction changes when the other pad is pressed.
    controls->touchEnded(at(r));
    EXPECT_TRUE(controls->getRightPadDefault()->isVisible());
    EXPECT_TRUE(controls->isRightPressed()) << "the hero keeps running the way it faces";

    // Sliding onto the action button never presses it; a touch that starts there does.
    controls->touchBegan(at(a), true);
    EXPECT_TRUE(controls->getActionDefault()->isVisible());
    controls->touchBegan(at(a), false);
    EXPECT_FALSE(controls->getActionDefault()->isVisible());
    controls->touchEnded(at(a));
    EXPECT_TRUE(controls->getActionDefault()->isVisible());
}

TEST_F(ControlLayerTest, TheSkillButtonWaitsForAPurchase)
{
    build();
    openAndRelease();
    const Point s = controls->getSkillDefault()->getPosition();
    EXPECT_TRUE(controls->isTouchInside(at(s), VorlakUI_ControlLayer::AREA_SKILL)) << "the area exists";
    controls->touchBegan(at(s), false);
    EXPECT_FALSE(controls->isSkillOpened());
    EXPECT_EQ(controls->getSkillLevelLabel(), nullptr);

    // The level has to be in the profile before skillBtnOpen, which takes the badge's number from
    // that shop entry.
    profile()->playshop[11] = 2;
    controls->skillBtnOpen(11);
    EXPECT_TRUE(controls->isSkillOpened());
    EXPECT_TRUE(controls->getSkillDefault()->isVisible());
    ASSERT_NE(controls->getSkillLevelLabel(), nullptr);
    EXPECT_EQ(controls->getSkillLevelLabel()->getString(), "2");
    EXPECT_NE(controls->getSkillDefault()->getActionByTag(VorlakUI_ControlLayer::kSkillPulseTag), nullptr);
    stepFrames(framesFor(3.0f));
    EXPECT_EQ(controls->getSkillDefault()->getActionByTag(VorlakUI_ControlLayer::kSkillPulseTag), nullptr)
        << "three pulses, 3 s";
    // The pulse must end at normal size, or the button would stay enlarged or shrunk after its
    // action is gone.
    EXPECT_FLOAT_EQ(controls->getSkillDefault()->getScale(), 1.0f);

    controls->touchBegan(at(s), true);
    EXPECT_TRUE(controls->getSkillDefault()->isVisible()) << "never by sliding onto it";
    controls->touchBegan(at(s), false);
    EXPECT_FALSE(controls->getSkillDefault()->isVisible());
    controls->touchEnded(at(s));
    EXPECT_TRUE(controls->getSkillDefault()->isVisible());

    // Only the disabled image may remain, so the idle and pressed images both have to be hidden.
    controls->skillBtnUsable(false);
    EXPECT_FALSE(controls->getSkillDefault()->isVisible());
    EXPECT_FALSE(controls->getSkillTouch()->isVisible());
    EXPECT_TRUE(controls->getSkillDisable()->isVisible());
    controls->skillBtnUsable(true);
    EXPECT_TRUE(controls->getSkillDefault()->isVisible());
    EXPECT_FALSE(controls->getSkillDisable()->isVisible());
}

TEST_F(ControlLayerTest, TheSkillBadgeIsMadeOnceThenOnlyItsNumberChanges)
{
    build();
    const size_t before = hudLayer->getChildrenCount();
    controls->setSkillLv(1);
    // The first call adds two children, one of them the number label; later calls must add none,
    // or badges would pile up with each level.
    EXPECT_EQ(hudLayer->getChildrenCount(), before + 2);
    CustomLabelBMFont* label = controls->getSkillLevelLabel();
    controls->setSkillLv(3);
    EXPECT_EQ(hudLayer->getChildrenCount(), before + 2);
    // The same pointer shows that the label was kept and only its text changed.
    EXPECT_EQ(controls->getSkillLevelLabel(), label);
    EXPECT_EQ(label->getString(), "3");
    EXPECT_EQ(label->getZOrder(), 4);
    EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
}

TEST_F(ControlLayerTest, OnlyHeroesZeroAndTwoHaveAJumpButton)
{
    for (int hero : {0, 1, 2}) {
        build(hero);
        controls->openUI(true);
        EXPECT_EQ(controls->getJumpButton() != nullptr, hero != 1) << hero;
        EXPECT_TRUE(controls->getActionDefault()->isVisible());
        EXPECT_TRUE(controls->getRightArrow()->isVisible());
        // build makes a new layer on each pass, so the old controls and layer are taken away first
        // to keep one hero's buttons out of the next check.
        controls.reset();
        hudLayer->removeFromParentAndCleanup(true);
    }
}

TEST_F(ControlLayerTest, ShopUpgradesSwapTheButtonImages)
{
    build(2);
    controls->dashBtnOpen();
    // Images are compared by texture pointer, which relies on the cache handing back one texture
    // per path.
    Texture2D* dash = TextureCache::getInstance()->addImage("ui/bt_direction_dd_right.png");
    EXPECT_EQ(controls->getLeftArrow()->getTexture(), dash);
    EXPECT_EQ(controls->getRightArrow()->getTexture(), dash);
    // The swapped image points right, so the left arrow must keep its flip.
    EXPECT_TRUE(controls->getLeftArrow()->isFlipX());
    controls->jumpBtnOpen();
    EXPECT_EQ(controls->getJumpButton()->getTexture(), TextureCache::getInstance()->addImage("ui/bt_doublejump.png"));
}

TEST_F(ControlLayerTest, ProgrammingErrorsStopTheProgram)
{
    build();
    // A death test runs its statement in a child process, so the controls here live on after it.
    EXPECT_DEATH(controls->isTouchInside(at(0, 0), 5), "unknown control area");
    // Heroes 0 to 2 are valid, so 3 is the first value past the end.
    profile()->selectedCharacter = 3;
    VorlakUI_ControlLayer other;
    other.setLayer(hudLayer.get());
    EXPECT_DEATH(other.initLayer(), "selected hero out of range");
}

} // namespace
