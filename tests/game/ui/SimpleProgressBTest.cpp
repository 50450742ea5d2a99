/*
 * Drives progress bars by hand, one update call per frame, and compares the value they report with
 * the bar they draw. setValue jumps at once, while setTargetValue fixes a step that later update
 * calls add until the target is reached. The calls pass 0 as the time because movement depends on
 * the number of calls. SimpleProgressB crops its texture, SimpleProgressC scales its sprite and
 * SimpleProgress resizes its bar, so each is measured in its own way. The last test instead runs
 * ActionUtil effects on a sprite in a running scene.
 */
#include "EngineFixture.h"

#include "Framework/ActionUtil.h"
#include "Framework/SimpleProgress.h"
#include "Framework/SimpleProgressB.h"
#include "Framework/SimpleProgressC.h"

#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// ui/gauge_hp.png is 250 x 26.
constexpr float kFull = 250;

// barWidth reads the texture rectangle, which is what SimpleProgressB changes. It does not suit
// the variants that scale or resize, whose rectangle can stay whole.
class GaugeTest : public EngineFixture {
protected:
    SimpleProgressB* gauge(int frames = 10)
    {
        SimpleProgressB* g = SimpleProgressB::create();
        g->setSprite("ui/gauge_hp.png");
        g->setDurationFrame(frames);
        return g;
    }
    static float barWidth(SimpleProgressB* g) { return g->getBar()->getTextureRect().size.width; }
};

TEST_F(GaugeTest, GlidesToTheTargetOverItsFramesAndCropsFromTheRight)
{
    SimpleProgressB* g = gauge(10);
    // The anchor on the left edge keeps that edge still while the width changes, so the right end
    // is the one that moves.
    EXPECT_EQ(g->getBar()->getAnchorPoint(), Point(0, 1));
    g->setValue(0.2f);
    g->setTargetValue(0.7f);
    // The step is (0.7 - 0.2) / 10 frames = 0.05. It comes from the current value and the
    // duration, so both are set before the target.
    EXPECT_NEAR(g->getIncValue(), 0.05f, 1e-6);
    for (int i = 1; i <= 10; ++i) {
        g->update(0);
        EXPECT_NEAR(g->getValue(), 0.2f + 0.05f * float(i), 1e-5) << "frame " << i;
        EXPECT_NEAR(barWidth(g), kFull * g->getValue(), 1e-3);
    }
    EXPECT_FLOAT_EQ(g->getValue(), 0.7f);
    // The tenth update lands on the target but leaves the flag up. One more update clears it
    // without moving the bar.
    EXPECT_TRUE(g->isAnimating());
    g->update(0);
    EXPECT_FALSE(g->isAnimating());
    EXPECT_NEAR(barWidth(g), kFull * 0.7f, 1e-3);
    EXPECT_FLOAT_EQ(g->getBar()->getTextureRect().size.height, 26);
}

TEST_F(GaugeTest, TargetsAndValuesAtTheEdges)
{
    struct Case {
        const char* name;
        float start, target;
        float endValue;
    };
    const std::vector<Case> cases = {
        {"over-full targets 1", 0.5f, 1.5f, 1.0f},
        {"down to empty", 0.6f, 0.0f, 0.0f},
        {"below zero stops at zero", 0.3f, -0.5f, 0.0f},
        {"full stays full", 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleProgressB* g = gauge(4);
        g->setValue(c.start);
        g->setTargetValue(c.target);
        // Eight updates are twice the length of the four-frame glide, so a bar that ran on past
        // its target would be caught.
        for (int i = 0; i < 8; ++i) g->update(0);
        EXPECT_NEAR(g->getValue(), c.endValue, 1e-5);
        EXPECT_NEAR(barWidth(g), kFull * c.endValue, 1e-3);
        EXPECT_GE(barWidth(g), 0);
        EXPECT_LE(barWidth(g), kFull);
    }
}

TEST_F(GaugeTest, SetValueHidesAtZeroAndNoTargetMeansNoSteps)
{
    SimpleProgressB* g = gauge();
    g->update(0);  // never had a target: nothing
    EXPECT_FLOAT_EQ(barWidth(g), kFull);
    g->setValue(0);
    EXPECT_FALSE(g->isVisible());
    EXPECT_FLOAT_EQ(g->getValue(), 0);
    // A value above zero has to undo the hiding, or a refilled gauge would stay unseen.
    g->setValue(0.4f);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FLOAT_EQ(g->getValue(), 0.4f);
    g->setValue(3);
    EXPECT_FLOAT_EQ(g->getValue(), 1);

    // The same target again does not restart the animation.
    g->setValue(0.5f);
    // The step is 0.4 / 10 = 0.04, so mid is 0.54 and the next update must give 0.58. A restart
    // from mid would shrink the step to 0.036 and give 0.576, well outside the tolerance.
    g->setTargetValue(0.9f);
    g->update(0);
    const float mid = g->getValue();
    g->setTargetValue(0.9f);
    g->update(0);
    EXPECT_NEAR(g->getValue() - mid, mid - 0.5f, 1e-5);

    // A second setSprite keeps the first bar; zero frames still make a valid step.
    Sprite* bar = g->getBar();
    g->setSprite("dot.png");
    EXPECT_EQ(g->getBar(), bar);
    // The step is a division by the duration, so 0 is raised to 1.
    g->setDurationFrame(0);
    EXPECT_EQ(g->getDurationFrame(), 1);
    g->setID(7);
    EXPECT_EQ(g->getID(), 7);
    g->setBarPos(Point(104, 622));
    EXPECT_EQ(g->getBarPos(), Point(104, 622));
}

TEST_F(GaugeTest, VariantsScaleOrResizeTheirBars)
{
    SimpleProgressC* c = SimpleProgressC::create();
    c->setSprite("ui/gauge_hp.png");
    EXPECT_EQ(c->getBar()->getAnchorPoint(), Point(0, 0));
    c->setValue(0.1f);
    c->setTargetValue(0.6f);
    // No duration is set for this bar, so the default one must finish within 12 updates for the
    // checks below to hold.
    for (int i = 0; i < 12; ++i) c->update(0);
    EXPECT_NEAR(c->getBar()->getScaleX(), 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(c->getBar()->getTextureRect().size.width, kFull);

    SimpleProgress* p = SimpleProgress::create("ui/gauge_hp.png", Rect(5, 5, 10, 10));
    p->setValue(0.5f);
    EXPECT_NEAR(p->getBar()->getContentSize().width, kFull * 0.5f, 1e-3);
    // The target is held at 1, so the bar ends at 250 px and not at 500.
    p->setTargetValue(2.0f);
    for (int i = 0; i < 12; ++i) p->update(0);
    EXPECT_NEAR(p->getBar()->getContentSize().width, kFull, 1e-3);
}

TEST_F(GaugeTest, ReadyMadeActionsLoopOrCallBack)
{
    runEmptyScene();
    Sprite* s = Sprite::create("dot.png");
    Director::getInstance()->getRunningScene()->addChild(s);
    ActionUtil::buwangbuwang(s);
    stepFrames(33);  // inside the 0.1 s wait at the top of the pulse
    EXPECT_NEAR(s->getScale(), 1.1f, 1e-3);
    stepFrames(40);  // shrunk back and looping again
    EXPECT_GT(s->numberOfRunningActions(), 0u);
    // The pulse repeats without end, so it is stopped before the next effect starts on the same
    // sprite.
    s->stopAllActions();

    ActionUtil::fading(s);
    stepFrames(31);
    // The margin of 15 allows for a frame count that does not fall exactly on the turning point of
    // the fade.
    EXPECT_GE(s->getOpacity(), 240);
    stepFrames(30);
    EXPECT_LE(s->getOpacity(), 15);
    s->stopAllActions();

    s->setRotation(0);
    ActionUtil::rotatingWithFading(s);
    stepFrames(45);  // the turn ends at 0.5 s, the fade-in at 1.5 s
    EXPECT_NEAR(s->getRotation(), 100, 1e-2);
    s->stopAllActions();
}

} // namespace
