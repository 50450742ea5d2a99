#include "MenuFixture.h"

#include "core/CharacterData.h"
#include "menus/LayerProlog.h"
#include "menus/SceneProlog.h"
#include "menus/SceneTitle.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class PrologueTest : public MenuFixture {
protected:
    LayerProlog* start()
    {
        showScene(SceneProlog::create());
        auto* scene = dynamic_cast<SceneProlog*>(runningScene());
        return scene ? scene->getLayer() : nullptr;
    }
    bool onTitle() { return dynamic_cast<SceneTitle*>(runningScene()) != nullptr; }
    /// Steps until the title runs or `limit` seconds pass; the seconds it took.
    float secondsToTitle(float limit)
    {
        for (int f = 0; f < static_cast<int>(limit * 60); ++f) {
            if (onTitle()) return f / 60.0f;
            stepFrames(1);
        }
        return -1;
    }
};

} // namespace

// A second start skips the story: rating marks, both logos, then the title at about 12 s.
TEST_F(PrologueTest, SecondStartGoesFromTheLogosToTheTitle)
{
    profile().prologueAlready = true;
    start();
    const float t = secondsToTitle(20);
    EXPECT_NEAR(t, 12.0f, 0.1f);
    EXPECT_EQ(audioCalls("ost13"), 0) << "no story music on a second start";
}

// The first start plays the whole story to the title and saves that it was seen, once.
TEST_F(PrologueTest, FirstStartPlaysTheStoryAndRemembersIt)
{
    LayerProlog* layer = start();
    ASSERT_NE(layer, nullptr);
    stepSeconds(12.5f);
    EXPECT_TRUE(layer->isSkipShown()) << "the skip sign comes with the text pages";
    EXPECT_EQ(audioCalls("playMusic ost13.mp3 loop=1"), 1);
    const float t = secondsToTitle(120);
    ASSERT_GT(t, 0) << "the story must end in the title";
    EXPECT_TRUE(profile().prologueAlready);
    CharacterData::purgeSharedCharacterData();
    EXPECT_TRUE(profile().prologueAlready) << "saved, so the next start skips the story";
}

// Touches during the rating marks and logos do nothing; during the text pages two fingers in one
// event start the title once.
TEST_F(PrologueTest, SkipTakesOneTouchDuringTheTextPagesOnly)
{
    LayerProlog* layer = start();
    stepSeconds(2);
    tap(Point(500, 300));
    stepSeconds(8);
    tap(Point(500, 300));
    stepFrames(2);
    EXPECT_FALSE(onTitle()) << "logos cannot be skipped";
    stepSeconds(3);
    ASSERT_TRUE(layer->isSkipShown());
    const int sucBefore = audioCalls("suc.mp3");
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{0, Point(100, 100)}, {1, Point(900, 500)}});
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{2, Point(300, 300)}});
    EXPECT_TRUE(layer->hasStarted());
    EXPECT_EQ(audioCalls("suc.mp3") - sucBefore, 1) << "one start for several touches";
    stepFrames(2);
    EXPECT_TRUE(onTitle());
}

// A replay from the main menu shows the whole story although it was seen.
TEST_F(PrologueTest, ReplayShowsTheStoryAgain)
{
    profile().prologueAlready = true;
    profile().replayPrologue = true;
    LayerProlog* layer = start();
    stepSeconds(11.5f);
    EXPECT_FALSE(layer->isSkipShown());
    stepSeconds(1);
    EXPECT_TRUE(layer->isSkipShown()) << "after the logos a replay shows the story";
    EXPECT_GT(secondsToTitle(120), 10.0f);
}

// Every text page names the profile's language and its page number, 1-5 in the first act; the
// volume fade that starts with page 3 ends in silence, never below it.
TEST_F(PrologueTest, TextPagesFollowTheLanguageAndTheVolumeFadeStopsAtSilence)
{
    profile().language = 2;
    LayerProlog* layer = start();
    stepSeconds(12.5f);
    const float pageLengths[5] = {3, 3, 3, 5, 5};
    for (int page = 0; page < 5; ++page) {
        ASSERT_EQ(layer->getPageCounter(), page);
        ASSERT_NE(layer->getTextSprite(), nullptr);
        const std::string path = layer->getTextSprite()->getTexture()->getPath();
        EXPECT_NE(path.find("prolog/2_txt_" + std::to_string(page + 1) + ".png"), std::string::npos) << path;
        stepSeconds(pageLengths[page]);
    }
    EXPECT_GE(layer->getFadeTotal(), 1.0f);
    EXPECT_EQ(audio().musicVolume(), 0.0f);
    stepSeconds(2.5f);
    EXPECT_EQ(layer->getShakeCounter(), 8);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f) << "the first act's music starts again at full volume";
}
