/*
 * Checks how sprite sheets turn into frames, sprites and batched draws. Helpers build plist text
 * and a 64x32 page image in the temporary folder, and the sprite frame cache loads them. The tests
 * follow the result onward: frame data in the cache, quad corners and texture coordinates of
 * sprites, and the draw list after one stepped frame. The last tests feed in missing and malformed
 * input, where a sheet must be refused whole.
 */
#include "ContentFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// One entry of the frames dictionary. `extra` goes inside the entry after the four numbers, which
// is how callers add rotation, offset or source size.
std::string frameXml(const std::string& name, int x, int y, int w, int h, const std::string& extra = "")
{
    return "<key>" + name + "</key><dict><key>x</key><integer>" + std::to_string(x) + "</integer><key>y</key><integer>" +
           std::to_string(y) + "</integer><key>w</key><integer>" + std::to_string(w) + "</integer><key>h</key><integer>" +
           std::to_string(h) + "</integer>" + extra + "</dict>";
}

// Gives just the body of the root dictionary; plist() wraps it. The stated 64x32 must agree with
// the page images the tests write.
std::string sheetXml(const std::string& frames, const std::string& image = "page.png")
{
    return "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict><key>image</key><string>" + image +
           "</string><key>width</key><integer>64</integer><key>height</key><integer>32</integer></dict>";
}
} // namespace

class SpriteSheetTest : public ContentFixture {
protected:
    // Writes the page and a sheet with one plain, one rotated and one trimmed frame, and returns
    // the sheet's full path. The image is named without a folder, so both files go into sheets.
    std::string writeSheet()
    {
        writePng("sheets/page.png", 64, 32);
        std::string frames = frameXml("plain", 0, 0, 16, 16, "<key>rotated</key><false/>") +
                             frameXml("turned", 16, 0, 20, 10, "<key>rotated</key><true/>") +
                             frameXml("trimmed", 40, 0, 10, 8,
                                      "<key>offsetX</key><real>3</real><key>offsetY</key><real>-2</real>"
                                      "<key>sourceW</key><integer>20</integer><key>sourceH</key><integer>16</integer>");
        return dir.write("sheets/page.plist", plist(sheetXml(frames)));
    }
};

TEST_F(SpriteSheetTest, FramesCarryRectsRotationAndTrim)
{
    std::string path = writeSheet();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(path));
    EXPECT_TRUE(cache->isSheetLoaded(path));

    // Without a source size the original size equals the frame's own; the trimmed frame states
    // 20x16 for its 10x8 pixels. A rotated frame keeps its upright size, 20x10, in its rect.
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    };
    const Case cases[] = {
        {"plain", Rect(0, 0, 16, 16), false, Point(0, 0), Size(16, 16)},
        {"turned", Rect(16, 0, 20, 10), true, Point(0, 0), Size(20, 10)},
        {"trimmed", Rect(40, 0, 10, 8), false, Point(3, -2), Size(20, 16)},
    };
    Texture2D* page = TextureCache::getInstance()->addImage(dir.path() + "/sheets/page.png");
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* f = cache->spriteFrameByName(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
        // One texture object per page file, the one the texture cache hands out.
        EXPECT_EQ(f->getTexture(), page);
    }
    EXPECT_EQ(cache->size(), 3u);

    // A second load of the same sheet reads nothing new and keeps the same objects.
    SpriteFrame* before = cache->spriteFrameByName("plain");
    EXPECT_TRUE(cache->addSpriteFramesWithFile(path));
    EXPECT_EQ(cache->spriteFrameByName("plain"), before);

    // Removal takes the sheet's frames and also its loaded mark.
    cache->removeSpriteFramesFromFile(path);
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_FALSE(cache->isSheetLoaded(path));
}

TEST_F(SpriteSheetTest, SpritesFromFramesUseUntrimmedSizeAndTurnRotatedPixelsBack)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(writeSheet()));

    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getContentSize(), Size(20, 16));
    // The 10x8 pixels sit 3 right and 2 down of the 20x16 box's centre.
    Quad q = trimmed->makeQuad(AffineTransform::identity(), Color4B());
    // Centred, the 10x8 pixels would run from (5, 4) to (15, 12). The offset (3, -2) moves them to
    // (8, 2) and (18, 10); y grows upward, so -2 is down.
    EXPECT_FLOAT_EQ(q.bl.x, 5 + 3);
    EXPECT_FLOAT_EQ(q.bl.y, 4 - 2);
    EXPECT_FLOAT_EQ(q.tr.x, 15 + 3);
    EXPECT_FLOAT_EQ(q.tr.y, 12 - 2);

    Sprite* turned = Sprite::createWithSpriteFrameName("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getContentSize(), Size(20, 10));
    Quad r = turned->makeQuad(AffineTransform::identity(), Color4B());
    // Stored 10 wide and 20 tall from (16, 0) in the 64x32 page.
    EXPECT_FLOAT_EQ(r.bl.u, 16.0f / 64);
    // The page holds the frame turned a quarter clockwise, so the sprite's bottom left corner
    // reads the top left of the stored area and its top right corner reads the bottom right. An
    // unrotated frame would have the larger v at the bottom.
    EXPECT_FLOAT_EQ(r.bl.v, 0);
    EXPECT_FLOAT_EQ(r.tr.u, 26.0f / 64);
    EXPECT_FLOAT_EQ(r.tr.v, 20.0f / 32);
}

TEST_F(SpriteSheetTest, BatchNodeSharesThePageTextureAndRefusesOtherImages)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(writeSheet()));
    // Found by name through the search paths, as the game asks for it.
    FileUtils::getInstance()->setSearchPaths({dir.path() + "/sheets"});
    SpriteBatchNode* batch = SpriteBatchNode::create("page.png");
    ASSERT_NE(batch, nullptr);
    // The batch must hold the same texture object as the frames, not an equal copy, for their
    // sprites to be accepted.
    EXPECT_EQ(batch->getTexture(), SpriteFrameCache::getInstance()->spriteFrameByName("plain")->getTexture());

    batch->addChild(Sprite::createWithSpriteFrameName("plain"));
    batch->addChild(Sprite::createWithSpriteFrameName("turned"), 1);
    writePng("other.png", 4, 4);
    // This sprite has its own texture, so the batch turns it away and the count stays at two.
    batch->addChild(Sprite::create(dir.path() + "/other.png"));
    EXPECT_EQ(batch->getChildrenCount(), 2u);

    // One draw for the whole sheet.
    scene()->addChild(batch);
    // The draw list is filled by drawing a frame, so a step has to come before it is read.
    Director::getInstance()->stepFrame();
    const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
    size_t batches = 0;
    // Counts triangle commands that use the page texture; other commands in the list do not
    // matter. The two sprites must share one.
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture == batch->getTexture()) ++batches;
    EXPECT_EQ(batches, 1u);
}

TEST_F(SpriteSheetTest, MissingPageImageGivesAPlaceholderBatch)
{
    allowMissingFiles();
    SpriteBatchNode* batch = SpriteBatchNode::create("no_such_page.png");
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->getTexture()->isPlaceholder());
    // A sprite made from an unknown frame name is still created, and the placeholder batch takes
    // it.
    batch->addChild(Sprite::createWithSpriteFrameName("no_such_frame"));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
}

TEST_F(SpriteSheetTest, BrokenSheetsAddNoFrames)
{
    allowMissingFiles();
    // The page exists beside the broken sheets, so except in the last case a refusal comes from
    // the sheet's text and not from a missing image.
    writePng("page.png", 64, 32);
    const std::string good = frameXml("ok", 0, 0, 8, 8);
    struct Case {
        const char* what;
        std::string text;
    };
    // Bounds are tested against the 64x32 page: x 60 plus width 8 ends at 68. The 40x8 frame would
    // fit upright, but rotated it needs 40 rows. "far" comes with a good frame to show that one
    // bad frame rejects the whole sheet.
    const std::vector<Case> cases = {
        {"not xml", "this is not a plist <dict"},
        {"empty", ""},
        {"root is an array", "<plist><array/></plist>"},
        {"no frames", plist("<key>metadata</key><dict><key>image</key><string>page.png</string></dict>")},
        {"no image", plist("<key>frames</key><dict>" + good + "</dict>")},
        {"frame outside the page", plist(sheetXml(good + frameXml("far", 60, 0, 8, 8)))},
        {"rotated frame outside the page", plist(sheetXml(frameXml("tall", 0, 0, 40, 8, "<key>rotated</key><true/>")))},
        {"negative x", plist(sheetXml(frameXml("neg", -1, 0, 8, 8)))},
        {"zero width", plist(sheetXml(frameXml("thin", 0, 0, 0, 8)))},
        {"key without value", plist("<key>frames</key>")},
        {"page image missing", plist(sheetXml(good, "missing.png"))},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a file name of its own, so no result can come from a sheet tried before.
        std::string path = dir.write("broken" + std::to_string(i++) + ".plist", c.text);
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path));
        // The cache is shared by the cases, so a frame left by an earlier one would show up here
        // too.
        EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u);
    }
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("no_such_sheet.plist"));
}
