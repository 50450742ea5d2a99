/*
 * Tests the combo widget on a bare scene, without a HUD around it. Two clocks move it: its own
 * step drains the window gauge and decides when the count slides in or out, while engine frames
 * run the slide, pop and pulse actions. Tests of the window advance both together and tests of the
 * actions step the engine alone. A new count fills the window and restarts the actions at once,
 * before any frame has run.
 */
#include "HudFixture.h"

#include "battle/hud/PlayerCombo.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class PlayerComboTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        combo = PlayerCombo::create();
        scene()->addChild(combo);
    }
    /// Battle frames: the widget's own step plus one engine frame for its actions.
    void battleFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The widget steps before the engine, so a slide that it starts here already moves in
            // the same frame.
            combo->upateCombo(1.0f / 60);
            stepFrames(1);
        }
    }
    PlayerCombo* combo = nullptr;
};

TEST_F(PlayerComboTest, BuildsIdleWithTheCountOffScreen)
{
    EXPECT_EQ(combo->getWindowFrames(), PlayerCombo::kWindowFrames);
    EXPECT_EQ(combo->getComboGauge()->getDurationFrame(), 90);
    EXPECT_EQ(combo->getChildByTag(PlayerCombo::kGaugeTag), combo->getComboGauge());
    EXPECT_FALSE(combo->getComboGauge()->isVisible()) << "an empty window shows no bar";
    // The count waits 600 design pixels to the left, converted for the device, so the slide to x =
    // 0 brings it in.
    EXPECT_FLOAT_EQ(combo->getSlideNode()->getPositionX(), DeviceConfig::relativePixel(-600));
    EXPECT_FALSE(combo->getComboTextOn()->isVisible());
    EXPECT_EQ(combo->getCountLabel()->getString(), "0");
    EXPECT_EQ(combo->getCountLabel()->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(combo->getComboCaption()->getAnchorPoint(), Point(1, 1));
    EXPECT_FLOAT_EQ(combo->getGaugeBack()->getPositionX(), winWidth() / 2 + 16);
    EXPECT_FLOAT_EQ(combo->getComboGauge()->getBarPos().x, winWidth() / 2 - 155);
}

TEST_F(PlayerComboTest, AKillFillsTheWindowWhichDrainsOverNinetyFramesThenTheCountSlidesOut)
{
    combo->setCombo(3);
    EXPECT_EQ(combo->getCountLabel()->getString(), "3");
    EXPECT_FLOAT_EQ(combo->getComboGauge()->getValue(), 1.0f);
    EXPECT_TRUE(combo->getComboTextOn()->isVisible());

    battleFrames(1);
    EXPECT_TRUE(combo->isShown()) << "the count slides in on the next frame";
    // The slide is done by frame 8. With the 81 frames below the total is 89, one short of the
    // window, and a single further frame must both empty the gauge and send the count out.
    battleFrames(7);
    EXPECT_FLOAT_EQ(combo->getSlideNode()->getPositionX(), 0);

    battleFrames(81);  // 89 drained so far
    EXPECT_GT(combo->getComboGauge()->getValue(), 0.0f);
    EXPECT_TRUE(combo->isShown());
    battleFrames(1);
    EXPECT_FLOAT_EQ(combo->getComboGauge()->getValue(), 0.0f) << "empty after exactly 90 frames";
    EXPECT_FALSE(combo->isShown());
    EXPECT_FALSE(combo->getComboTextOn()->isVisible());
    // Sliding out takes 0.1 s, after which the node is back at the place it was built at.
    battleFrames(framesFor(0.1f));
    EXPECT_FLOAT_EQ(combo->getSlideNode()->getPositionX(), DeviceConfig::relativePixel(-600));
}

TEST_F(PlayerComboTest, TheComboTextPulsesFromFifteenOn)
{
    // 14 is the last count that lights the text without a pulse, 15 the first with one.
    combo->setCombo(14);
    EXPECT_TRUE(combo->getComboTextOn()->isVisible());
    EXPECT_EQ(combo->getComboTextOn()->numberOfRunningActions(), 0u);
    combo->setCombo(15);
    EXPECT_EQ(combo->getComboTextOn()->numberOfRunningActions(), 1u);
    // Two frames before the 0.4 s mark the pulse is close to its largest scale, which makes a jump
    // back to normal size easy to see.
    stepFrames(framesFor(0.4f) - 2);
    EXPECT_GT(combo->getComboTextOn()->getScale(), 1.15f);
    // A pulse added on top of the old one would leave two actions fighting over the same scale, so
    // the count of running actions must stay at one. No frame is stepped before the scale check:
    // restarting must not make the text jump.
    combo->setCombo(16);
    EXPECT_EQ(combo->getComboTextOn()->numberOfRunningActions(), 1u) << "a later kill restarts the one pulse";
    EXPECT_GT(combo->getComboTextOn()->getScale(), 1.15f);
    stepFrames(120);
    EXPECT_EQ(combo->getComboTextOn()->numberOfRunningActions(), 1u) << "the pulse never ends by itself";
}

TEST_F(PlayerComboTest, TheCountPopsAndTheCaptionSqueezes)
{
    combo->setCombo(2);
    // Three frames are about the middle of the 0.1 s pop, where the number is enlarged while the
    // caption is shrunk. Both end at exactly 1.
    stepFrames(3);
    EXPECT_GT(combo->getCountLabel()->getScale(), 1.1f);
    EXPECT_LT(combo->getComboCaption()->getScale(), 0.9f);
    stepFrames(framesFor(0.1f));
    EXPECT_FLOAT_EQ(combo->getCountLabel()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(combo->getComboCaption()->getScale(), 1.0f);
}

TEST_F(PlayerComboTest, WhilePausedThePopAndThePulseStandStill)
{
    // 20 is above the pulse limit, so the pop and the pulse are both under way when the pause
    // comes two frames later.
    combo->setCombo(20);
    stepFrames(2);
    combo->pause(true);
    const float pop = combo->getCountLabel()->getScale();
    const float pulse = combo->getComboTextOn()->getScale();
    // The engine goes on stepping. Half a second would have finished the pop and moved the pulse
    // if the widget's pause did not reach the child nodes.
    stepFrames(30);
    EXPECT_FLOAT_EQ(combo->getCountLabel()->getScale(), pop);
    EXPECT_FLOAT_EQ(combo->getComboTextOn()->getScale(), pulse);
    combo->pause(false);
    stepFrames(framesFor(0.1f));
    EXPECT_FLOAT_EQ(combo->getCountLabel()->getScale(), 1.0f);
    EXPECT_NE(combo->getComboTextOn()->getScale(), pulse);
}

TEST_F(PlayerComboTest, RemovedFromItsParentAndReleasedItLeavesNothingBehind)
{
    // This reference keeps the widget readable after its parent lets go. A count of 1 after the
    // removal then means that no action or schedule still holds it.
    combo->retain();
    combo->setCombo(30);
    stepFrames(2);
    combo->removeFromParentAndCleanup(true);
    EXPECT_EQ(combo->getReferenceCount(), 1u);
    combo->release();
    // The widget is gone by now. These frames would run into any callback left behind, and `combo`
    // must not be used any more.
    stepFrames(2);
}

} // namespace
