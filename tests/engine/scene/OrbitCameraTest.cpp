#include "../cache/ContentFixture.h"

#include "engine/actions/OrbitCamera.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;

class OrbitCameraTest : public ContentFixture {
protected:
    Sprite* card()
    {
        Sprite* s = Sprite::create(writePng("card.png", 40, 60));
        s->setPosition(200, 100);
        scene()->addChild(s);
        return s;
    }
    static float xScale(const Node* n) { return n->getAdditionalTransform() ? n->getAdditionalTransform()->a : 1.0f; }
    void runToEnd(Node* n)
    {
        for (int i = 0; i < 200 && n->numberOfRunningActions() > 0; ++i) stepFrames(1);
        ASSERT_EQ(n->numberOfRunningActions(), 0u);
    }
};

TEST_F(OrbitCameraTest, FlipTurnsEdgeOnThenBackUnflipped)
{
    Sprite* s = card();
    AffineTransform before = s->nodeToWorldTransform();
    s->runAction(OrbitCamera::create(0.5f, 1, 0, 0, 90, 0, 0));
    stepFrames(16);  // about halfway: 45 degrees
    EXPECT_NEAR(xScale(s), std::cos(45.0 * M_PI / 180), 0.05);
    runToEnd(s);
    // Edge-on: no width at all, still about the anchor (the centre stays put).
    EXPECT_NEAR(xScale(s), 0, 1e-6);
    Point centre = s->convertToWorldSpace(Point(20, 30));
    EXPECT_NEAR(centre.x, 200, 1e-4);
    EXPECT_NEAR(centre.y, 100, 1e-4);

    s->runAction(OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0));
    stepFrames(1);
    // The second half starts edge-on, not with the old face shown full width.
    EXPECT_NEAR(xScale(s), 0, 1e-6);
    runToEnd(s);
    EXPECT_EQ(s->getAdditionalTransform(), nullptr);
    EXPECT_EQ(s->nodeToWorldTransform(), before);
}

TEST_F(OrbitCameraTest, RunsAlongsideAScaleAction)
{
    Sprite* s = card();
    s->runAction(ScaleTo::create(0.5f, 1.05f));
    s->runAction(OrbitCamera::create(1.0f, 1, 0, 0, 180, 0, 0));
    runToEnd(s);
    // Each keeps its own term: the scale reached its end, the orbit shows the back mirrored.
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.05f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 1.05f);
    EXPECT_NEAR(xScale(s), -1, 1e-6);
    AffineTransform w = s->nodeToWorldTransform();
    EXPECT_NEAR(w.a, -1.05, 1e-5);
    EXPECT_NEAR(w.d, 1.05, 1e-5);

    // A scale started while the orbit runs does not undo it either.
    s->runAction(OrbitCamera::create(1.0f, 1, 0, 180, 180, 0, 0));
    stepFrames(20);
    s->runAction(ScaleTo::create(0.1f, 1.0f));
    runToEnd(s);
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
    EXPECT_EQ(s->getAdditionalTransform(), nullptr);
}

TEST_F(OrbitCameraTest, TiltAndRadius)
{
    struct Case {
        float radius, deltaRadius, angleZ, angleX;
        float sx, sy;
    };
    const Case cases[] = {
        {1, 0, 0, 60, 1, 0.5f},   // tilted: shorter
        {1, 1, 0, 0, 0.5f, 0.5f}, // twice as far: half the size
        {2, -1, 60, 0, 1.0f, 2.0f}, // closer: larger, and turned
    };
    for (const Case& c : cases) {
        Sprite* s = card();
        s->runAction(OrbitCamera::create(0.2f, c.radius, c.deltaRadius, c.angleZ, 0, c.angleX, 0));
        runToEnd(s);
        ASSERT_NE(s->getAdditionalTransform(), nullptr);
        EXPECT_NEAR(s->getAdditionalTransform()->a, c.sx, 1e-5);
        EXPECT_NEAR(s->getAdditionalTransform()->d, c.sy, 1e-5);
        s->removeFromParent();
    }
}
