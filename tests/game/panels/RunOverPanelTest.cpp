#include "../menus/MenuFixture.h"

#include "FakeHttpServer.h"
#include "SettingsStub.h"

#include "Framework/CustomLabelBMFont.h"
#include "app/PlatformServices.h"
#include "battle/panels/LayerKeyInputScore.h"
#include "battle/panels/LayerQDResult2.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "engine/director/Director.h"
#include "engine/input/IMEDelegate.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/scene/Scene.h"

#include <json/reader.h>
#include <json/value.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class RunOverPanelTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        GameVorlakSystem::Init();
        runEmptyScene();
    }
    void TearDown() override
    {
        PlatformServices::set(nullptr);
        runningScene()->removeAllChildren();
        stepFrames(1);
        GameVorlakSystem::Release();
        MenuFixture::TearDown();
    }
    LayerQDResult2* openPanel(int kills, int damage, int coins)
    {
        GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
        battle->setKilledTotal(kills);
        battle->setMonsterDamageTotal(damage);
        battle->setCoinTotal(coins);
        LayerQDResult2* panel = LayerQDResult2::create();
        panel->setScale(0);
        runningScene()->addChild(panel);
        return panel;
    }
    /// Steps frames, letting real time pass for the HTTP worker, until `done` or two seconds.
    template <class Pred>
    bool stepUntil(Pred done)
    {
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stepFrames(1);
        }
        return done();
    }
    void type(const std::string& text) { IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size()); }
};

} // namespace

// The odometer raises the lowest digit that differs: 345 takes 12 steps.
TEST_F(RunOverPanelTest, OdometerSteps)
{
    std::vector<int> seen;
    for (int shown = 0; shown != 345 && seen.size() < 100;) {
        LayerQDResult2::incDiffNum(shown, 345);
        seen.push_back(shown);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 15, 25, 35, 45, 145, 245, 345}));
    int zero = 0;
    LayerQDResult2::incDiffNum(zero, 0);
    EXPECT_EQ(zero, 0);
}

// Experience from kills, the score from damage and the level after the gain, gold credited again.
TEST_F(RunOverPanelTest, RunTurnsIntoExperienceGoldAndScore)
{
    struct Case {
        int kills, damage, coins;
        int exp, score;
    };
    // The level carries from one case to the next (4, then 5): 1000 × 1.04 and 123456 × 1.05 cut.
    const Case cases[] = {{0, 0, 0, 299, 0}, {80, 1000, 250, 460, 1040}, {3, 123456, 7, 313, 129628}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        profile().gold = 100;
        LayerQDResult2* panel = openPanel(c.kills, c.damage, c.coins);
        EXPECT_EQ(panel->getTargetExp(), c.exp);
        EXPECT_EQ(profile().gold, 100 + c.coins);
        EXPECT_EQ(panel->getScore(), c.score) << "damage times one plus a hundredth per level";
        panel->removeFromParent();
    }
}

// The panel holds the battle while it is open and counts each number up in turn.
TEST_F(RunOverPanelTest, HoldsTheBattleAndCountsUp)
{
    LayerQDResult2* panel = openPanel(80, 345, 12);
    stepFrames(1);
    EXPECT_TRUE(GameVorlakSystem::director->isStoping(LayerQDResult2::kStopRequest));
    stepSeconds(2);
    EXPECT_EQ(panel->getLabel(LayerQDResult2::LBL_SCORE)->getString(), std::to_string(panel->getScore()));
    stepSeconds(2);
    EXPECT_EQ(panel->getLabel(LayerQDResult2::LBL_EXP)->getString(), "460");
    EXPECT_EQ(panel->getLabel(LayerQDResult2::LBL_GOLD)->getString(), "12");
    panel->removeFromParent();
    stepFrames(1);
    EXPECT_FALSE(GameVorlakSystem::director->isStoping(LayerQDResult2::kStopRequest));
}

// The default name opens the name entry; typed text is kept cut at a character boundary within
// ten bytes, malformed bytes never stored; Enter closes the entry outside its own callback.
TEST_F(RunOverPanelTest, NameEntry)
{
    struct Case {
        std::vector<std::string> keys;
        std::string stored;
    };
    const Case cases[] = {
        {{"a", "b", "c", "\n"}, "abc"},
        {{"abcdefghijkl", "\n"}, "abcdefghij"},
        {{"김", "민", "수", "영", "\n"}, "김민수"},      // 3-byte characters: 9 bytes fit, a fourth does not
        {{"さくら", "\n"}, "さくら"},
        {{"ab\xff\xfe", "c", "\n"}, "abc"},          // malformed bytes are dropped
        {{"xy", "\n"}, "xy"},                        // too short for Enter, kept by the detach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        profile().userName = "--";
        LayerQDResult2* panel = openPanel(1, 10, 1);
        stepSeconds(1);
        tapButton(*panel, LayerQDResult2::kOkButton);
        LayerKeyInputScore* entry = panel->getKeyLayer();
        ASSERT_NE(entry, nullptr);
        stepFrames(1);
        for (const std::string& k : c.keys) type(k);
        stepFrames(2);
        EXPECT_EQ(profile().userName, c.stored);
        EXPECT_EQ(panel->getKeyLayer(), nullptr) << "Enter closes the entry";
        EXPECT_EQ(panel->getPostCount(), 0) << "nothing posted without OK";
        panel->removeFromParent();
        stepFrames(1);
    }
}

// Backspace shortens the field; Enter stores what the field shows.
TEST_F(RunOverPanelTest, BackspaceThenEnter)
{
    LayerQDResult2* panel = openPanel(1, 10, 1);
    stepSeconds(1);
    tapButton(*panel, LayerQDResult2::kOkButton);
    stepFrames(1);
    type("abcd");
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(panel->getKeyLayer()->getField()->getString(), "abc");
    type("\n");
    stepFrames(2);
    EXPECT_EQ(profile().userName, "abc");
}

// The keyboard is given back on every way out of the name entry, not only Enter: OK pressed again
// while the entry is open (a new entry replaces it), and the panel taken away with the entry open.
TEST_F(RunOverPanelTest, EveryWayOutOfTheNameEntryDetachesTheKeyboard)
{
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    profile().userName = "--";
    LayerQDResult2* panel = openPanel(1, 10, 1);
    stepSeconds(1);
    tapButton(*panel, LayerQDResult2::kOkButton);
    stepFrames(1);
    LayerKeyInputScore* first = panel->getKeyLayer();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ime->getAttachedDelegate(), nullptr);
    IMEDelegate* firstField = ime->getAttachedDelegate();

    panel->buttonSelected(LayerQDResult2::kOkButton);
    stepFrames(1);
    ASSERT_NE(panel->getKeyLayer(), nullptr);
    EXPECT_NE(panel->getKeyLayer(), first) << "a new entry replaces the open one";
    EXPECT_NE(ime->getAttachedDelegate(), firstField) << "the replaced entry's field let go";

    panel->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(ime->isKeyboardOpen());
}

// With a name, OK posts exactly the ranking body once however often it is pressed; without a
// configured server the panel says the score was not posted.
TEST_F(RunOverPanelTest, OkPostsTheScoreOnce)
{
    FakeHttpServer server;
    server.answer("/addscore", 200, "{}", "application/json");
    PlatformServices::set(std::make_unique<SettingsStub>(server.url("")));
    profile().userName = "hero";
    profile().selectedCharacter = 2;
    LayerQDResult2* panel = openPanel(5, 2000, 3);
    stepSeconds(1);
    tapButton(*panel, LayerQDResult2::kOkButton);
    tapButton(*panel, LayerQDResult2::kOkButton);
    EXPECT_TRUE(panel->isClosing());
    ASSERT_TRUE(stepUntil([&] { return !server.requests().empty(); }));
    stepSeconds(0.2f);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    Json::Value body;
    ASSERT_TRUE(Json::Reader().parse(requests[0].body, body));
    EXPECT_EQ(body.getMemberNames(), (std::vector<std::string>{"char", "country", "item", "name", "score"}));
    EXPECT_EQ(body["char"].asInt(), 2);
    EXPECT_EQ(body["country"].asString(), "KR");
    EXPECT_EQ(body["name"].asString(), "hero");
    EXPECT_EQ(body["score"].asInt(), panel->getScore());
    Json::Value zeros(Json::arrayValue);
    for (int i = 0; i < 3; ++i) zeros.append(0);
    EXPECT_EQ(body["item"], zeros);
}

TEST_F(RunOverPanelTest, WithoutARankingServerThePanelSaysSo)
{
    profile().userName = "hero";
    LayerQDResult2* panel = openPanel(5, 2000, 3);
    stepSeconds(1);
    tapButton(*panel, LayerQDResult2::kOkButton);
    ASSERT_TRUE(stepUntil([&] { return !panel->getPostStatus().empty(); }));
    EXPECT_NE(panel->getPostStatus().find("not posted"), std::string::npos) << panel->getPostStatus();
    EXPECT_NE(panel->getPostStatus().find("not configured"), std::string::npos) << panel->getPostStatus();
}
