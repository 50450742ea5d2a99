/*
 * Checks where CustomLabelBMFont puts its glyphs and which text it keeps, using the tiny font that
 * the fixture writes to a temporary folder. The font's round numbers let positions be worked out
 * by hand: a glyph starts one 20 px advance after the one before it, less the letter spacing and
 * with any kerning added. Spacing is stored first and takes effect when text is next set, so the
 * order of setSpaceBTWLetters and setString matters. The plain LabelBMFont is the reference for
 * spacing 0.
 */
#include "LabelFontFixture.h"

#include "Framework/CustomLabelBMFont.h"

#include "engine/scene/Sprite.h"

#include <vector>

using namespace engine;

namespace {

/// Left edge of each glyph's image (its origin, since every xoffset is 0).
std::vector<float> origins(const LabelBMFont* label)
{
    // Indexes without a glyph sprite are skipped, so the result can be shorter than the text. A
    // glyph's position is the middle of its 18 px image, so a position of 9 gives an origin of 0.
    std::vector<float> xs;
    for (size_t i = 0; i < label->getCurrentString().size(); ++i)
        if (Sprite* g = label->glyphAt(i)) xs.push_back(g->getPositionX() - g->getContentSize().width / 2);
    return xs;
}

using LabelTest = LabelFontFixture;

TEST_F(LabelTest, SpacingPullsEachFollowingGlyphCloser)
{
    struct Case {
        const char* text;
        int spacing;
        std::vector<float> xs;
        float width;
    };
    // With spacing 4 an advance is 20 - 4 = 16, so "123" starts at 0, 16 and 32 and is 32 + 16 =
    // 48 wide. In "AV" with spacing 2, V starts at 20 - 3 - 2 = 15 and the width is 15 + 18 = 33.
    // A negative spacing pushes glyphs apart: -3 gives steps of 23.
    const std::vector<Case> cases = {
        {"123", 0, {0, 20, 40}, 60},
        {"123", 2, {0, 18, 36}, 54},
        {"123", 4, {0, 16, 32}, 48},
        {"123", -3, {0, 23, 46}, 69},
        {"AV", 0, {0, 17}, 37},  // kerning -3 moves V
        {"AV", 2, {0, 15}, 33},  // kerning and spacing add up; the last advance is shortened too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " spacing " + std::to_string(c.spacing));
        // The label starts empty so that the spacing is in place before the text under test is
        // laid out.
        CustomLabelBMFont* label = CustomLabelBMFont::create("", font.c_str());
        label->setSpaceBTWLetters(float(c.spacing));
        label->setString(c.text);
        EXPECT_EQ(origins(label), c.xs);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, 24);
    }
}

TEST_F(LabelTest, SpacingZeroLaysOutExactlyAsTheEngineLabel)
{
    for (const char* text : {"1A2V3", "AV\n12", "3 2"}) {
        SCOPED_TRACE(text);
        LabelBMFont* plain = LabelBMFont::create(text, font);
        CustomLabelBMFont* custom = CustomLabelBMFont::create(text, font.c_str());
        // The loop below uses one index for both labels, so a different text has to stop the test
        // here.
        ASSERT_EQ(custom->getCurrentString(), plain->getCurrentString());
        for (size_t i = 0; i < plain->getCurrentString().size(); ++i) {
            Sprite* a = plain->glyphAt(i);
            Sprite* b = custom->glyphAt(i);
            // A newline, or a space that this font lacks, may have no sprite. Both labels must
            // agree on that before a position is read.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a) {
                EXPECT_EQ(a->getPosition(), b->getPosition());
            }
        }
        EXPECT_EQ(custom->getContentSize(), plain->getContentSize());
    }
}

TEST_F(LabelTest, SpacingWaitsForTheNextTextChangeAndTruncates)
{
    CustomLabelBMFont* label = CustomLabelBMFont::create("123", font.c_str());
    label->setSpaceBTWLetters(4);
    EXPECT_EQ(origins(label), (std::vector<float>{0, 20, 40}));
    // The text is the same, yet it must be laid out again: a shortcut for equal text would leave
    // the glyphs at 0, 20 and 40.
    label->setString("123");
    EXPECT_EQ(origins(label), (std::vector<float>{0, 16, 32}));

    label->setSpaceBTWLetters(2.9f);
    EXPECT_EQ(label->getSpaceBTWLetters(), 2);
    // The fraction is cut off towards zero. Rounding down would give -2 here.
    label->setSpaceBTWLetters(-1.5f);
    EXPECT_EQ(label->getSpaceBTWLetters(), -1);
}

TEST_F(LabelTest, TheThreeSettersAndNullText)
{
    CustomLabelBMFont* label = CustomLabelBMFont::create("12", font.c_str());
    label->setSpaceBTWLetters(2);

    label->setString("321");  // also the initial text
    EXPECT_EQ(label->getString(), "321");
    EXPECT_EQ(origins(label), (std::vector<float>{0, 18, 36}));

    label->setString("1", false);  // shown, but the initial text stays
    EXPECT_EQ(label->getString(), "321");
    EXPECT_EQ(label->getCurrentString(), u"1");
    EXPECT_EQ(origins(label), std::vector<float>{0});

    // This overload gets no length, so the array has to end with 0.
    const unsigned short wide[] = {u'A', u'V', 0};
    label->setString(wide, true);
    EXPECT_EQ(label->getString(), "AV");
    EXPECT_EQ(origins(label), (std::vector<float>{0, 15}));

    label->setString(std::u16string(u"12"), true);
    EXPECT_EQ(label->getString(), "12");

    label->setString(static_cast<const char*>(nullptr));
    EXPECT_EQ(label->getString(), "");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    label->setString(static_cast<const unsigned short*>(nullptr), true);
    EXPECT_EQ(label->getString(), "");
    for (Sprite* g : {label->glyphAt(0), label->glyphAt(1)}) EXPECT_EQ(g, nullptr);
}

TEST_F(LabelTest, FactoriesAndAMissingFont)
{
    allowMissingFiles();
    CustomLabelBMFont* a = CustomLabelBMFont::create("12", font.c_str(), 30, TextAlignment::Center, Point());
    EXPECT_EQ(a->getAlignment(), TextAlignment::Center);
    EXPECT_FLOAT_EQ(a->getWidth(), 30);
    CustomLabelBMFont* b = CustomLabelBMFont::create("12", font.c_str(), 100);
    EXPECT_EQ(b->getAlignment(), TextAlignment::Left);
    CustomLabelBMFont* c = CustomLabelBMFont::create();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getString(), "");
    // A font that cannot be loaded still yields a label, so callers have to look at
    // getConfiguration, not at the returned pointer, to notice the failure.
    CustomLabelBMFont* missing = CustomLabelBMFont::create("12", "font/nope.fnt");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getConfiguration(), nullptr);
    CustomLabelBMFont* nulls = CustomLabelBMFont::create(nullptr, nullptr);
    ASSERT_NE(nulls, nullptr);
}

} // namespace
