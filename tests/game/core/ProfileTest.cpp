/*
 * Checks the player profile: how it is loaded, converted, saved and recovered, and how experience
 * turns into levels. sharedCharacterData loads player.json from the writable folder on first use,
 * so the tests purge the shared object whenever they need a fresh read from disk. A missing or
 * unreadable save leads to the default profile, which is written back at once, and an unreadable
 * one is first moved aside under another name. Tests of parsing and levelling use createDetached
 * objects fed from buffers, apart from the shared profile.
 */
#include "EngineFixture.h"

#include "core/CharacterData.h"
#include "core/CharacterStatsName.h"
#include "core/JsonClient.h"

#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The full set of saved keys. isCompleteSave compares it in both directions, so a key added to or
// removed from the save has to be changed here too.
const char* const kAllKeys[] = {
    "character_opened", "level", "last_stage", "cash", "gold", "exp", "tutorials", "items", "plus_hp", "plus_sp",
    "plus_sprecover", "plus_fever", "plus_dropportion", "plus_dropcoin", "plus_hp_value", "plus_sp_value",
    "plus_sprecover_value", "plus_fever_value", "plus_dropportion_value", "plus_dropcoin_value", "timeBonus",
    "readyBonus", "userName", "openTutorial", "language", "prologueAlready",
};

// Reads in binary mode so that saves can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// A save that parses as an object with every key.
::testing::AssertionResult isCompleteSave(const std::string& path)
{
    std::string text = readText(path);
    Json::Value root;
    if (!JsonClient::parseJson(text.data(), text.size(), root) || !root.isObject())
        return ::testing::AssertionFailure() << path << " does not parse: [" << text << "]";
    for (const char* key : kAllKeys) {
        if (!root.isMember(key))
            return ::testing::AssertionFailure() << path << " lacks " << key;
    }
    // All the listed keys are present at this point, so a different count means that the save
    // holds extra ones.
    if (root.size() != std::size(kAllKeys))
        return ::testing::AssertionFailure() << path << " has " << root.size() << " keys";
    return ::testing::AssertionSuccess();
}

class ProfileTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Drops a profile left in memory, so that the first access in a test reads from that
        // test's own folder.
        CharacterData::purgeSharedCharacterData();
        savePath = engine::FileUtils::getInstance()->getWritablePath() + "player.json";
    }
    void TearDown() override
    {
        CharacterData::purgeSharedCharacterData();
        EngineFixture::TearDown();
    }
    void writeSave(const std::string& text) { std::ofstream(savePath, std::ios::binary) << text; }
    // Finds saves that were set aside. The end of their names varies, so they are matched by the
    // prefix alone; rfind with position 0 tests only the start of the name.
    std::vector<std::string> asideFiles() const
    {
        std::vector<std::string> found;
        for (const auto& f : fs::directory_iterator(fs::path(savePath).parent_path())) {
            if (f.path().filename().string().rfind("player.json.bad.", 0) == 0)
                found.push_back(f.path().string());
        }
        return found;
    }
    std::string savePath;
};

TEST_F(ProfileTest, FirstStartCopiesTheDefaultProfileIntoTheWritableFolder)
{
    ASSERT_FALSE(fs::exists(savePath));
    CharacterData* p = CharacterData::sharedCharacterData();
    ASSERT_TRUE(isCompleteSave(savePath));
    EXPECT_EQ(p->level, 1);
    EXPECT_EQ(p->gold, 1000);
    EXPECT_EQ(p->cash, 5);
    EXPECT_TRUE(p->readyBonus);
    EXPECT_TRUE(p->character_opened[0]);
    EXPECT_FALSE(p->character_opened[1]);
    EXPECT_EQ(p->userName, "--");
    // These fields are not part of the save and start from fixed values.
    EXPECT_EQ(p->currentStage, 0);
    EXPECT_EQ(p->selectedCharacter, 0);
    EXPECT_FALSE(p->replayPrologue);
    EXPECT_FALSE(p->expTable.empty()) << "the level table loads with the profile";
}

TEST_F(ProfileTest, WithoutADefaultProfileEveryKeyTakesItsDefaultAndIsSaved)
{
    // Without the resource file the values come from the code's own defaults, so gold is 0 here
    // and not the 1000 of the default profile.
    TempDir empty;
    engine::FileUtils::getInstance()->setResourceRoot(empty.path());
    CharacterData* p = CharacterData::sharedCharacterData();
    EXPECT_EQ(p->level, 1);
    EXPECT_EQ(p->userName, "--");
    EXPECT_EQ(p->gold, 0);
    EXPECT_TRUE(isCompleteSave(savePath));
    engine::FileUtils::getInstance()->clearMisses();
}

TEST_F(ProfileTest, EveryKeySurvivesASaveAndAReload)
{
    CharacterData* p = CharacterData::sharedCharacterData();
    p->character_opened[0] = false;
    p->character_opened[1] = true;
    p->character_opened[2] = true;
    p->level = 17;
    p->last_stage = 4;
    p->cash = 321;
    p->gold = 98765;
    p->exp = 55;
    // Each slot gets a different value, so slots that are mixed up on saving or loading show in
    // the comparison.
    for (int i = 0; i < CharacterData::TUTORIAL_MAX; ++i)
        p->tutorials[i] = i * 3 + 1;
    for (int i = 0; i < CharacterData::ITEM_MAX; ++i)
        p->items[i] = 10 - i;
    // Walks the upgrades as an array, which relies on twelve 16-bit fields lying one after another
    // from plus_hp on. Even slots get positive values and odd ones negative: slot 1, plus_sp, gets
    // -100, which is checked again after the reload.
    int16_t* upgrades = &p->lobbyUpgrade.plus_hp;
    for (int i = 0; i < 12; ++i)
        upgrades[i] = static_cast<int16_t>(i % 2 ? -(i * 100) : i * 1000 + 7);
    p->timeBonus = 4102444800LL;  // beyond 32 bits
    p->readyBonus = true;
    p->userName = "용사 Zin";
    p->openTutorial = true;
    p->language = 2;
    p->prologueAlready = true;
    // Not saved:
    p->currentStage = 3;
    p->selectedCharacter = 2;
    p->playshop[4] = 2;
    ASSERT_TRUE(p->saveScriptPlayerData());
    ASSERT_TRUE(isCompleteSave(savePath));
    // The whole profile as one JSON value, so a single comparison after the reload covers every
    // key.
    const Json::Value saved = p->buildProfile();

    // Without this the next call would return the same object, and nothing would be read from
    // disk.
    CharacterData::purgeSharedCharacterData();
    CharacterData* q = CharacterData::sharedCharacterData();
    EXPECT_EQ(q->buildProfile(), saved);
    EXPECT_EQ(q->timeBonus, 4102444800LL);
    EXPECT_EQ(q->userName, "용사 Zin");
    EXPECT_EQ(q->lobbyUpgrade.plus_sp, -100);
    EXPECT_EQ(q->currentStage, 0);
    EXPECT_EQ(q->selectedCharacter, 0);
    EXPECT_EQ(q->playshop[4], 0);
}

TEST_F(ProfileTest, KeysAreConvertedAndClampedAsTheyAreRead)
{
    // Each case pairs a save text with a check of the fields it concerns; keys that are not in the
    // text take their defaults. Too few array entries leave the rest at their defaults, and extra
    // entries are ignored.
    struct Case {
        const char* json;
        std::function<void(const CharacterData&)> check;
    } cases[] = {
        {R"({})", [](const CharacterData& p) { EXPECT_EQ(p.level, 1); EXPECT_EQ(p.userName, "--"); EXPECT_EQ(p.cash, 0); }},
        {R"({"character_opened": [true]})",
         [](const CharacterData& p) { EXPECT_TRUE(p.character_opened[0]); EXPECT_FALSE(p.character_opened[1]); }},
        {R"({"character_opened": [true, true, true, true, true], "level": 4})",
         [](const CharacterData& p) { EXPECT_TRUE(p.character_opened[2]); EXPECT_EQ(p.level, 4); }},
        {R"({"character_opened": 7, "tutorials": "x", "items": {"a": 1}})",
         [](const CharacterData& p) { EXPECT_FALSE(p.character_opened[0]); EXPECT_EQ(p.tutorials[0], 0); EXPECT_EQ(p.items[0], 0); }},
        {R"({"plus_hp": 70000, "plus_sp": 65535, "plus_fever": -1})",
         [](const CharacterData& p) {
             // Upgrades wrap to 16 signed bits and are not clamped: 70000 - 65536 = 4464, and
             // 65535 becomes -1.
             EXPECT_EQ(p.lobbyUpgrade.plus_hp, 4464);
             EXPECT_EQ(p.lobbyUpgrade.plus_sp, -1);
             EXPECT_EQ(p.lobbyUpgrade.plus_fever, -1);
         }},
        {R"({"cash": "100", "gold": 12.9, "readyBonus": 1, "openTutorial": "yes", "prologueAlready": []})",
         [](const CharacterData& p) {
             // Numbers in quotes are not parsed, so "100" counts as 0, while a fraction is cut
             // off. For flags, 1 and a text such as "yes" mean true and an empty array means
             // false.
             EXPECT_EQ(p.cash, 0);
             EXPECT_EQ(p.gold, 12);
             EXPECT_TRUE(p.readyBonus);
             EXPECT_TRUE(p.openTutorial);
             EXPECT_FALSE(p.prologueAlready);
         }},
        {R"({"userName": true, "tutorials": [1, null, 3.7]})",
         [](const CharacterData& p) {
             // A bool given as a name becomes the text "true", whereas the number 5 in the next
             // case gives an empty name and not the "--" of a missing key.
             EXPECT_EQ(p.userName, "true");
             EXPECT_EQ(p.tutorials[1], 0);
             EXPECT_EQ(p.tutorials[2], 3);
         }},
        {R"({"userName": 5})", [](const CharacterData& p) { EXPECT_EQ(p.userName, ""); }},
        {R"({"language": 7, "last_stage": -3, "gold": -5, "cash": 1e30, "exp": -1, "level": 0, "items": [-2, 4]})",
         [](const CharacterData& p) {
             // Plain numbers are clamped to the range of their field: language to 0 to 2,
             // last_stage to 0 to 5, level to at least 1, and amounts to 0 up to INT_MAX. The 1e30
             // for cash therefore ends at INT_MAX instead of wrapping.
             EXPECT_EQ(p.language, 2);
             EXPECT_EQ(p.last_stage, 0);
             EXPECT_EQ(p.gold, 0);
             EXPECT_EQ(p.cash, INT_MAX);
             EXPECT_EQ(p.exp, 0);
             EXPECT_EQ(p.level, 1);
             EXPECT_EQ(p.items[0], 0);
             EXPECT_EQ(p.items[1], 4);
         }},
        {R"({"language": -1, "last_stage": 9, "timeBonus": 5000000000, "tutorials": [-4]})",
         [](const CharacterData& p) {
             EXPECT_EQ(p.language, 0);
             EXPECT_EQ(p.last_stage, 5);
             // timeBonus is held in 64 bits, so 5000000000 survives, while a level that large is
             // cut to INT_MAX.
             EXPECT_EQ(p.timeBonus, 5000000000LL);
             EXPECT_EQ(p.tutorials[0], 0);
         }},
        {R"({"timeBonus": -20, "level": 12345678901})",
         [](const CharacterData& p) { EXPECT_EQ(p.timeBonus, 0); EXPECT_EQ(p.level, INT_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto p = CharacterData::createDetached();
        ASSERT_TRUE(p->readProfileBuffer(c.json, std::strlen(c.json)));
        c.check(*p);
    }
}

TEST_F(ProfileTest, ADamagedSaveIsKeptAsideAndTheDefaultProfileIsUsed)
{
    // An empty file, texts cut off in the middle, and two texts that are valid JSON but not an
    // object. A root of the wrong type must be treated like text that does not parse.
    const char* damaged[] = {"", "{ \"gold\": 5", "[1, 2]", "\"text\"", "{\"level\": 3, \"gold\": 4"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Removes the files of the round before, so that exactly one can be expected below.
        for (const std::string& f : asideFiles())
            fs::remove(f);
        writeSave(text);
        CharacterData::purgeSharedCharacterData();
        CharacterData* p = CharacterData::sharedCharacterData();
        EXPECT_EQ(p->gold, 1000) << "the default profile";
        std::vector<std::string> aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), text) << "kept byte for byte";
        EXPECT_TRUE(isCompleteSave(savePath)) << "a readable profile replaces it";
    }
}

TEST_F(ProfileTest, ASaveThatCannotBeOpenedIsKeptAsideNotTakenForAFirstStart)
{
    fs::create_symlink("player.json", savePath);  // opening it fails with a loop, not "no such file"
    CharacterData* p = CharacterData::sharedCharacterData();
    EXPECT_EQ(p->gold, 1000) << "the default profile";
    std::vector<std::string> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The link itself was moved, not something it points to, which leaves the old name free for a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(aside[0]));
    EXPECT_TRUE(isCompleteSave(savePath));
}

TEST_F(ProfileTest, AWellFormedSaveIsReadAndNotRewritten)
{
    writeSave(R"({"gold": 77, "level": 3, "userName": "kim"})");
    CharacterData* p = CharacterData::sharedCharacterData();
    EXPECT_EQ(p->gold, 77);
    EXPECT_EQ(p->level, 3);
    EXPECT_EQ(p->userName, "kim");
    // The save lacks most keys, and their defaults are filled in only in memory; loading must not
    // write them back to a file that could be read.
    EXPECT_EQ(readText(savePath), R"({"gold": 77, "level": 3, "userName": "kim"})");
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(ProfileTest, ASaveIntoAMissingFolderFailsAndReportsIt)
{
    EXPECT_FALSE(CharacterData::writeFileData(savePath + ".d/none/player.json", "{}"));
    EXPECT_TRUE(CharacterData::writeFileData(savePath + ".x", "{}"));
    EXPECT_EQ(readText(savePath + ".x"), "{}");
    // The data is first written under a .tmp name and then takes the final one, so no such file
    // may remain after success. The crash test below depends on this order.
    EXPECT_FALSE(fs::exists(savePath + ".x.tmp"));
}

// A crash at any point of a save leaves the old or the new profile, never a broken one.
TEST_F(ProfileTest, KilledWhileSavingLeavesAReadableProfile)
{
    CharacterData* p = CharacterData::sharedCharacterData();
    p->userName = std::string(4000, 'z');  // a save big enough to be caught half-written
    // Puts a complete save on disk before the first round, so that a child killed before it
    // finishes one still leaves the old profile behind.
    ASSERT_TRUE(p->saveScriptPlayerData());
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop and never returns into the test framework. Length and
        // letter change with each save, so remains of a longer text behind a shorter one would
        // break the JSON. The parent's own profile is not affected, since fork gives the child a
        // copy.
        if (child == 0) {
            for (int n = 0;; ++n) {
                p->gold = n;
                p->userName = std::string(4000 + n % 97, static_cast<char>('a' + n % 26));
                p->saveScriptPlayerData();
            }
        }
        // Waits between 0.2 and 15 milliseconds, so the kill lands at different points of a save.
        // The generator has a fixed seed, but the exact point still depends on scheduling.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 15000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that nothing writes to the file while it is checked.
        // The status must show a signal, because a child that ended by itself would not have been
        // caught while saving.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(isCompleteSave(savePath)) << "round " << round;
    }
}

TEST(LevelTable, AddExpLevelsUpOnceSeveralTimesAndStopsAtTheTop)
{
    const char* table = R"(<dataroot><r level="3" exp="200"/><r level="1" exp="0"/><r level="2" exp="100"/></dataroot>)";
    // The out values are what addExp reports, the end values what the profile keeps. Each row's
    // exp is the cost of reaching that level from the one below. From level 1, a gain of 150 pays
    // 100 and leaves 50 of 200, so 25 percent. A gain of 350 pays 100 and 200 and leaves 50 at
    // level 3, the top, where the report is fixed at 100, 99999999 and 100 while the profile keeps
    // 3 and 50.
    struct Case {
        int level, exp, gain;
        int outLevel, outExp, outPercent;
        int endLevel, endExp;
    } cases[] = {
        {1, 0, 0, 1, 0, 0, 1, 0},
        {1, 0, 150, 2, 50, 25, 2, 50},
        {1, 0, 350, 100, 99999999, 100, 3, 50},
        {1, 90, 5, 1, 95, 95, 1, 95},
        {3, 10, 40, 100, 99999999, 100, 3, 50},
        {2, 199, 1, 100, 99999999, 100, 3, 0},
        {1, 0, INT_MAX, 100, 99999999, 100, 3, INT_MAX - 300},
    };
    for (const Case& c : cases) {
        auto p = CharacterData::createDetached();
        ASSERT_TRUE(p->loadExpTableBuffer(table, std::strlen(table)));
        p->level = c.level;
        p->exp = c.exp;
        int level = 0, exp = 0, percent = 0;
        p->addExp(c.gain, level, exp, percent);
        EXPECT_EQ(level, c.outLevel) << c.level << "+" << c.gain;
        EXPECT_EQ(exp, c.outExp) << c.level << "+" << c.gain;
        EXPECT_EQ(percent, c.outPercent) << c.level << "+" << c.gain;
        EXPECT_EQ(p->level, c.endLevel) << c.level << "+" << c.gain;
        EXPECT_EQ(p->exp, c.endExp) << c.level << "+" << c.gain;
    }
}

TEST_F(ProfileTest, TheAuthoredLevelTableCarriesThePlayerThroughEveryLevel)
{
    CharacterData* p = CharacterData::sharedCharacterData();
    p->level = 1;
    p->exp = 0;
    int level = 0, exp = 0, percent = 0;
    p->addExp(100 + 170 + 50, level, exp, percent);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 50);
    // The gain of 320 pays 100 and 170 and leaves 50 at level 3. The next level costs 260, so
    // integer division gives 19 percent.
    EXPECT_EQ(percent, 50 * 100 / 260);
    p->addExp(1000000000, level, exp, percent);
    EXPECT_EQ(level, 100) << "the top of the table";
    // The reported 100 stands for the top in any table, so the level kept in the profile is
    // compared with the last key.
    EXPECT_EQ(p->level, p->expTable.rbegin()->first);
    for (const auto& [lv, need] : p->expTable) {
        if (lv > 1) {
            // Each level must cost more than the one before. If the lower level has no row, the
            // cost only has to be above 0.
            EXPECT_GT(need, p->expTable.count(lv - 1) ? p->expTable.at(lv - 1) : 0) << "level " << lv;
        }
    }
}

TEST(LevelTable, BrokenRowsAreRefusedWhenTheTableLoads)
{
    const char* table = R"(<dataroot><r level="2" exp="100"/><r level="2" exp="5"/><r level="3" exp="0"/><r level="4" exp="50"/></dataroot>)";
    auto p = CharacterData::createDetached();
    ASSERT_TRUE(p->loadExpTableBuffer(table, std::strlen(table)));
    // The first row of level 2 counts, and the zero cost of level 3 is refused. Level 4 stays in
    // the table but cannot be reached across the gap.
    EXPECT_EQ(p->expTable, (std::map<int, int> {{2, 100}, {4, 50}}));
    int level = 0, exp = 0, percent = 0;
    p->addExp(500, level, exp, percent);
    EXPECT_EQ(level, 100) << "level 3 is missing, so level 2 is the top";
    EXPECT_EQ(p->level, 2);
    EXPECT_FALSE(p->loadExpTableBuffer("<dataroot>", 10));
}

TEST(LevelTableDeathTest, AZeroRequirementAboveLevelOneStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto p = CharacterData::createDetached();
    // Set directly, because loadExpTableBuffer would refuse the row with cost 0 and the check
    // inside addExp would never be reached.
    p->expTable = {{2, 100}, {3, 0}};
    p->level = 2;
    int level = 0, exp = 0, percent = 0;
    EXPECT_DEATH(p->addExp(1, level, exp, percent), "0 < nextLevelExp.*CharacterData");
}

TEST(CharacterStatsName, NamesSlotsUpToEleven)
{
    EXPECT_EQ(CharacterStatsName::getName(3), "스탯3");
    EXPECT_EQ(CharacterStatsName::getName(11), "스탯11");
    // Twelve is one past the last slot and gives an empty name.
    EXPECT_EQ(CharacterStatsName::getName(12), "");
}

} // namespace
