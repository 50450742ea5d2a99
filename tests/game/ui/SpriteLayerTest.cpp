/*
 * Checks the three registries of SpriteLayer, which keep sprites, bitmap labels and TTF labels
 * under separate ids and add them as children of one owner layer. The owner is _thisLayer, which
 * setThisSpriteLayer must set before anything is added. A registry holds its own reference to each
 * sprite besides the parent's, so removal and destruction have to give up both. The tests follow
 * this through child counts, reference counts and a count of live screens.
 */
#include "LabelFontFixture.h"

#include "Framework/ButtonLayer.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/SpriteLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

// Goes up in the constructor of Screen and down in its destructor, so 0 means that no screen has
// leaked. It outlives a single test, which is why SetUp resets it.
int gLiveScreens = 0;

// A layer that is its own registry owner. The constructor is private, so a Screen comes from
// create, which sets the owner before handing it out. The result is autoreleased: a test that
// steps frames must first add it to a scene or retain it.
class Screen : public ButtonLayer, public SpriteLayer {
public:
    static Screen* create()
    {
        auto* s = new Screen();
        s->initWithColor(Color4B(0, 0, 0, 0), 1136, 640);
        s->setThisSpriteLayer();
        s->autorelease();
        return s;
    }
    ~Screen() override { --gLiveScreens; }
    void buttonSelected(int) override {}
    void setThisSpriteLayer() override { _thisLayer = this; }

private:
    Screen() { ++gLiveScreens; }
};

class SpriteLayerTest : public LabelFontFixture {
protected:
    void SetUp() override
    {
        LabelFontFixture::SetUp();
        runEmptyScene();
        gLiveScreens = 0;
    }
};

TEST_F(SpriteLayerTest, OneIdInEachRegistryAtOnce)
{
    Screen* s = Screen::create();
    s->addSprite("dot.png", Point(10, 20), 5);
    // The last two arguments are the id and the spacing, while addTTF below takes the font size
    // and then the id.
    s->addLabel("12", font.c_str(), Point(30, 40), 5, 0);
    s->addTTF("hello", "Arial", Point(50, 60), 20, 5);
    ASSERT_NE(s->getSprite(5), nullptr);
    ASSERT_NE(s->getLabel(5), nullptr);
    ASSERT_NE(s->getTTF(5), nullptr);
    EXPECT_EQ(s->getChildrenCount(), 3u);
    EXPECT_EQ(s->getSprite(5)->getPosition(), Point(10, 20));
    EXPECT_EQ(s->getLabel(5)->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(s->getTTF(5)->getAnchorPoint(), Point(0, 0));
    // Whatever font is asked for, the registry's one TTF font is used.
    EXPECT_EQ(s->getTTF(5)->getFontName(), "fonts/SangSangTitleB.ttf");
    EXPECT_FLOAT_EQ(s->getTTF(5)->getFontSize(), 20);

    s->setSpriteVisible(5, false);
    EXPECT_FALSE(s->getSprite(5)->isVisible());
    // Takes no id, yet it must bring back sprite 5, hidden just above.
    s->SpriteVisible(true);
    EXPECT_TRUE(s->getSprite(5)->isVisible());
    s->setSpritePosition(5, Point(1, 2));
    EXPECT_EQ(s->getSprite(5)->getPosition(), Point(1, 2));
    s->setLabel("321", 5);
    EXPECT_EQ(s->getLabel(5)->getString(), "321");
    s->setLabelScale(0.7f, 5);
    EXPECT_FLOAT_EQ(s->getLabel(5)->getScale(), 0.7f);
    s->setLabelAnchorPoint(Point(0.5f, 0.5f), 5);
    EXPECT_EQ(s->getLabel(5)->getAnchorPoint(), Point(0.5f, 0.5f));
    s->setLabelVisible(5, false);
    EXPECT_FALSE(s->getLabel(5)->isVisible());
    s->setTTF("bye", 5);
    EXPECT_EQ(s->getTTF(5)->getString(), "bye");
    s->setTTFDimensions(Size(200, 50), 5);
    EXPECT_EQ(s->getTTF(5)->getDimensions(), Size(200, 50));
    s->setTTFAlignment(TextAlignment::Right, VerticalTextAlignment::Bottom, 5);
    EXPECT_EQ(s->getTTF(5)->getHorizontalAlignment(), TextAlignment::Right);
    EXPECT_EQ(s->getTTF(5)->getVerticalAlignment(), VerticalTextAlignment::Bottom);
    s->setTTFVisibile(5, false);
    EXPECT_FALSE(s->getTTF(5)->isVisible());

    // Unknown ids do nothing.
    s->setLabel("x", 9);
    s->setSpriteVisible(9, false);
    s->setTTF("x", 9);
    s->removeSprite(9);
}

TEST_F(SpriteLayerTest, RemovedLabelIdCanBeUsedAgain)
{
    Screen* s = Screen::create();
    s->addLabel("12", font.c_str(), Point(), 5, 0);
    s->removeLabel(5);
    EXPECT_EQ(s->getLabel(5), nullptr);
    EXPECT_EQ(s->getChildrenCount(), 0u);
    // The id is free again but has no label, so setting its text must not bring one back.
    s->setLabel("x", 5);  // nothing
    s->addLabel("3", font.c_str(), Point(), 5, 0);
    EXPECT_EQ(s->getLabel(5)->getString(), "3");
}

TEST_F(SpriteLayerTest, LabelAddedWithSpacingShowsItAtOnce)
{
    Screen* s = Screen::create();
    s->addLabel("123", font.c_str(), Point(), 1, 4);
    CustomLabelBMFont* l = s->getLabel(1);
    ASSERT_NE(l->glyphAt(2), nullptr);
    // The third glyph is 18 px wide, so taking 9 from its centre gives its left edge: 2 x (20 - 4)
    // = 32. The total width is 3 x 16 = 48. The spacing has to be in place before the text is laid
    // out, since it does not move glyphs already placed.
    EXPECT_FLOAT_EQ(l->glyphAt(2)->getPositionX() - 9, 32);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 48);
}

TEST_F(SpriteLayerTest, RemoveAllAndDestructionFreeTheHolders)
{
    Screen* s = Screen::create();
    for (int i = 0; i < 3; ++i) {
        s->addSprite("dot.png", Point(), i);
        s->addLabel("1", font.c_str(), Point(), i, 0);
        s->addTTF("t", nullptr, Point(), 10, i);
    }
    Director::getInstance()->getRunningScene()->addChild(s);
    // Empties the pool, so that the sprite's autorelease reference is gone and does not add to the
    // count below.
    stepFrames(1);
    Sprite* kept = s->getSprite(0);
    kept->retain();
    EXPECT_EQ(kept->getReferenceCount(), 3u);  // ours, holder, parent
    s->removeLabelAll();
    s->removeTTFAll();
    // Nine children were added, and dropping the labels and TTFs must leave the three sprites
    // alone.
    EXPECT_EQ(s->getChildrenCount(), 3u);
    s->removeLabel(0);  // already gone: nothing
    // The screen goes without its sprites being removed: the registry still frees them.
    s->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(gLiveScreens, 0);
    // The registry and the parent have both let go, which leaves the reference taken by this test.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST_F(SpriteLayerTest, AddingBeforeTheOwnerIsSetStopsTheProgram)
{
    // In this style the child process runs the test binary afresh instead of carrying on from a
    // bare fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty override leaves the owner unset, so the first add must end the program with a
    // message that names _thisLayer.
    struct Bare : SpriteLayer {
        void setThisSpriteLayer() override {}
    };
    EXPECT_DEATH(
        {
            Bare b;
            b.addSprite("dot.png", Point(), 1);
        },
        "_thisLayer");
}

} // namespace
