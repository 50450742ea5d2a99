#include "../cache/ContentFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::string kinds(const DrawList& list, Texture2D* target, Texture2D* content)
{
    std::string out;
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
        case DrawCommand::Kind::BeginTarget: out += c.texture == target ? "[" : "[?"; break;
        case DrawCommand::Kind::EndTarget: out += "]"; break;
        case DrawCommand::Kind::ClearTarget: out += "c"; break;
        case DrawCommand::Kind::Triangles: out += c.texture == target ? "T" : c.texture == content ? "s" : "x"; break;
        default: break;
        }
    }
    return out;
}
} // namespace

class RenderTextureTest : public ContentFixture {};

TEST_F(RenderTextureTest, DrawingBetweenBeginAndEndLandsInTheTextureOnce)
{
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(100, 100);
    scene()->addChild(rt);
    ASSERT_NE(rt->getSprite(), nullptr);
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
    EXPECT_TRUE(rt->getTexture()->isRenderTarget());

    RefPtr<Sprite> content(Sprite::create(writePng("dot.png", 8, 8)));
    content->setPosition(10, 10);
    // Outside a frame, as a game's init would do it.
    rt->clear(0, 0, 0, 0);
    Renderer& r = rt->begin();
    content->visit(r, AffineTransform::identity());
    rt->end();
    rt->drawNode(content.get());
    EXPECT_TRUE(rt->hasPendingDrawing());

    Director::getInstance()->stepFrame();
    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    EXPECT_EQ(kinds(list, rt->getTexture(), content->getTexture()), "[c][s][s]T");
    // Recorded in the texture's own pixels.
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture == content->getTexture()) {
            EXPECT_FLOAT_EQ(list.vertices[list.indices[c.firstIndex]].x, 6);
            break;
        }

    Director::getInstance()->stepFrame();
    EXPECT_EQ(kinds(Director::getInstance()->getRenderer()->getDrawList(), rt->getTexture(), content->getTexture()), "T");

    // A clear drops what was recorded before it.
    rt->drawNode(content.get());
    rt->clear(1, 0, 0, 1);
    Director::getInstance()->stepFrame();
    EXPECT_EQ(kinds(Director::getInstance()->getRenderer()->getDrawList(), rt->getTexture(), content->getTexture()), "[c]T");

    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTextureTest, DrawNodeLinesHaveTheirWidth)
{
    DrawNode* d = DrawNode::create();
    d->drawLine(Point(0, 0), Point(100, 0), 30, Color4B(186, 119, 61, 255));
    ASSERT_EQ(d->getTriangleCount(), 2u);
    scene()->addChild(d);
    d->setPosition(10, 20);
    Director::getInstance()->stepFrame();
    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    float minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture == nullptr)
            for (uint32_t i = 0; i < c.indexCount; ++i) {
                const Vertex& v = list.vertices[list.indices[c.firstIndex + i]];
                minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
                EXPECT_EQ(v.color, Color4B(186, 119, 61, 255));
            }
    EXPECT_FLOAT_EQ(maxY - minY, 30);
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 110);
    EXPECT_FLOAT_EQ(minY, 5);

    // A wide path gets round joints; a circle outline is a band of the width asked for.
    d->clear();
    d->drawPolyline({Point(0, 0), Point(50, 50), Point(100, 0)}, 10, Color4B(77, 213, 255, 255));
    EXPECT_GT(d->getTriangleCount(), 4u);
    d->clear();
    d->drawCircle(Point(0, 0), 20, 4, Color4B(255, 255, 255, 255), 16);
    EXPECT_EQ(d->getTriangleCount(), 32u);
    d->drawPolygon({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, Color4B(0, 0, 255, 128));
    EXPECT_EQ(d->getTriangleCount(), 34u);
    d->drawLine(Point(1, 1), Point(1, 1), 5, Color4B());  // nothing to draw
    EXPECT_EQ(d->getTriangleCount(), 34u);
}

TEST_F(RenderTextureTest, NineSliceKeepsItsCorners)
{
    allowMissingFiles();
    Scale9Sprite* s = Scale9Sprite::create(writePng("badge.png", 12, 8), Rect(5, 3, 2, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(12, 8));
    s->setPreferredSize(Size(40, 20));
    Quad q[9];
    ASSERT_EQ(s->makeQuads(AffineTransform::identity(), Color4B(), q), 9u);
    // Bottom-left corner: 5 wide (left cap), 3 high (the bottom rows of the image).
    EXPECT_FLOAT_EQ(q[6].bl.x, 0);
    EXPECT_FLOAT_EQ(q[6].tr.x, 5);
    EXPECT_FLOAT_EQ(q[6].tr.y, 3);
    EXPECT_FLOAT_EQ(q[6].bl.v, 8.0f / 8);
    // Top-right corner: 5 wide, 3 high, at the far corner.
    EXPECT_FLOAT_EQ(q[2].tr.x, 40);
    EXPECT_FLOAT_EQ(q[2].tr.y, 20);
    EXPECT_FLOAT_EQ(q[2].bl.x, 35);
    EXPECT_FLOAT_EQ(q[2].bl.y, 17);
    EXPECT_FLOAT_EQ(q[2].tr.u, 1);
    EXPECT_FLOAT_EQ(q[2].tr.v, 0);
    // The centre stretches.
    EXPECT_FLOAT_EQ(q[4].tr.x - q[4].bl.x, 30);

    // Smaller than its caps: the caps shrink, nothing turns inside out.
    s->setPreferredSize(Size(6, 4));
    size_t n = s->makeQuads(AffineTransform::identity(), Color4B(), q);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_LE(q[i].bl.x, q[i].tr.x);
        EXPECT_LE(q[i].bl.y, q[i].tr.y);
        EXPECT_LE(q[i].tr.x, 6.0f);
    }

    Scale9Sprite* missing = Scale9Sprite::create("ui/none_such.png", Rect(5, 5, 1, 1));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
}

// Rule: each render texture's drawing lands in its own texture, even when one is drawn while
// another is open.
TEST_F(RenderTextureTest, RenderTextureDrawnIntoAnotherKeepsItsOwnDrawing)
{
    RenderTexture* outer = RenderTexture::create(32, 32);
    RenderTexture* inner = RenderTexture::create(16, 16);
    ASSERT_TRUE(outer && inner);
    scene()->addChild(outer);
    scene()->addChild(inner);
    RefPtr<Sprite> content(Sprite::create(writePng("dot.png", 8, 8)));
    inner->drawNode(content.get());  // pending in the inner texture
    outer->drawNode(inner);          // the inner one is drawn while the outer one records
    Director::getInstance()->stepFrame();

    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    std::string out;
    auto name = [&](Texture2D* t) {
        return t == outer->getTexture() ? "A" : t == inner->getTexture() ? "B" : t == content->getTexture() ? "s" : "?";
    };
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::BeginTarget) out += std::string("[") + name(c.texture);
        if (c.kind == DrawCommand::Kind::EndTarget) out += "]";
        if (c.kind == DrawCommand::Kind::Triangles) out += name(c.texture);
    }
    // The inner texture gets the dot, then the outer one gets the inner one's picture.
    EXPECT_EQ(out, "[Bs][AB]AB");
}
