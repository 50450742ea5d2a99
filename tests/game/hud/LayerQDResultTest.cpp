/*
 * Shows the result panel on a scene and checks it over time: a banner alone for two seconds, then
 * rows that slide in and counters that rise one unit per frame, then buttons once nothing is left
 * to count. Each test starts by handing the panel its stage, seconds and coins through show().
 * Taps are sent as real touches at fixed button places, because the panel reacts there before the
 * button images exist.
 */
#include "HudFixture.h"

#include "battle/hud/LayerQDResult.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class LayerQDResultTest : public HudFixture {
protected:
    // The stage goes into the profile before the panel is created, since the stage label is read
    // right after this call without a frame in between. The panel takes itself off the scene after
    // a button tap, so `held` keeps a reference and tests can still ask it for its parent and
    // visibility.
    LayerQDResult* show(int seconds, int coins, int stage = 0)
    {
        profile()->currentStage = stage;
        LayerQDResult* panel = LayerQDResult::create();
        panel->setResult(seconds, coins);
        scene()->addChild(panel, 2);
        held = panel;
        return panel;
    }
    /// Frames until the rows have landed and every started counter runs.
    void untilRowsLanded() { stepFrames(framesFor(LayerQDResult::kBannerSeconds + 1.5f)); }
    // The code indexes the array directly, so it must be 0, 1 or 2. Code 0 gives 240 + 76 = 316
    // across and 103 + 35 = 138 up in design pixels, which relativePixel() then converts for the
    // device.
    static Point buttonCentre(int code)
    {
        const float left[3] = {240, 414, 586};
        return Point(DeviceConfig::relativePixel(left[code] + 76), DeviceConfig::relativePixel(103 + 35));
    }
    RefPtr<LayerQDResult> held;
};

// The stage counts from zero and the cases fit twelve steps to a chapter: 13 / 12 = 1 and 13 % 12
// = 1, each plus one, reads 2-2. A negative stage reads as the first one.
TEST_F(LayerQDResultTest, StageNumberReadsChapterAndStep)
{
    struct Case {
        int stage;
        const char* text;
    };
    for (const Case& c : {Case{0, "1-1"}, Case{11, "1-12"}, Case{13, "2-2"}, Case{-4, "1-1"}}) {
        LayerQDResult* panel = show(0, 0, c.stage);
        EXPECT_EQ(panel->getStageLabel()->getString(), c.text) << c.stage;
        EXPECT_EQ(panel->getStageLabel()->getColor(), Color3B(255, 215, 0));
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(LayerQDResultTest, TheBannerComesFirstThenTheRowsSlideInAndTheCountersRiseOnePerFrame)
{
    LayerQDResult* panel = show(75, 30);
    // At 1.9 s the labels have not even been created, so the getter gives null and not a hidden
    // label.
    stepFrames(framesFor(1.9f));
    EXPECT_EQ(panel->getTimeLabel(), nullptr) << "nothing but the banner for 2 s";
    EXPECT_EQ(panel->getOpacity(), 0);
    stepFrames(framesFor(0.1f) + 1);
    ASSERT_NE(panel->getTimeLabel(), nullptr);
    EXPECT_EQ(panel->getOpacity(), LayerQDResult::kDimOpacity);
    EXPECT_TRUE(panel->getStageBack()->isVisible());
    EXPECT_FALSE(panel->getTimeLabel()->isVisible()) << "shown when its row lands";

    stepFrames(framesFor(1.0f));
    ASSERT_TRUE(panel->getTimeLabel()->isVisible());
    // The frame on which the counter started is not fixed here, so the test takes whatever it
    // shows now and compares the difference after ten frames.
    const int before = panel->getShownSeconds();
    EXPECT_GT(before, 0);
    stepFrames(10);
    EXPECT_EQ(panel->getShownSeconds(), before + 10) << "one second per frame";

    // At least 1 + 10 + 80 = 91 frames of counting are offered for 75 seconds, so this also shows
    // that the counter stops at its goal. 75 is one minute and 15 seconds, hence 1'15".
    stepFrames(80);
    EXPECT_EQ(panel->getShownSeconds(), 75);
    EXPECT_EQ(panel->getTimeLabel()->getString(), "1'15\"");
    EXPECT_EQ(panel->getShownCoins(), 30);
    EXPECT_EQ(panel->getGoldLabel()->getString(), "30");
    EXPECT_TRUE(panel->getScoreLabel()->isVisible());
    EXPECT_EQ(panel->getScoreLabel()->getString(), "0") << "the score row counts its own value";
    EXPECT_TRUE(panel->isFinished());
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(panel->getRowBack(i)->getPositionX(), 487) << "row " << i;
}

TEST_F(LayerQDResultTest, EachRowStartsItsOwnCounter)
{
    // The three goals differ so that no counter can stand in for another. 420 frames after the
    // rows have landed are enough for 400 coins and a score of 300 but far too few for 2000
    // seconds, and one unfinished counter keeps the panel unfinished.
    LayerQDResult* panel = show(2000, 400);
    panel->setScore(300);
    untilRowsLanded();
    stepFrames(420);
    EXPECT_EQ(panel->getShownCoins(), 400);
    EXPECT_EQ(panel->getGoldLabel()->getString(), "400");
    EXPECT_EQ(panel->getShownScore(), 300);
    EXPECT_EQ(panel->getScoreLabel()->getString(), "300");
    EXPECT_LT(panel->getShownSeconds(), 2000);
    EXPECT_FALSE(panel->isFinished());
}

TEST_F(LayerQDResultTest, TimeFormats)
{
    struct Case {
        int seconds;
        const char* text;
    };
    // Below a minute the minutes are left out and the seconds padded to two digits. 3599 is the
    // last value shown as it is; from 3600 on the text stays at 59'59", and negative input reads
    // as zero.
    for (const Case& c : {Case{0, "00\""}, Case{9, "09\""}, Case{59, "59\""}, Case{60, "1'00\""}, Case{75, "1'15\""},
                          Case{3599, "59'59\""}, Case{3600, "59'59\""}, Case{90000, "59'59\""}, Case{-3, "00\""}})
        EXPECT_EQ(LayerQDResult::formatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(LayerQDResultTest, WithNothingToCountTheButtonsAppearOnTheFirstContentsFrame)
{
    LayerQDResult* panel = show(0, 0);
    // Counted while the banner is alone, so the difference later is what the contents added: 3
    // numbers, 1 line and 3 buttons make 7.
    const size_t children = panel->getChildrenCount();
    stepFrames(framesFor(LayerQDResult::kBannerSeconds) + 1);
    EXPECT_TRUE(panel->isFinished());
    EXPECT_EQ(panel->getChildrenCount(), children + 3 + 4) << "three numbers, the line and three buttons";
}

TEST_F(LayerQDResultTest, AButtonFadesThePanelOutAndRemovesItOnce)
{
    for (int code : {LayerQDResult::CODE_EXIT, LayerQDResult::CODE_RETRY, LayerQDResult::CODE_NEXT}) {
        SCOPED_TRACE(code);
        LayerQDResult* panel = show(3, 3);
        stepFrames(1);
        tap(Point(10, 10));
        EXPECT_FALSE(panel->isClicked()) << "outside every button";
        tap(buttonCentre(code));
        EXPECT_TRUE(panel->isClicked()) << "the areas work before the button images appear";
        // This tap meets a panel that is already fading and must not hold up its removal.
        tap(buttonCentre(code));
        stepFrames(framesFor(0.8f));
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_FALSE(panel->isVisible());
        held.reset();
    }
}

TEST_F(LayerQDResultTest, ItClaimsNoTouch)
{
    LayerQDResult* panel = show(0, 0);
    stepFrames(1);
    Touch* t = Touch::create(1, buttonCentre(0));
    // The panel answers taps on its buttons and still returns false here, so it reacts without
    // taking the touch away from others.
    EXPECT_FALSE(panel->onTouchBegan(t));
}

} // namespace
