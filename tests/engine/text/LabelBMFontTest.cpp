/*
 * Builds bitmap-font labels from small font files written into a temporary folder and checks their
 * layout, wrapping, colouring, glyph reuse and font loading. The base fixture writes one font
 * twice, without and with a kerning pair, plus the white page image that both name. Tests create a
 * label from those files and read back its wrapped string, its content size and the left edges of
 * its glyph sprites. Expected numbers follow from the advances, offsets and sizes in the font
 * text, so changing a metric there changes the expectations in many tests.
 */
#include "../input/UiTestFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Glyphs: 'A' 10x12 at xoffset 1, advance 12; 'V' 10x12, advance 11; ' ' advance 6;
// digits 18x12, advance 20; 'W' 16x12 with advance 10 (its image overhangs). Line height 20.
const char* kFont = R"(info face="Test" size=16
common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1
page id=0 file="page.png"
chars count=7
char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0
char id=86 x=10 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0
char id=49 x=0 y=20 width=18 height=12 xoffset=0 yoffset=4 xadvance=20 page=0
char id=50 x=20 y=20 width=18 height=12 xoffset=0 yoffset=4 xadvance=20 page=0
char id=51 x=40 y=20 width=18 height=12 xoffset=0 yoffset=4 xadvance=20 page=0
char id=87 x=0 y=40 width=16 height=12 xoffset=0 yoffset=2 xadvance=10 page=0
)";
// Works by being appended to kFont, which ends in a newline, so these lines start on a line of
// their own. Ids 65 and 86 are 'A' and 'V', in that order.
const char* kKerning = "kernings count=1\nkerning first=65 second=86 amount=-3\n";

class LabelBMFontTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The page must lie beside the .fnt files, because the font names it only as "page.png".
        // The test that moves it away has to set a search path instead.
        writePage(tmp_ / "page.png");
        write("plain.fnt", kFont);
        write("kerned.fnt", std::string(kFont) + kKerning);
    }

    void write(const std::string& name, const std::string& text)
    {
        // The temporary stream is flushed and closed at the end of this statement, so a label
        // created on the next line reads a complete file. Binary mode keeps the bytes as given,
        // including "\r\n".
        std::ofstream(tmp_ / name, std::ios::binary) << text;
    }

    // Must return void, because a failing ASSERT_EQ leaves the function with a plain return. The
    // 64x64 size matches scaleW and scaleH in the font text.
    static void writePage(const std::filesystem::path& path)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    std::string path(const std::string& name) const { return (tmp_ / name).string(); }

    /// Left edges of the glyph images, in label coordinates, for every character that has one.
    static std::vector<float> lefts(LabelBMFont* label)
    {
        std::vector<float> out;
        // The index counts characters of the wrapped string, not sprites. A newline or a character
        // the font lacks gives null and is skipped, while a space has a zero-sized entry: "A A"
        // yields 1, 12 and 19, where 12 is the space.
        for (size_t i = 0; i < label->getCurrentString().size(); ++i)
            if (Sprite* g = label->glyphAt(i)) out.push_back(g->boundingBox().getMinX());
        return out;
    }
};

// One text with the left edges and content size it must produce. The edges come line by line in
// reading order, so a new line starts again near 0.
struct LayoutCase {
    const char* what;
    const char* font;
    const char* text;
    std::vector<float> lefts;
    Size size;
};

class LabelLayoutTest : public LabelBMFontTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LabelLayoutTest, GlyphsSitAtThePenPlusTheirOffset)
{
    const LayoutCase& c = GetParam();
    LabelBMFont* label = LabelBMFont::create(c.text, path(c.font));
    // Stops here when the font did not load, so that a loading failure is not reported as wrong
    // positions.
    ASSERT_NE(label->getConfiguration(), nullptr);
    EXPECT_EQ(lefts(label), c.lefts) << c.what;
    EXPECT_EQ(label->getContentSize(), c.size) << c.what;
}

// In plain "AVA" the pen stands at 0, 12 and 23; adding the xoffsets 1, 0 and 1 gives 1, 12 and
// 24, and the last advance ends the line at 35. In "AW" the advances end at 22, but the image of W
// reaches 12 + 16 = 28, so the box is 28 wide. Empty text still has the height of one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayoutTest,
    ::testing::Values(LayoutCase{"no kerning", "plain.fnt", "AVA", {1, 12, 24}, Size(35, 20)},
                      // The pair A,V pulls V (and what follows) 3 pixels left.
                      LayoutCase{"kerning", "kerned.fnt", "AVA", {1, 9, 21}, Size(32, 20)},
                      LayoutCase{"kerning only between its pair", "kerned.fnt", "VA", {0, 12}, Size(23, 20)},
                      LayoutCase{"space advances", "plain.fnt", "A A", {1, 12, 19}, Size(30, 20)},
                      LayoutCase{"digits", "plain.fnt", "123", {0, 20, 40}, Size(60, 20)},
                      LayoutCase{"overhanging last glyph widens the box", "plain.fnt", "AW", {1, 12}, Size(28, 20)},
                      LayoutCase{"unknown characters are left out", "plain.fnt", "A?A", {1, 13}, Size(24, 20)},
                      LayoutCase{"two lines", "plain.fnt", "AV\nA", {1, 12, 1}, Size(23, 40)},
                      LayoutCase{"empty", "plain.fnt", "", {}, Size(0, 20)}));

TEST_F(LabelBMFontTest, LinesStackFromTheTopByLineHeight)
{
    // Newlines take up indices 1 and 3, so the three letters are at 0, 2 and 4. With y growing
    // upward the line tops are at 60, 40 and 20.
    LabelBMFont* label = LabelBMFont::create("A\nA\nA", path("plain.fnt"));
    ASSERT_EQ(label->getContentSize().height, 60);
    // Each glyph's top is its line's top minus yoffset 2.
    EXPECT_EQ(label->glyphAt(0)->boundingBox().getMaxY(), 58);
    EXPECT_EQ(label->glyphAt(2)->boundingBox().getMaxY(), 38);
    EXPECT_EQ(label->glyphAt(4)->boundingBox().getMaxY(), 18);
}

TEST_F(LabelBMFontTest, WidthWrapsAtSpacesAndAlignsEachLine)
{
    // "AA" is 24 wide and "AA AA" is 24 + 6 + 24 = 54, which fits in 60. Adding " A" would make
    // 72, so that space becomes the line break and the box takes the widest line, 54, not the
    // limit.
    LabelBMFont* label = LabelBMFont::create("AA AA A", path("plain.fnt"), 60);
    EXPECT_EQ(label->getCurrentString(), u"AA AA\nA");
    EXPECT_EQ(label->getString(), "AA AA A") << "the initial text is kept";
    EXPECT_EQ(label->getContentSize(), Size(54, 40));

    // The new width wraps the initial text again rather than the already broken one. "AA A" would
    // need 24 + 6 + 12 = 42, more than 30, so each word gets its own line.
    label->setWidth(30);
    EXPECT_EQ(label->getCurrentString(), u"AA\nAA\nA");
    label->setAlignment(TextAlignment::Right);
    // Lines are 24 wide except the last (12): it moves right by 12.
    EXPECT_EQ(label->glyphAt(6)->boundingBox().getMinX(), 13);
    // The free space of 12 is halved: 6 plus xoffset 1 gives 7. The first line is as wide as the
    // box and stays at 1.
    label->setAlignment(TextAlignment::Center);
    EXPECT_EQ(label->glyphAt(6)->boundingBox().getMinX(), 7);
    EXPECT_EQ(label->glyphAt(0)->boundingBox().getMinX(), 1);
}

TEST_F(LabelBMFontTest, WordLongerThanTheWidthBreaksBetweenCharacters)
{
    // Two letters take 24 and a third would reach 36, past 30, so a line breaks after every second
    // letter although there is no space.
    LabelBMFont* label = LabelBMFont::create("AAAAA", path("plain.fnt"), 30);
    EXPECT_EQ(label->getCurrentString(), u"AA\nAA\nA");
}

TEST_F(LabelBMFontTest, ColourAndOpacityReachEveryGlyphIncludingLaterOnes)
{
    LabelBMFont* label = LabelBMFont::create("AV", path("plain.fnt"));
    label->setColor(Color3B(10, 20, 30));
    label->setOpacity(100);
    // The third and fourth glyphs first appear here, after colour and opacity were set, so the
    // label has to hand its stored values on to new sprites.
    label->setString("AVAV");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(label->glyphAt(i)->getColor(), Color3B(10, 20, 30));
        EXPECT_EQ(label->glyphAt(i)->getOpacity(), 100);
    }
}

TEST_F(LabelBMFontTest, ShorterTextHidesTheGlyphsItNoLongerUses)
{
    LabelBMFont* label = LabelBMFont::create("AVAV", path("plain.fnt"));
    label->setCString("A");
    size_t shown = 0;
    // Counts visible children rather than all of them, since unused glyph sprites may stay
    // attached as hidden children.
    for (Node* child : label->getChildren()) shown += child->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1u);
    // A null C string counts as empty text.
    label->setCString(nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize().width, 0);
}

TEST_F(LabelBMFontTest, GlyphsRemovedByOthersAreRebuiltNotTouched)
{
    // The RefPtr holds a reference of its own, so clearing the pool below cannot take the label
    // along with the glyphs.
    RefPtr<LabelBMFont> label(LabelBMFont::create("AV", path("plain.fnt")));
    label->removeAllChildren();
    AutoreleasePool::getInstance()->clear();  // the removed glyphs would be gone now
    // Runs while the label has no glyph children left. A label still using pointers to its old
    // sprites would touch freed memory here, and the colour must still reach the sprites rebuilt
    // by the next call.
    label->setColor(Color3B(1, 2, 3));
    label->setString("VA");
    ASSERT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(lefts(label.get()), (std::vector<float>{0, 12}));
    EXPECT_EQ(label->glyphAt(1)->getColor(), Color3B(1, 2, 3));
}

/// A label with letter spacing, built only on the virtual hooks a subclass gets.
class Spaced : public LabelBMFont {
public:
    static Spaced* create(const std::string& text, const std::string& font, int spacing)
    {
        auto* l = new Spaced();
        // Has to come before initWithString, which already lays out the glyphs through
        // createFontChars and would otherwise use spacing 0.
        l->spacing = spacing;
        l->initWithString(text, font, kAutomaticWidth, TextAlignment::Left, Point());
        l->autorelease();
        return l;
    }
    using LabelBMFont::setString;
    // Overriding one overload hides the others in this class, which is why the using declaration
    // above brings them back. The counter shows whether a call through the base type arrives here.
    void setString(const char* text) override
    {
        ++setterCalls;
        LabelBMFont::setString(text);
    }
    void createFontChars() override { layoutGlyphs(spacing); }
    int spacing = 0;
    int setterCalls = 0;
};

TEST_F(LabelBMFontTest, SubclassLayoutAndSettersAreCalledThroughTheBase)
{
    Spaced* label = Spaced::create("123", path("plain.fnt"), 4);
    // The spacing is taken off each advance: 20 - 4 = 16 puts the digits at 0, 16 and 32 and makes
    // the width 3 * 16 = 48.
    EXPECT_EQ(lefts(label), (std::vector<float>{0, 16, 32}));
    EXPECT_EQ(label->getContentSize().width, 48);
    LabelBMFont* base = label;
    base->setString("12");
    // Exactly 1 also means that creating the label did not go through this setter.
    EXPECT_EQ(label->setterCalls, 1);
    EXPECT_EQ(lefts(label), (std::vector<float>{0, 16}));
}

TEST_F(LabelBMFontTest, PageFoundThroughSearchPathsWhenNotBesideTheFont)
{
    std::filesystem::create_directories(tmp_ / "fonts");
    std::filesystem::create_directories(tmp_ / "images");
    write("fonts/away.fnt", kFont);
    // Moving the page leaves nothing beside fonts/away.fnt, so only the search path set next can
    // find it.
    std::filesystem::rename(tmp_ / "page.png", tmp_ / "images" / "page.png");
    FileUtils::getInstance()->setSearchPaths({(tmp_ / "images").string()});
    LabelBMFont* label = LabelBMFont::create("A", path("fonts/away.fnt"));
    ASSERT_NE(label->getConfiguration(), nullptr);
    EXPECT_EQ(label->getConfiguration()->getPagePaths().at(0), (tmp_ / "images" / "page.png").string());
}

TEST_F(LabelBMFontTest, ConfigurationIsSharedPerFile)
{
    LabelBMFont* a = LabelBMFont::create("A", path("plain.fnt"));
    LabelBMFont* b = LabelBMFont::create("V", path("plain.fnt"));
    // Compares pointers: both labels must hold the same configuration object, not two equal ones.
    EXPECT_EQ(a->getConfiguration(), b->getConfiguration());
}

struct BadFontCase {
    const char* what;
    std::string text;  // empty: the file does not exist
};

class BadFontTest : public LabelBMFontTest, public ::testing::WithParamInterface<BadFontCase> {};

// A font that fails to load gives a label without configuration or glyphs, not a null label. Its
// size stays 0x0 even with text, unlike empty text in a good font, which keeps one line's height.
TEST_P(BadFontTest, GivesAnEmptyLabelThatStillTakesText)
{
    allowMissingFiles();
    const BadFontCase& c = GetParam();
    if (!c.text.empty()) write("bad.fnt", c.text);
    LabelBMFont* label = LabelBMFont::create("AV", path("bad.fnt"));
    ASSERT_NE(label, nullptr) << c.what;
    EXPECT_EQ(label->getConfiguration(), nullptr) << c.what;
    EXPECT_EQ(label->getChildrenCount(), 0u) << c.what;
    label->setString("123");
    EXPECT_EQ(label->getContentSize(), Size()) << c.what;
}

// The cases fail at different stages: no file, no usable text, an unusable line height
// (99999999999 does not fit in 32 bits), or a page that is absent on disk or never named although
// pages=2 announces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFontTest,
    ::testing::Values(BadFontCase{"missing file", ""}, BadFontCase{"not a font", "\x89PNG\r\n\x1a\n garbage"},
                      BadFontCase{"no common line", "page id=0 file=\"page.png\"\nchar id=65 width=4\n"},
                      BadFontCase{"line height zero", "common lineHeight=0 base=1\npage id=0 file=\"page.png\"\n"},
                      BadFontCase{"huge line height", "common lineHeight=99999999999 base=1\npage id=0 file=\"page.png\"\n"},
                      BadFontCase{"page image missing", "common lineHeight=20\npage id=0 file=\"nothere.png\"\n"},
                      BadFontCase{"second page not named", "common lineHeight=20 pages=2\npage id=0 file=\"page.png\"\n"}));

// Parses straight from a string, so page.png need not exist. Of the chars only 65 survives: the
// others have a non-numeric x, a negative width, page 3 of a one-page font, and an id above the
// last Unicode code point, 1114111. The kerning line without a second id is dropped, while the one
// ending in "\r\n" still reads as 2.
TEST(BMFontParse, MalformedEntriesAreSkippedTheRestIsKept)
{
    RefPtr<BMFontConfiguration> c = BMFontConfiguration::createWithString(
        "common lineHeight=20 base=16 pages=1\n"
        "page id=0 file=\"page.png\"\n"
        "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n"
        "char id=66 x=abc width=10\n"
        "char id=67 width=-5\n"
        "char id=68 page=3\n"
        "char id=99999999 width=1\n"
        "kerning first=65 second=\n"
        "kerning first=65 second=65 amount=2\r\n",
        "test");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->glyphCount(), 1u);
    EXPECT_NE(c->glyph('A'), nullptr);
    EXPECT_EQ(c->kerning('A', 'A'), 2);
    // A pair without an entry gives 0, so callers can add the result without checking.
    EXPECT_EQ(c->kerning('A', 'B'), 0);
    EXPECT_EQ(c->getPageFiles(), (std::vector<std::string>{"page.png"}));
    // There is no fixture here to empty the pool, so the test does it; c keeps its own reference
    // until it goes out of scope.
    AutoreleasePool::getInstance()->clear();
}

} // namespace
