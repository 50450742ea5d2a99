/*
 * Checks the short-lived number and coin labels drawn over the battle field: their look, their
 * movement and the moment they vanish. Each test draws through the manager, steps frames and then
 * inspects the children of the parent layer, since drawLabelInteger's result is seen only there.
 * The manager needs a parent layer before it can draw, and the one set last serves the label types
 * whichever type it was set with.
 */
#include "HudFixture.h"

#include "battle/hud/FieldObjectLabelManager.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class FieldObjectLabelManagerTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        labels = FieldObjectLabelManager::create();
        parent = Layer::create();
        scene()->addChild(parent.get());
        // Setting the parent for the coin type is enough for the red, white and green labels too,
        // which the tests below rely on.
        labels->setParentLayer(FieldObjectLabelManager::LABEL_COIN, parent.get());
    }
    RefPtr<FieldObjectLabelManager> labels;
    RefPtr<Layer> parent;
};

TEST_F(FieldObjectLabelManagerTest, ACoinLabelRisesThenFallsWithItsIconAndGoesAfterOneAndAHalfSeconds)
{
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, Point(300, 200), 3);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    // A coin label is a holder node with the number as first child and the icon as second; the
    // movement is applied to the holder, so both travel together.
    Node* holder = parent->getChildren()[0];
    EXPECT_EQ(holder->getTag(), FieldObjectLabelManager::kCoinLabelTag);
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    auto* label = dynamic_cast<CustomLabelBMFont*>(holder->getChildren()[0]);
    auto* icon = dynamic_cast<Sprite*>(holder->getChildren()[1]);
    ASSERT_TRUE(label && icon);
    EXPECT_EQ(label->getString(), "3");
    EXPECT_EQ(label->getColor(), Color3B(255, 255, 0));
    EXPECT_EQ(label->getSpaceBTWLetters(), 20);
    EXPECT_EQ(label->getFntFile(), "font/number_d.fnt");
    EXPECT_EQ(icon->getPosition(), Point(DeviceConfig::relativePixel(20), DeviceConfig::relativePixel(-8)));

    stepFrames(framesFor(0.5f));
    EXPECT_NEAR(holder->getPositionY(), 200 + DeviceConfig::relativePixel(100), 1.0f) << "top of the rise";
    // 31 frames have run, and 58 more make 89, one short of the 90 in 1.5 s: the label has dropped
    // below its start at 200 but still exists. Three more frames reach 92 and it is gone.
    stepFrames(framesFor(1.0f) - 3);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_LT(holder->getPositionY(), 200.0f);
    stepFrames(3);
    EXPECT_EQ(parent->getChildrenCount(), 0u) << "gone after 1.5 s";
}

TEST_F(FieldObjectLabelManagerTest, NumberLabelsPopRiseFadeAndGoAfterPointSevenSecondsInTheirColour)
{
    struct Case {
        FieldObjectLabelManager::LABEL_TYPE type;
        Color3B color;
    };
    // The three cases share one parent layer, so each pass must end with its label gone, or the
    // count of 1 at the start of the next pass would fail.
    for (const Case& c : {Case{FieldObjectLabelManager::LABEL_RED, Color3B(255, 0, 0)},
                          Case{FieldObjectLabelManager::LABEL_WHITE, Color3B(255, 255, 255)},
                          Case{FieldObjectLabelManager::LABEL_GREEN, Color3B(0, 255, 0)}}) {
        SCOPED_TRACE(int(c.type));
        labels->drawLabelInteger(c.type, Point(100, 50), 42);
        ASSERT_EQ(parent->getChildrenCount(), 1u);
        auto* label = dynamic_cast<CustomLabelBMFont*>(parent->getChildren()[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), "42");
        EXPECT_EQ(label->getTag(), FieldObjectLabelManager::kNumberLabelTag);
        EXPECT_EQ(label->getColor(), c.color);
        EXPECT_EQ(label->getSpaceBTWLetters(), 10);
        EXPECT_EQ(label->getOpacity(), 0);
        EXPECT_FLOAT_EQ(label->getScale(), 0.4f);

        stepFrames(framesFor(0.2f));
        EXPECT_EQ(label->getOpacity(), 255) << "faded in";
        EXPECT_NEAR(label->getPositionY(), 50 + DeviceConfig::relativePixel(80), 0.5f);
        stepFrames(framesFor(0.3f));
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f) << "after the pop";
        // The waits are 13 and 19 frames, then 43 - 13 - 19 - 1 = 10, which makes 42 in total. The
        // label is nearly faded but still a child, so the pointer can be read; two frames later it
        // has been removed.
        stepFrames(framesFor(0.7f) - framesFor(0.2f) - framesFor(0.3f) - 1);
        ASSERT_EQ(parent->getChildrenCount(), 1u);
        EXPECT_LT(label->getOpacity(), 255) << "fading out";
        stepFrames(2);
        EXPECT_EQ(parent->getChildrenCount(), 0u) << "gone after 0.7 s";
    }
}

TEST_F(FieldObjectLabelManagerTest, TwoCoinsAtOnePointGiveTwoLabelsEachWithItsIcon)
{
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, Point(10, 10), 1);
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, Point(10, 10), 1);
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    for (Node* holder : parent->getChildren()) EXPECT_EQ(holder->getChildrenCount(), 2u);
}

TEST_F(FieldObjectLabelManagerTest, OneParentServesEveryTypeAndWithoutOneNothingIsDrawn)
{
    RefPtr<Layer> other = Layer::create();
    scene()->addChild(other.get());
    labels->setParentLayer(FieldObjectLabelManager::LABEL_GREEN, other.get());
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, Point(), 5);
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_RED, Point(), 5);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(other->getChildrenCount(), 2u);

    // Clearing the parent under type 0 clears it for the red label as well. The draw is then
    // refused with a message on stderr, and the old layer keeps its two labels.
    labels->setParentLayer(0, nullptr);
    testing::internal::CaptureStderr();
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_RED, Point(), 7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no parent layer"), std::string::npos);
    EXPECT_EQ(other->getChildrenCount(), 2u);
}

TEST_F(FieldObjectLabelManagerTest, ALabelStillRunningWhenItsLayerGoesIsFreedWithIt)
{
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, Point(), 9);
    labels->drawLabelInteger(FieldObjectLabelManager::LABEL_RED, Point(), 9);
    stepFrames(5);
    parent->removeFromParentAndCleanup(true);
    // The manager is told to forget the layer before the last reference held here is dropped. The
    // 120 frames then run past the 1.5 s a coin label lives, so an action left behind would still
    // get its turn.
    labels->setParentLayer(0, nullptr);
    parent.reset();
    stepFrames(120);  // the leak checker of the sanitizer build sees any label kept alive
}

TEST_F(FieldObjectLabelManagerTest, ATypeOutsideTheFourStopsTheProgram)
{
    // EXPECT_DEATH runs the call in a child process, so the stop does not end the test run, and it
    // also requires the given text on stderr.
    EXPECT_DEATH(labels->createLabel(static_cast<FieldObjectLabelManager::LABEL_TYPE>(4), "1", Point()),
                 "unknown label type");
}

} // namespace
