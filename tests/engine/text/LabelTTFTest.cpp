/*
 * Renders labels with a TrueType font and judges the result by the pixels in their textures. Tests
 * create a label, pass it to a helper that scans the texture for sufficiently opaque pixels, and
 * compare the count and bounds with loose limits, so small differences in rasterising do not
 * matter. The fonts come from the machine running the tests: the Latin one from a fixed path, the
 * others through the label's fallback.
 */
#include "../input/UiTestFixture.h"

#include "engine/text/LabelTTF.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Opaque pixel facts of a label's texture.
struct Ink {
    int count = 0;
    // The starting bounds are inverted, so the first opaque pixel replaces all four. With no ink
    // maxX stays -1, and a check that only limits maxX from above would pass; test count as well
    // where that matters.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Ink inkOf(LabelTTF* label)
{
    Ink ink;
    Texture2D* t = label->getTexture();
    // A label with empty text has no texture, which is reported as zero ink.
    if (!t) return ink;
    SDL_Surface* s = t->getSurface();
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Steps by pitch, since rows may be padded beyond w * 4 bytes.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            // The fourth byte of each pixel is taken as alpha, so this relies on four-byte pixels
            // in RGBA byte order. The threshold leaves out faint edge pixels.
            if (row[x * 4 + 3] < 128) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    SDL_UnlockSurface(s);
    return ink;
}

class LabelTTFTest : public UiTest {};

struct ScriptCase {
    const char* what;
    const char* text;
    const char* font;
    bool fallback;
};

class LabelScriptTest : public LabelTTFTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LabelScriptTest, RendersVisibleText)
{
    const ScriptCase& c = GetParam();
    LabelTTF* label = LabelTTF::create(c.text, c.font, 24);
    // More than 20 opaque pixels rules out a blank texture, but does not prove that the right
    // characters were drawn.
    EXPECT_GT(inkOf(label).count, 20) << c.what;
    EXPECT_EQ(label->isUsingFallbackFont(), c.fallback) << c.what;
    EXPECT_GT(label->getContentSize().width, 0) << c.what;
}

// Fallback is expected in two situations: the font file is missing, or it exists but lacks the
// characters of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelScriptTest,
    ::testing::Values(ScriptCase{"latin in its own font", "Hello", kLatinFont, false},
                      ScriptCase{"korean: the latin font lacks it", "어떤 영웅은 상점에서", kLatinFont, true},
                      ScriptCase{"japanese", "ひらがなカタカナ漢字", kLatinFont, true},
                      ScriptCase{"chinese", "有些英雄可以在商店购买", kLatinFont, true},
                      ScriptCase{"missing font", "Hello", "fonts/NoSuchFont.ttf", true}));

TEST_F(LabelTTFTest, NameWithoutExtensionMeansTtf)
{
    std::filesystem::create_directories(tmp_ / "fonts");
    std::filesystem::copy_file(kLatinFont, tmp_ / "fonts" / "Plain.ttf");
    // The relative name resolves against this root, so it must be set before the label is created.
    // Without fallback in use, "fonts/Plain" must have found Plain.ttf.
    FileUtils::getInstance()->setResourceRoot(tmp_.string());
    LabelTTF* label = LabelTTF::create("Hi", "fonts/Plain", 20);
    EXPECT_FALSE(label->isUsingFallbackFont());
    EXPECT_GT(inkOf(label).count, 0);
}

struct WrapCase {
    const char* what;
    const char* text;
    float width;
    int minLines;
};

class LabelWrapTest : public LabelTTFTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LabelWrapTest, WrapsInsideTheBoxWidth)
{
    const WrapCase& c = GetParam();
    // Height 0 leaves the box open downward: the width stays as given and the height follows the
    // lines. Three lines at size 20 must exceed 20 * 3 * 0.9 = 54.
    LabelTTF* label = LabelTTF::create(c.text, kLatinFont, 20, Size(c.width, 0), TextAlignment::Left);
    EXPECT_GE(label->getLineCount(), c.minLines) << c.what;
    EXPECT_EQ(label->getContentSize().width, c.width) << c.what;
    Ink ink = inkOf(label);
    EXPECT_LT(ink.maxX, int(c.width)) << c.what;
    EXPECT_GT(label->getContentSize().height, 20.0f * float(c.minLines) * 0.9f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelWrapTest,
                         ::testing::Values(WrapCase{"words", "some words that need more than one line", 120, 3},
                                           WrapCase{"cjk without spaces", "有些英雄可以在商店购买二段跳", 100, 3},
                                           WrapCase{"one long word", "Supercalifragilisticexpialidocious", 80, 3},
                                           WrapCase{"explicit break", "a\nb", 200, 2}));

TEST_F(LabelTTFTest, AlignsInsideTheBox)
{
    LabelTTF* label = LabelTTF::create("Hi", kLatinFont, 20, Size(200, 100), TextAlignment::Right,
                                       VerticalTextAlignment::Bottom);
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    Ink right = inkOf(label);
    EXPECT_GT(right.minX, 150);
    // Surface rows count from the top, so text at the bottom of the 100-high box has large y
    // values.
    EXPECT_GT(right.minY, 60);

    label->setHorizontalAlignment(TextAlignment::Center);
    label->setVerticalAlignment(VerticalTextAlignment::Top);
    // The ink is measured again because the setters change what the texture shows; the earlier
    // result is only a copy of numbers.
    Ink centred = inkOf(label);
    EXPECT_NEAR((centred.minX + centred.maxX) / 2.0, 100, 6);
    EXPECT_LT(centred.maxY, 40);
}

TEST_F(LabelTTFTest, EmptyTextAndAbsurdSizesAreSafe)
{
    LabelTTF* empty = LabelTTF::create("", kLatinFont, 20);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // The requested box is far beyond any real texture, so the label has to limit it; a texture
    // must still exist and be at most 4096 wide.
    LabelTTF* huge = LabelTTF::create("x", kLatinFont, 1e9f, Size(1e9f, 1e9f), TextAlignment::Left);
    ASSERT_NE(huge->getTexture(), nullptr);
    EXPECT_LE(huge->getTexture()->getPixelsWide(), 4096);
    // Bytes ff and fe never occur in UTF-8, and c3 lacks its second byte. The readable part must
    // still be drawn.
    LabelTTF* bad = LabelTTF::create("\xff\xfe broken \xc3", kLatinFont, 20);
    EXPECT_GT(inkOf(bad).count, 0);
}

} // namespace
