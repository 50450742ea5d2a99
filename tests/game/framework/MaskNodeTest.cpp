#include "EngineFixture.h"
#include "HalvesTexture.h"

#include "Framework/MaskNode.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

class MaskNodeTest : public EngineFixture {};

// The mask keeps the frame's colours and takes the object's alpha, by pixels on the offscreen backend.
TEST_F(MaskNodeTest, MaskWritesOnlyTheObjectsAlpha)
{
    auto r = OffscreenRenderer::create(64, 64);
    Director::getInstance()->setRenderer(std::move(r));
    GLView::sharedOpenGLView()->setFrameSize(64, 64);
    GLView::sharedOpenGLView()->setDesignResolutionSize(64, 64, ResolutionPolicy::ShowAll);

    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), clearGreen(0, 255, 0, 0);
    SpriteFrame* frame = SpriteFrame::create(halves(red, red), Rect(0, 0, 16, 16));
    Sprite* object = Sprite::createWithTexture(halves(green, clearGreen));  // opaque left, clear right
    object->setPosition(8, 8);
    MaskNode* mask = MaskNode::createMaskForObject(frame, object);
    ASSERT_NE(mask, nullptr);
    mask->mask();
    EXPECT_EQ(object->getBlendMode(), BlendMode::Alpha);  // the object's own blending is kept

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    mask->setPosition(16, 16);
    scene->addChild(mask);
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);

    // The texture is centred on the node: design (8..24, 8..24); window rows run top down.
    auto pixel = [](int x, int y) {
        Color4B c;
        EXPECT_TRUE(Director::getInstance()->getRenderer()->readPixel(x, y, c));
        return c;
    };
    Color4B opaqueHalf = pixel(12, 64 - 16), clearHalf = pixel(20, 64 - 16);
    EXPECT_EQ(opaqueHalf, red) << "colour kept where the object is opaque";
    EXPECT_EQ(clearHalf, Color4B(0, 0, 255, 255)) << "see-through where the object is clear";

    // With a clear first: the clear colour, shaped by the object.
    mask->maskWithClear(1, 1, 0, 1);
    stepFrames(1);
    EXPECT_EQ(pixel(12, 64 - 16), Color4B(255, 255, 0, 255));
    EXPECT_EQ(pixel(20, 64 - 16), Color4B(0, 0, 255, 255));
}

// On the null backend the draw that lands in the texture asks for the alpha-only write.
TEST_F(MaskNodeTest, NullBackendRecordsTheAlphaOnlyWrite)
{
    runEmptyScene();
    SpriteFrame* frame = SpriteFrame::create(halves(Color4B(255, 0, 0, 255), Color4B(255, 0, 0, 255)), Rect(0, 0, 16, 16));
    Sprite* object = Sprite::createWithTexture(halves(Color4B(0, 255, 0, 255), Color4B(0, 255, 0, 0)));
    MaskNode* mask = MaskNode::createMaskForObject(frame, object);
    ASSERT_NE(mask, nullptr);
    Director::getInstance()->getRunningScene()->addChild(mask);
    stepFrames(1);
    mask->mask();
    stepFrames(1);
    int alphaOnly = 0;
    for (const DrawCommand& c : Director::getInstance()->getRenderer()->getDrawList().commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.blend == BlendMode::AlphaOnly) ++alphaOnly;
    EXPECT_EQ(alphaOnly, 1);
}

} // namespace
