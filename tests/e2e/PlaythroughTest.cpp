// The game from a first start to a second one, as a player meets it, on the null backend: only
// fingers and typed keys move it on.

#include "BattleBot.h"
#include "WorldPoint.h"
#include "FakeHttpServer.h"
#include "SettingsStub.h"
#include "GameSession.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/Random.h"
#include "app/PlatformServices.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/SceneGameVorlak.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/panels/LayerPlayShop.h"
#include "core/GameVorlakDirector.h"
#include "engine/input/MenuItemImage.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/panels/LayerKeyInputScore.h"
#include "battle/panels/LayerQDResult2.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataMonster.h"
#include "menus/LayerCharacterSelect.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerMenuBackground.h"
#include "menus/LayerProlog.h"
#include "menus/LayerRanking.h"
#include "menus/LayerTitle.h"
#include "menus/LayerTutorial2.h"
#include "menus/RankScrollLayer.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneProlog.h"
#include "menus/SceneTitle.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/LabelTTF.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

using namespace engine;

namespace {

constexpr int kSeed = 20261231;
constexpr int kShaq = 2;                // the hero picked: the third card
constexpr int kUpperGold = 1;           // the upper bar's gold and level labels
constexpr int kUpperLevel = 3;
constexpr float kBattleLimit = 900;     // seconds of game time a run may take

/// A ranking server of our own: "addscore" checks what it is sent and keeps it, "rank" lists what it kept.
class RankingServer {
public:
    RankingServer()
    {
        server.handle("/addscore", [this](const httplib::Request& req, httplib::Response& res) { addScore(req, res); });
        server.handle("/rank", [this](const httplib::Request& req, httplib::Response& res) { rank(req, res); });
    }
    std::string url() const { return server.url(""); }
    Json::Value scores() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return kept;
    }
    std::vector<std::string> faults() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return refused;
    }

private:
    void addScore(const httplib::Request& req, httplib::Response& res)
    {
        Json::Value body;
        std::string why;
        if (req.method != "POST")
            why = "addscore by " + req.method;
        else if (!Json::Reader().parse(req.body, body) || !body.isObject())
            why = "addscore body is not a JSON object: " + req.body;
        else if (body.getMemberNames() != std::vector<std::string>{"char", "country", "item", "name", "score"})
            why = "addscore members: " + req.body;
        else if (!body["char"].isInt() || !body["score"].isInt() || !body["name"].isString() || !body["item"].isArray())
            why = "addscore member types: " + req.body;
        std::lock_guard<std::mutex> lock(mutex);
        if (!why.empty()) {
            refused.push_back(why);
            res.status = 400;
            return;
        }
        kept.append(body);
        res.set_content("{}", "application/json");
    }
    void rank(const httplib::Request& req, httplib::Response& res)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (req.method != "POST") refused.push_back("rank by " + req.method);
        Json::Value reply(Json::objectValue);
        reply["rank"] = Json::Value(Json::arrayValue);
        Json::Value other(Json::objectValue);
        other["char"] = 0;
        other["country"] = "JP";
        other["name"] = "sakura";
        other["score"] = 1;
        reply["rank"].append(other);
        for (const Json::Value& row : kept) reply["rank"].append(row);
        res.set_content(Json::FastWriter().write(reply), "application/json");
    }

    mutable std::mutex mutex;
    Json::Value kept{Json::arrayValue};
    std::vector<std::string> refused;
    FakeHttpServer server;  // last: stops before what its handlers use goes
};

class PlaythroughTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        PlatformServices::set(std::make_unique<SettingsStub>(ranking.url()));
    }
    void TearDown() override
    {
        GameSession::TearDown();
        PlatformServices::set(nullptr);
    }
    /// The first boss of the shipped table can only be hurt in a short window after it hits a wall,
    /// which no simple bot meets before it dies: the test's own copy of the monster table, first on
    /// the game's search path, leaves that one row weaker. Every other row and the death are as shipped.
    void weakenFirstBoss()
    {
        std::string xml = FileUtils::getInstance()->getStringFromFile("scripts/monster.xml");
        const std::string shipped = "name=\"buffalo_01\" hp=\"600\" pow=\"20\"";
        const size_t at = xml.find(shipped);
        ASSERT_NE(at, std::string::npos) << "the shipped first boss changed; look again at this test";
        xml.replace(at, shipped.size(), "name=\"buffalo_01\" hp=\"20\" pow=\"1\"");
        overlay.write("scripts/monster.xml", xml);
        std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), overlay.path());
        FileUtils::getInstance()->setSearchPaths(paths);
        VorlakGameDataMonster::clearTables();
    }
    LayerMenuBackground* menu() const
    {
        auto* s = dynamic_cast<SceneMainMenu*>(scene());
        return s ? s->getMenu() : nullptr;
    }
    bool menuReady() const
    {
        LayerMenuBackground* m = menu();
        return m && m->isRunning() && m->isMenuActive() && !find<LayerTutorial2>() && !Director::getInstance()->isInTransition();
    }
    /// Passes the title with one touch once it asks for it.
    void passTitle()
    {
        ASSERT_TRUE(until([&] { return find<LayerTitle>() && find<LayerTitle>()->isStartReady(); }, 10));
        tap(Point(568, 300));
        EXPECT_TRUE(GameVorlakSystem::isInitialized()) << "the start touch builds the battle services";
        ASSERT_TRUE(until([&] { return menu() && menu()->isRunning(); }, 5));
    }
    /// A first start: the story skipped by a touch once its text pages show, the title, and the
    /// picture tutorial the first menu opens by itself, paged through by three touches.
    void firstStartToTheMenu()
    {
        launch();
        ASSERT_NE(dynamic_cast<SceneProlog*>(scene()), nullptr);
        EXPECT_FALSE(std::filesystem::exists(writableDir() + "/player.json") && savedProfile()["prologueAlready"].asBool());
        ASSERT_TRUE(until([&] { return find<LayerProlog>() && find<LayerProlog>()->isSkipShown(); }, 20));
        tap(Point(568, 320));
        ASSERT_TRUE(until([&] { return dynamic_cast<SceneTitle*>(scene()) != nullptr; }, 3)) << "a touch skips the story";
        EXPECT_TRUE(savedProfile()["prologueAlready"].asBool()) << "the profile is created, remembering the story";
        ASSERT_NO_FATAL_FAILURE(passTitle());
        ASSERT_TRUE(until([&] { return find<LayerTutorial2>() != nullptr; }, 5));
        for (int page = 0; page < LayerTutorial2::kPages; ++page) {
            tap(Point(300, 300));
            seconds(0.2f);
        }
        ASSERT_TRUE(until([&] { return menuReady(); }, 3));
    }
    /// Opens the lobby, then starts the battle from it with the global seed set.
    LayerGameVorlakField* startBattle(LayerLobby& lobby)
    {
        Random::seedGlobal = kSeed;
        tapButton(lobby, LayerLobby::BTN_START);
        if (!until([&] { return find<LayerGameVorlakField>() != nullptr; }, 10)) return nullptr;
        LayerGameVorlakField* field = find<LayerGameVorlakField>();
        until([&] { return field->peekPlayer() != nullptr; }, 10);
        return field;
    }
    static std::string labelText(Node* n)
    {
        if (auto* ttf = dynamic_cast<LabelTTF*>(n)) return ttf->getString();
        if (auto* bm = dynamic_cast<LabelBMFont*>(n)) return bm->getString();
        return "";
    }
    /// Whether the ranking list draws a row with this name and score.
    bool rankingShows(const std::string& name, int score) const
    {
        LayerRanking* list = menu() ? menu()->getRanking() : nullptr;
        if (!list || !list->getContent()) return false;
        const auto& rows = list->getContent()->getChildren();
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            if (labelText(rows[i]) == name && labelText(rows[i + 1]) == std::to_string(score)) return true;
        return false;
    }
    Json::Value savedProfile() const
    {
        std::ifstream in(writableDir() + "/player.json");
        Json::Value root;
        std::stringstream text;
        text << in.rdbuf();
        Json::Reader().parse(text.str(), root);
        return root;
    }

    RankingServer ranking;
    TempDir overlay;
};

} // namespace

TEST_F(PlaythroughTest, FromAFirstStartThroughARunToASecondStart)
{
    ASSERT_NO_FATAL_FAILURE(firstStartToTheMenu());
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, 1000) << "the default profile's gold";

    // ---- Hero choice: the third card.
    tapButton(*menu(), LayerMenuBackground::BTN_HERO);
    LayerCharacterSelect* select = find<LayerCharacterSelect>();
    ASSERT_NE(select, nullptr);
    seconds(0.5f);
    tapButton(*select, kShaq + 1);
    ASSERT_TRUE(until([&] { return !find<LayerCharacterSelect>() && menuReady(); }, 3));
    EXPECT_EQ(CharacterData::sharedCharacterData()->selectedCharacter, kShaq);

    // ---- Lobby: two levels of the HP upgrade for 300 and 600 gold, saved at once.
    tapButton(*menu(), LayerMenuBackground::BTN_READY);
    LayerLobby* lobby = menu()->getLobby();
    ASSERT_NE(lobby, nullptr);
    seconds(0.3f);
    tapButton(*lobby, 100);
    tapButton(*lobby, LayerLobby::BTN_UPGRADE);
    tapButton(*lobby, LayerLobby::BTN_UPGRADE);
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, 100);
    EXPECT_EQ(CharacterData::sharedCharacterData()->lobbyUpgrade.plus_hp, 2);
    EXPECT_EQ(savedProfile()["gold"].asInt(), 100) << "a purchase is saved at once";
    EXPECT_EQ(savedProfile()["plus_hp"].asInt(), 2);

    // ---- A seeded battle, played by touches until the hero dies, through a stage change.
    ASSERT_NO_FATAL_FAILURE(weakenFirstBoss());
    LayerGameVorlakField* field = startBattle(*lobby);
    ASSERT_TRUE(field && field->peekPlayer());
    EXPECT_EQ(field->peekPlayer()->getStat(3), 400 + 60) << "shaq's HP with the two upgrades";
    BattleBot bot;
    int stagesSeen = 0;
    int lastStage = CharacterData::sharedCharacterData()->currentStage;
    int frameNo = 0;
    const bool over = until(
        [&] {
            bot.play(*field, frameNo++);
            const int stage = CharacterData::sharedCharacterData()->currentStage;
            if (stage != lastStage) ++stagesSeen;
            lastStage = stage;
            return find<LayerQDResult2>() != nullptr;
        },
        kBattleLimit);
    ASSERT_TRUE(over) << "the hero neither died nor won within " << kBattleLimit << " s (stage " << lastStage << ")";
    EXPECT_GE(stagesSeen, 1) << "the run ended in the first stage; seed " << kSeed;
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    EXPECT_GT(battle->getKilledTotal(), 0);
    EXPECT_GT(battle->getMonsterDamageTotal(), 0);

    // ---- Run-over panel: OK asks for a name, typed on the keyboard; OK again posts the score.
    LayerQDResult2* panel = find<LayerQDResult2>();
    seconds(2);
    const int score = panel->getScore();
    EXPECT_GT(score, 0);
    tapButton(*panel, LayerQDResult2::kOkButton);
    ASSERT_NE(panel->getKeyLayer(), nullptr) << "the default name opens the name entry";
    frame();
    type("V");
    type("o");
    type("r");
    type("x");
    backspace();
    EXPECT_EQ(panel->getKeyLayer()->getField()->getString(), "Vor");
    for (const char* key : {"l", "a", "k", "\n"}) type(key);
    frames(2);
    EXPECT_EQ(panel->getKeyLayer(), nullptr) << "Enter closes the name entry";
    EXPECT_EQ(CharacterData::sharedCharacterData()->userName, "Vorlak");
    tapButton(*panel, LayerQDResult2::kOkButton);
    ASSERT_TRUE(untilReal([&] { return ranking.scores().size() == 1; }, 3000)) << "the score reached the server";
    EXPECT_TRUE(ranking.faults().empty()) << ranking.faults().front();
    const Json::Value posted = ranking.scores()[0];
    EXPECT_EQ(posted["name"].asString(), "Vorlak");
    EXPECT_EQ(posted["score"].asInt(), score);
    EXPECT_EQ(posted["char"].asInt(), kShaq);

    // ---- Back on a new main menu, the ranking list shows the row.
    ASSERT_TRUE(untilReal([&] { return menuReady(); }, 5000)) << "closing the panel leads to the main menu";
    ASSERT_TRUE(untilReal([&] { return rankingShows("Vorlak", score); }, 3000));
    CharacterData* profile = CharacterData::sharedCharacterData();
    const int gold = profile->gold;
    const int level = profile->level;
    EXPECT_GT(gold, 100) << "the run's coins";
    const Json::Value saved = savedProfile();
    EXPECT_EQ(saved["gold"].asInt(), gold);
    EXPECT_EQ(saved["level"].asInt(), level);
    const Json::Value heroesOpened = saved["character_opened"];
    ASSERT_TRUE(heroesOpened.isArray());
    quit();

    // ---- Second start in the same folder: no story, the saved gold, level and heroes.
    launch();
    int touchless = 0;
    ASSERT_TRUE(until([&] { return ++touchless && dynamic_cast<SceneTitle*>(scene()) != nullptr; }, 14))
        << "the logos lead to the title without a touch";
    EXPECT_LT(touchless, 13 * 60);
    ASSERT_NO_FATAL_FAILURE(passTitle());
    ASSERT_TRUE(until([&] { return menuReady(); }, 5)) << "the picture tutorial was seen: the menu is ready";
    seconds(3);  // the level gauge counts up to the profile's level
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, gold);
    EXPECT_EQ(CharacterData::sharedCharacterData()->level, level);
    // The hero choice lasts for one process: every start begins with the first hero, on its card.
    EXPECT_EQ(CharacterData::sharedCharacterData()->selectedCharacter, 0);
    EXPECT_EQ(savedProfile()["character_opened"], heroesOpened);
    LayerMainUpper* upper = menu()->getUpper();
    EXPECT_EQ(upper->getLabel(kUpperGold)->getString(), std::to_string(gold));
    EXPECT_EQ(upper->getLabel(kUpperLevel)->getString(), std::to_string(level));
    EXPECT_NE(menu()->getSprite(0)->getTexture()->getPath().find("char_il_1"), std::string::npos)
        << "the card shows the hero the profile starts with";
    EXPECT_TRUE(untilReal([&] { return rankingShows("Vorlak", score); }, 3000)) << "the ranking still lists the row";
}

// A battle left through the pause menu: the consumable bought for it is spent, the coins picked up
// are kept and saved, and the next start has them.
TEST_F(PlaythroughTest, ABattleLeftThroughThePauseMenuKeepsItsCoins)
{
    ASSERT_NO_FATAL_FAILURE(firstStartToTheMenu());
    tapButton(*menu(), LayerMenuBackground::BTN_READY);
    LayerLobby* lobby = menu()->getLobby();
    ASSERT_NE(lobby, nullptr);
    seconds(0.3f);
    tapButton(*lobby, 700);  // double coins in the next battle, 500 gold
    tapButton(*lobby, LayerLobby::BTN_BUY);
    EXPECT_EQ(CharacterData::sharedCharacterData()->items[0], 1);
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, 500);

    LayerGameVorlakField* field = startBattle(*lobby);
    ASSERT_TRUE(field && field->peekPlayer());
    EXPECT_TRUE(field->usedItem(0)) << "the battle spends the item bought for it";
    EXPECT_EQ(CharacterData::sharedCharacterData()->items[0], 0);
    BattleBot bot;
    int frameNo = 0;
    const int goldAtStart = CharacterData::sharedCharacterData()->gold;
    // Until a coin is picked up, the hero still standing.
    ASSERT_TRUE(until(
        [&] {
            bot.play(*field, frameNo++);
            return CharacterData::sharedCharacterData()->gold > goldAtStart || find<LayerQDResult2>();
        },
        300));
    ASSERT_EQ(find<LayerQDResult2>(), nullptr) << "the hero fell before it picked up any coin";
    ASSERT_TRUE(until([&] { return !find<LayerPlayShop>(); }, 30)) << "the merchant's shop is left first";

    VorlakUI_MenuLayer* pause = GameVorlakSystem::vorlakUi->getMenu();
    ASSERT_NE(pause, nullptr);
    tap(worldPointOf(pause->getPauseItem()));
    frames(2);
    ASSERT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PAUSED);
    const int gold = CharacterData::sharedCharacterData()->gold;
    tap(worldPointOf(pause->getExitItem()));
    ASSERT_TRUE(until([&] { return menuReady(); }, 10)) << "exit leads to the main menu";
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, gold) << "the coins picked up stay";
    EXPECT_EQ(savedProfile()["gold"].asInt(), gold);
    EXPECT_EQ(savedProfile()["items"][0].asInt(), 0) << "the spent item stays spent";
    quit();

    launch();
    ASSERT_TRUE(until([&] { return dynamic_cast<SceneTitle*>(scene()) != nullptr; }, 14));
    ASSERT_NO_FATAL_FAILURE(passTitle());
    ASSERT_TRUE(until([&] { return menuReady(); }, 5));
    EXPECT_EQ(CharacterData::sharedCharacterData()->gold, gold);
    EXPECT_EQ(CharacterData::sharedCharacterData()->items[0], 0);
}
