#include "ScreensFixture.h"

#include "Framework/DeviceConfig.h"
#include "menus/LayerTutorial.h"
#include "menus/TutorialDelegate.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A host that records what the overlay asks of it and runs a step the test gives it.
class FakeHost : public Layer, public TutorialDelegate {
public:
    ENGINE_CREATE_FUNC(FakeHost)
    void progressTutorial() override
    {
        ++progressCalls;
        if (onProgress) onProgress(getTutorialProgressNo());
        setTutorialProgressNo(getTutorialProgressNo() + 1);
    }
    void stopTutorial() override {}
    void touchTutorial(int chapter, int count) override { touches.emplace_back(chapter, count); }

    void open(int chapter, int progress)
    {
        tutorialLayer = LayerTutorial::create();
        tutorialLayer->setTutorial(chapter, this, progress);
        addChild(tutorialLayer.get(), 255);
    }
    void close() { closeTutorialLayer(); }

    int progressCalls = 0;
    std::function<void(int)> onProgress;
    std::vector<std::pair<int, int>> touches;
};

class TutorialOverlayTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        host = FakeHost::create();
        putOnStage(host);
    }
    LayerTutorial* overlay() { return host->getTutorialLayer(); }
    // Script files of the test's own, found before the game's.
    void useScripts(const std::string& chapterFile, const std::string& json)
    {
        scripts.write("scripts/" + chapterFile, json);
        FileUtils::getInstance()->setSearchPaths({scripts.path()});
    }
    // Ticks of the typing step until it ends (at most `limit`).
    int ticksToType(int limit = 400)
    {
        int ticks = 0;
        while (overlay()->isTyping() && ticks < limit) {
            stepSeconds(LayerTutorial::kTypeInterval);
            ++ticks;
        }
        return ticks;
    }
    Point centre() const { return Point(DeviceConfig::winSize.width / 2, 320); }

    FakeHost* host = nullptr;
    TempDir scripts;
};

} // namespace

// Starting asks the host for its first step before it returns; the step decides what shows.
TEST_F(TutorialOverlayTest, StartingRunsTheHostsFirstStep)
{
    int seenProgress = -1;
    host->onProgress = [&](int p) {
        seenProgress = p;
        overlay()->showScript(0, p);
    };
    host->open(0, 3);
    EXPECT_EQ(host->progressCalls, 1);
    EXPECT_EQ(seenProgress, 3);
    EXPECT_EQ(host->getTutorialNo(), 0);
    EXPECT_EQ(host->getTutorialProgressNo(), 4);
    EXPECT_TRUE(overlay()->isTyping());
    EXPECT_EQ(overlay()->getCurrentText(), overlay()->getScript(0, 3));
    EXPECT_FALSE(overlay()->getCurrentText().empty()) << "the chapter's script has this line";
}

// A line types one character per tick whatever its byte width, with the looping typing sound
// that stops with the last character.
TEST_F(TutorialOverlayTest, TypesCharactersNotBytes)
{
    const std::string korean = "가나다라마바사아자차";  // 10 characters, 30 bytes
    useScripts("tutorialScript1.json", "{\"scripts\": [\"" + korean + "\", \"abc\"]}");
    host->onProgress = [&](int p) { overlay()->showScript(0, p); };
    host->open(0, 0);
    ASSERT_EQ(overlay()->getCurrentText(), korean);
    stepSeconds(LayerTutorial::kTypeInterval);
    EXPECT_EQ(overlay()->getTextLabel()->getString(), "가");
    EXPECT_TRUE(effectSounding("s_36.mp3"));
    EXPECT_EQ(audioCalls("playEffect s_36.mp3 loop=1"), 1);
    EXPECT_EQ(1 + ticksToType(), 10);
    EXPECT_EQ(overlay()->getTextLabel()->getString(), korean);
    EXPECT_FALSE(effectSounding("s_36.mp3"));
    EXPECT_EQ(overlay()->getFinger()->getParent(), nullptr) << "the finger leaves with the typing";
}

// A touch while typing completes the line at once and does not move the tutorial on; the next
// touch does, and a second touch within 0.3 s of it does nothing.
TEST_F(TutorialOverlayTest, TouchesCompleteThenProgressOncePerPause)
{
    host->onProgress = [&](int p) {
        if (p == 0) overlay()->showScript(1, 0);
    };
    host->open(1, 0);
    stepSeconds(0.1f);
    ASSERT_TRUE(overlay()->isTyping());
    tap(centre());
    EXPECT_FALSE(overlay()->isTyping());
    EXPECT_EQ(overlay()->getTextLabel()->getString(), overlay()->getCurrentText());
    EXPECT_FALSE(effectSounding("s_36.mp3"));
    EXPECT_EQ(overlay()->getFinger()->getParent(), nullptr);
    EXPECT_EQ(host->progressCalls, 1) << "completing the line is not a step";

    tap(centre());
    tap(centre());
    EXPECT_EQ(host->progressCalls, 2) << "the second touch came within 0.3 s";
    stepSeconds(0.35f);
    tap(centre());
    EXPECT_EQ(host->progressCalls, 3);
}

// A target takes touches inside its 100 x 100 square only, counting them; outside nothing happens.
TEST_F(TutorialOverlayTest, TargetTouchesAreCountedInsideTheSquare)
{
    const Point p(400, 300);
    host->onProgress = [&](int) { overlay()->showCursor(p, true, true); };
    host->open(6, 0);
    ASSERT_TRUE(overlay()->isTargetOn());
    EXPECT_TRUE(overlay()->getArrow()->isVisible());
    tap(Point(p.x - 51, p.y));
    tap(Point(p.x, p.y + 51));
    EXPECT_TRUE(host->touches.empty());
    tap(Point(p.x - 49, p.y));
    tap(Point(p.x + 49, p.y - 49));
    ASSERT_EQ(host->touches.size(), 2u);
    EXPECT_EQ(host->touches[0], std::make_pair(6, 0));
    EXPECT_EQ(host->touches[1], std::make_pair(6, 1));
    EXPECT_EQ(host->progressCalls, 1) << "target touches are not progress touches";

    overlay()->closeCursor();
    EXPECT_FALSE(overlay()->getCircle()->isVisible());
    EXPECT_TRUE(overlay()->isTargetOn()) << "the target stays until the next line";
    overlay()->showScript(6, 0);
    EXPECT_FALSE(overlay()->isTargetOn());
}

// A cursor without the board flag leaves only the pulsing circle.
TEST_F(TutorialOverlayTest, CursorWithoutBoardHidesBoardFingerAndText)
{
    host->onProgress = [&](int) {
        overlay()->showScript(0, 0);
        overlay()->showCursor(Point(300, 200), false, false);
    };
    host->open(0, 0);
    EXPECT_FALSE(overlay()->getBoard()->isVisible());
    EXPECT_FALSE(overlay()->getFinger()->isVisible());
    EXPECT_FALSE(overlay()->getTextLabel()->isVisible());
    EXPECT_TRUE(overlay()->getCircle()->isVisible());
    EXPECT_FALSE(overlay()->getArrow()->isVisible());
    EXPECT_GT(overlay()->getCircle()->numberOfRunningActions(), 0u);
    overlay()->showBoard(true);
    EXPECT_TRUE(overlay()->getBoard()->isVisible());
    EXPECT_TRUE(overlay()->getTextLabel()->isVisible());
}

// The host closing the overlay mid-line: the typing sound stops and the timer no longer runs.
TEST_F(TutorialOverlayTest, LeavingMidLineStopsSoundAndTimer)
{
    host->onProgress = [&](int) { overlay()->showScript(0, 0); };
    host->open(0, 0);
    stepSeconds(0.1f);
    ASSERT_TRUE(effectSounding("s_36.mp3"));
    RefPtr<LayerTutorial> kept(overlay());
    const std::string typed = kept->getTextLabel()->getString();
    host->close();
    EXPECT_EQ(host->getTutorialLayer(), nullptr);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_FALSE(effectSounding("s_36.mp3"));
    EXPECT_FALSE(kept->isTyping());
    stepSeconds(0.5f);
    EXPECT_EQ(kept->getTextLabel()->getString(), typed) << "no typing after it left";
    EXPECT_EQ(audioCalls("playEffect s_36.mp3"), 1);
}

// Bad script content: a line whose UTF-8 breaks types up to the break and ends; entries that
// are not texts, past the end or of a broken file show nothing and the tutorial still moves on.
TEST_F(TutorialOverlayTest, BadScriptLinesNeverHang)
{
    useScripts("tutorialScript3.json",
               "{\"scripts\": [\"ab\xE3\x81\", 7, {\"text\": \"x\"}, null, [\"y\"], \"ok\xC0\xAFno\", \"\xF0\x9F\x98\x80!\"]}");
    useScripts("tutorialScript4.json", "{\"scripts\": ");
    struct Case {
        int chapter;
        int line;
        std::string shown;
    };
    const Case cases[] = {
        {2, 0, "ab"}, {2, 1, ""}, {2, 2, ""}, {2, 3, ""}, {2, 4, ""}, {2, 5, "ok"}, {2, 6, "\xF0\x9F\x98\x80!"},
        {2, 7, ""},   {3, 0, ""}, {9, 0, ""}, {-1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " line " + std::to_string(c.line));
        host->onProgress = [&](int) { overlay()->showScript(c.chapter, c.line); };
        host->open(c.chapter, 0);
        EXPECT_EQ(overlay()->getCurrentText(), c.shown);
        ticksToType();
        EXPECT_FALSE(overlay()->isTyping()) << "typing ended";
        EXPECT_FALSE(effectSounding("s_36.mp3"));
        if (!c.shown.empty()) {
            EXPECT_EQ(overlay()->getTextLabel()->getString(), c.shown);
        }
        const int before = host->progressCalls;
        stepSeconds(0.35f);
        tap(centre());
        EXPECT_EQ(host->progressCalls, before + 1) << "a touch still moves the tutorial on";
        host->close();
    }
}

// Every chapter's script of the game reads as texts, one per step the hosts use.
TEST_F(TutorialOverlayTest, GameScriptsHoldTextLines)
{
    auto* overlay = LayerTutorial::create();
    RefPtr<LayerTutorial> hold(overlay);
    for (int chapter = 0; chapter < 9; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_FALSE(overlay->getScript(chapter, 0).empty());
        EXPECT_EQ(LayerTutorial::wellFormedPrefix(overlay->getScript(chapter, 0)), overlay->getScript(chapter, 0));
    }
    for (int line = 0; line <= 14; ++line) EXPECT_FALSE(overlay->getScript(0, line).empty()) << line;
    for (int chapter : {1, 6, 7, 8})
        for (int line = 0; line < 3; ++line) EXPECT_FALSE(overlay->getScript(chapter, line).empty()) << chapter;
}
