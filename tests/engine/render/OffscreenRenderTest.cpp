/*
 * Draws small scenes and checks the result, either as pixels read back from an offscreen surface
 * or as commands in the renderer's draw list. Pixel tests first call useOffscreen(), which
 * installs the renderer and matches the view to it, then run a scene, step a frame and probe it
 * with pixel(). Tests of batching and scissors read the draw list of the last frame instead. The
 * final test drives the renderer by hand, without a scene.
 */
#include "EngineFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include <functional>

#include <SDL.h>

#include <filesystem>

using namespace engine;

namespace {

// A solid-colour texture made in memory.
Texture2D* solid(int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Texture2D::createWithSurface(s);
}

class OffscreenRenderTest : public EngineFixture {
protected:
    // The frame size repeats the surface size, and ShowAll fits the design into it without
    // distortion, leaving bars where the shapes differ. The raw pointer is taken before the move,
    // as the Director owns the renderer afterwards.
    OffscreenRenderer* useOffscreen(int w, int h, float designW, float designH)
    {
        auto r = OffscreenRenderer::create(w, h);
        OffscreenRenderer* raw = r.get();
        Director::getInstance()->setRenderer(std::move(r));
        GLView::sharedOpenGLView()->setFrameSize(float(w), float(h));
        GLView::sharedOpenGLView()->setDesignResolutionSize(designW, designH, ResolutionPolicy::ShowAll);
        return raw;
    }
    // Coordinates are window pixels from the top left, so y runs opposite to the design's. A
    // failed read is reported without ending the test.
    Color4B pixel(int x, int y)
    {
        Color4B c;
        EXPECT_TRUE(Director::getInstance()->getRenderer()->readPixel(x, y, c));
        return c;
    }
};

TEST_F(OffscreenRenderTest, SpriteCentreHasItsColourAndLetterboxBarsAreBlack)
{
    // A 1136x800 surface showing a 1136x640 design: 80-pixel bars above and below.
    useOffscreen(1136, 800, 1136, 640);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    Sprite* red = Sprite::createWithTexture(solid(100, 100, 255, 0, 0));
    red->setPosition(200, 320);
    scene->addChild(red);
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);

    Color4B c = pixel(200, 400);  // design (200, 320) is window (200, 80 + 320)
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    Color4B background = pixel(900, 400);
    EXPECT_EQ(background.b, 255);
    // The scale is min(1136/1136, 800/640) = 1, which leaves 160 rows, 80 at each end. The probes
    // lie near both edges of each bar, in rows 0 to 79 and 720 to 799.
    for (int y : {5, 75, 725, 795}) {
        Color4B bar = pixel(568, y);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "y=" << y;
    }
}

TEST_F(OffscreenRenderTest, HigherZDrawsOnTopAndEqualZByArrival)
{
    useOffscreen(200, 200, 200, 200);
    Scene* scene = Scene::create();
    Sprite* green = Sprite::createWithTexture(solid(50, 50, 0, 255, 0));
    Sprite* red = Sprite::createWithTexture(solid(50, 50, 255, 0, 0));
    Sprite* blue = Sprite::createWithTexture(solid(50, 50, 0, 0, 255));
    for (Sprite* s : {green, red, blue}) s->setPosition(100, 100);
    scene->addChild(green, 2);
    scene->addChild(red, 1);
    scene->addChild(blue, 2);  // same z as green, later: on top
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    Color4B c = pixel(100, 100);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 0);

    // Red starts at the bottom with z 1. The new order shows in the picture once another frame has
    // been drawn.
    scene->reorderChild(red, 3);
    stepFrames(1);
    EXPECT_EQ(pixel(100, 100).r, 255);
}

TEST_F(OffscreenRenderTest, LayerSitsByLowerLeftCornerAndScalesAboutItsCentre)
{
    useOffscreen(200, 200, 200, 200);
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
    layer->setPosition(50, 50);
    scene->addChild(layer);
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    // Window y is flipped: design (50..150, 50..150).
    EXPECT_EQ(pixel(55, 145).r, 255);
    // Window row 145 is design y 55, inside the layer, and x 45 is just outside its left edge at
    // 50. A layer placed by its centre would cover this pixel.
    EXPECT_EQ(pixel(45, 145).r, 0);

    layer->setScale(0.5f);  // about the centre (100, 100): now 75..125
    stepFrames(1);
    EXPECT_EQ(pixel(100, 100).r, 255);
    // This is design (60, 60), outside 75..125. Scaling about the lower left corner would give
    // 50..100 and still cover it.
    EXPECT_EQ(pixel(60, 140).r, 0);
}

TEST_F(OffscreenRenderTest, MissingImageIsAMagentaPlaceholderAndCountedMiss)
{
    useOffscreen(100, 100, 100, 100);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("no/such/image.png");
    ASSERT_NE(s, nullptr);
    s->setScale(10);
    s->setPosition(50, 50);
    scene->addChild(s);
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    Color4B c = pixel(50, 50);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(FileUtils::getInstance()->getMissedFiles().count("no/such/image.png"), 1u);
    FileUtils::getInstance()->clearMisses();
}

// Rule: every way of asking for an image that is not there shows a placeholder and counts a miss.
TEST_F(OffscreenRenderTest, EveryMissingImageIsACountedMiss)
{
    allowMissingFiles();
    struct Way {
        const char* name;
        std::function<Node*()> ask;
    };
    const Way ways[] = {
        {"sprite from no file name", [] { return Sprite::create(""); }},
        {"sprite from a missing file", [] { return Sprite::create("no/such/a.png"); }},
        {"sprite from a missing frame", [] { return Sprite::createWithSpriteFrameName("no_such_frame.png"); }},
        {"nine-slice from a missing file", [] { return Scale9Sprite::create("no/such/b.png", Rect()); }},
        {"nine-slice from a missing frame",
         [] { return Scale9Sprite::createWithSpriteFrameName("no_such_frame9.png", Rect()); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // The count is taken anew for each way and compared by difference, so a way that reports
        // nothing fails, and so does one that reports twice.
        size_t before = FileUtils::getInstance()->getMissCount();
        Node* n = w.ask();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(FileUtils::getInstance()->getMissCount(), before + 1);
    }
    FileUtils::getInstance()->clearMisses();
}

// Rule: no geometry, however broken, reaches the backend's pixel conversions unclamped.
TEST_F(OffscreenRenderTest, BrokenGeometryGivesABoundedScissor)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Node*)> spoil;
    };
    // 3e9 is beyond the largest 32-bit int, 2147483647, and the tangent of a skew grows without
    // bound towards 90 degrees, so finite input is covered as well as NaN and infinity.
    const Case cases[] = {
        {"NaN position", [=](Node* n) { n->setPosition(nan, 10); }},
        {"infinite position", [=](Node* n) { n->setPosition(10, inf); }},
        {"far position", [](Node* n) { n->setPosition(3e9f, -3e9f); }},
        {"NaN scale", [=](Node* n) { n->setScale(nan); }},
        {"huge scale", [](Node* n) { n->setScale(1e30f); }},
        {"NaN rotation", [=](Node* n) { n->setRotation(nan); }},
        {"NaN anchor", [=](Node* n) { n->setAnchorPoint(Point(nan, 0.5f)); }},
        {"NaN size", [=](Node* n) { n->setContentSize(Size(nan, 10)); }},
        {"right-angle skew", [](Node* n) { n->setSkewX(90); }},
    };
    useOffscreen(200, 100, 200, 100);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::create();
        ScrollView* view = ScrollView::create(Size(50, 50));
        holder->addChild(view);
        scene->addChild(holder);
        // The parent is spoiled, not the view, so the broken transform reaches the clipping
        // rectangle through the node tree.
        c.spoil(holder);
        stepFrames(1);
        int scissors = 0;
        for (const DrawCommand& cmd : Director::getInstance()->getRenderer()->getDrawList().commands) {
            if (cmd.kind != DrawCommand::Kind::SetScissor) continue;
            ++scissors;
            const Rect& r = cmd.scissor;
            for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height}) {
                EXPECT_TRUE(std::isfinite(v));
                EXPECT_LE(std::abs(v), Renderer::kMaxScissorExtent);
            }
            // The check on the absolute value would accept a negative size.
            EXPECT_GE(r.size.width, 0);
            EXPECT_GE(r.size.height, 0);
        }
        // Exactly one scissor means that the loop had something to check and that the view kept
        // its clipping under the broken parent.
        EXPECT_EQ(scissors, 1);
        holder->removeFromParent();
    }
}

TEST_F(OffscreenRenderTest, ScreenshotIsWritten)
{
    useOffscreen(64, 64, 64, 64);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    TempDir dir;
    std::string path = dir.path() + "/shot.png";
    // This has to be an ASSERT, because file_size throws when the file does not exist.
    ASSERT_TRUE(Director::getInstance()->getRenderer()->saveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(OffscreenRenderTest, ConsecutiveQuadsOfOneTextureBatch)
{
    Scene* scene = Scene::create();
    Texture2D* t = solid(8, 8, 1, 2, 3);
    for (int i = 0; i < 10; ++i) scene->addChild(Sprite::createWithTexture(t));
    // The layer breaks the run, and the last sprite cannot join the first batch, as it would then
    // be drawn below the layer. That makes three commands, with 10 * 6 = 60 indices in the first
    // and 12 * 4 = 48 vertices overall.
    scene->addChild(LayerColor::create(Color4B(1, 1, 1, 255), 5, 5));
    scene->addChild(Sprite::createWithTexture(t));
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].indexCount, 60u);
    EXPECT_EQ(list.vertices.size(), 48u);
}

TEST_F(OffscreenRenderTest, ScissorClipsAndSurvivesARenderTargetPass)
{
    useOffscreen(200, 100, 200, 100);
    Renderer* r = Director::getInstance()->getRenderer();
    RefPtr<Texture2D> target(Texture2D::createRenderTarget(16, 16));
    const Color4B green(0, 255, 0, 255);
    // Spans the full 200 pixel width, so the scissor alone decides where the colour ends in x.
    // Corners go lower left, lower right, upper left, upper right.
    auto full = [&](float y0, float y1) {
        return Quad{{0, y0, green, 0, 0}, {200, y0, green, 0, 0}, {0, y1, green, 0, 0}, {200, y1, green, 0, 0}};
    };
    r->setViewport(Size(200, 100), Rect(0, 0, 200, 100), Size(200, 100));
    r->beginFrame();
    r->pushScissor(Rect(0, 0, 100, 100));  // left half
    r->addQuad(nullptr, full(50, 100));   // upper band, before the pass
    // The pass interrupts drawing to the window. The scissor pushed before it has to be in force
    // again once endTarget() returns there.
    r->beginTarget(target.get(), &green);
    r->endTarget();
    r->addQuad(nullptr, full(0, 50));  // lower band, after the pass: still clipped
    r->popScissor();
    r->endFrame();

    struct Probe {
        int x, y;  // window pixels, origin top left
        bool lit;
    };
    // Row 25 from the top is design y 75, in the band drawn before the pass; row 75 is y 25, in
    // the one drawn after it. Column 150 lies right of the scissor.
    for (const Probe& p : {Probe{50, 25, true}, Probe{150, 25, false}, Probe{50, 75, true}, Probe{150, 75, false}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(pixel(p.x, p.y).g, p.lit ? 255 : 0);
    }
}

} // namespace
