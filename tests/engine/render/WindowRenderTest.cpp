/*
 * Draws a half-transparent shape into a red render texture with AlphaOnly, shows that texture over
 * a blue layer in a real window, and reads back one pixel from each half. Where no window can be
 * created, the test is skipped with the reason given.
 */
#include "EngineFixture.h"
#include "HalvesTexture.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/WindowRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {

class WindowRenderTest : public EngineFixture {};

// On a real display (the platform tests run this on a virtual one): the window backend's own
// blending writes only the alpha for AlphaOnly draws.
TEST_F(WindowRenderTest, AlphaOnlyKeepsTheColourAndTakesTheAlpha)
{
    std::string whyNot;
    auto window = WindowRenderer::create("alpha", 64, 64, &whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    Director::getInstance()->setRenderer(std::move(window));
    GLView::sharedOpenGLView()->setFrameSize(64, 64);
    GLView::sharedOpenGLView()->setDesignResolutionSize(64, 64, ResolutionPolicy::ShowAll);

    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    rt->clear(1, 0, 0, 1);  // opaque red
    // Both halves are green and differ only in alpha, so any green in the result would mean that
    // colour was written.
    Sprite* shape = Sprite::createWithTexture(halves(Color4B(0, 255, 0, 255), Color4B(0, 255, 0, 0)));
    shape->setPosition(8, 8);
    shape->setBlendMode(BlendMode::AlphaOnly);
    rt->drawNode(shape);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    rt->setPosition(16, 16);  // design 8..24
    scene->addChild(rt);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    Director::getInstance()->stepFrame();
    Color4B opaque, clear;
    // The texture's centre row is design y 16, flipped for the window. Column 12 is in its left
    // half, where red stays opaque; column 20 is in the right, where alpha became 0 and blue shows
    // through.
    ASSERT_TRUE(Director::getInstance()->getRenderer()->readPixel(12, 64 - 16, opaque));
    ASSERT_TRUE(Director::getInstance()->getRenderer()->readPixel(20, 64 - 16, clear));
    EXPECT_EQ(opaque, Color4B(255, 0, 0, 255));
    EXPECT_EQ(clear, Color4B(0, 0, 255, 255));
}

} // namespace
