/*
 * Checks the game's static tables for monsters, spawn groups, stages, monster AI, hero stats and
 * object names. Small tables written into the tests pin the parsing rules, while tests on the
 * resource files check that the real tables agree with one another. The tables are static and
 * outlive a test, so DataTablesTest empties them on both sides of each one, and a lookup on an
 * empty table loads it from the resources. Names turn into numeric ids through monsterID; those
 * ids link stage phases to monster rows, which lead on to spawn groups by number and to AI by
 * name.
 */
#include "EngineFixture.h"

#include "core/CharacterData.h"
#include "core/HeroGaugeListener.h"
#include "core/JsonClient.h"
#include "core/MonsterAi.h"
#include "core/MonsterAiDataManager.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakGameStage.h"
#include "core/VorlakObjectName.h"

#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

namespace {

/// Every table empty before and after each test, the profile in a fresh temporary folder.
class DataTablesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        reset();
    }
    void TearDown() override
    {
        // Runs while the engine fixture is still up, the mirror of SetUp, where the base class
        // goes first.
        reset();
        EngineFixture::TearDown();
    }
    static void reset()
    {
        VorlakGameDataMonster::clearTables();
        VorlakGameDataPlayer::_playerStatsUniq.clear();
        // The listener is a bare pointer to an object local to one test, so it has to be dropped
        // before another test changes a stat.
        VorlakGameDataPlayer::setGaugeListener(nullptr);
        // Needed for tests that expect loadData to do its work, since it returns false once the AI
        // table is loaded.
        MonsterAiDataManager::destroyData();
        VorlakGameStage::_phases.clear();
        VorlakObjectName::purgeSharedObjectName();
        CharacterData::purgeSharedCharacterData();
    }
};

TEST(MonsterID, NamesGiveTypeIdsAndNamesWithoutAClassGiveZero)
{
    // An id is the base of the class plus the number minus one: slime_10 gives 1000 + 9 = 1009 and
    // egg_06 gives 1010 + 5 = 1015. The class may stand anywhere in the name, so big_slime_02
    // gives 1001, and slimeegg_03 counts as a slime (1002), not as an egg (1012). The number is
    // read up to the first character that is not a digit, so ghost_1x is number 1. Zero means
    // refused: no number, a number outside the class's range, or different letter case.
    const std::pair<const char*, int> cases[] = {
        {"slime_01", 1000},   {"slime_03", 1002},  {"slime_10", 1009}, {"egg_06", 1015},    {"ghost_1x", 1020},
        {"bat_02", 1041},     {"down_05", 1054},   {"dash_01", 1060},  {"poison_10", 1079}, {"slimeegg_03", 1002},
        {"weight_10", 5009},  {"spike_01", 5010},  {"spike_10", 5019}, {"buffalo_01", 6000}, {"peng_01", 6010},
        {"ripper_01", 6020},  {"eagle_01", 6030},  {"dragon_01", 6040}, {"big_slime_02", 1001},
        // refused
        {"", 0},              {"bat", 0},          {"mira_01", 0},     {"slime", 0},        {"slime_00", 0},
        {"slime_11", 0},      {"slime_-1", 0},     {"buffalo_02", 0},  {"dragon_10", 0},    {"unknown_01", 0},
        {"egg_99", 0},        {"specialmon_01", 0}, {"Slime_01", 0},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(VorlakGameDataMonster::monsterID(name), id) << name;
}

TEST(MonsterID, AllocationTableNamesSkeletons)
{
    // This is not the inverse of monsterID, because several ids share one skeleton: 1005 and 1007
    // both give slime_06, and poison_10 (1079) is drawn with poison_03. Ids outside the table give
    // an empty string. The 7000 range has skeletons although monsterID refuses a name such as
    // specialmon_01.
    const std::pair<int, const char*> cases[] = {
        {1000, "slime_01"}, {1005, "slime_06"}, {1007, "slime_06"},   {1019, "egg_06"},    {1024, "ghost_05"},
        {1033, "plant_04"}, {1049, "bat_01"},   {1063, "dash_04"},    {1079, "poison_03"}, {5000, "weight_01"},
        {5013, "spike_04"}, {6000, "buffalo_01"}, {6040, "dragon_01"}, {7000, "specialmon_01"}, {7001, "fevermon_01"},
        {7002, "machant_01"}, {1080, ""},       {6001, ""},           {999, ""},           {5020, ""},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(VorlakGameDataMonster::getSkeletonName(id), name) << id;
}

TEST_F(DataTablesTest, MonsterRowsFillMonsterStatsAndMissingRowsChangeNothing)
{
    int stats[12];
    // The value -7 marks slots that setStats leaves alone. Slots 2 and 4 must still hold it
    // afterwards, which shows that a monster fills only part of the shared twelve-slot layout.
    for (int i = 0; i < 12; ++i)
        stats[i] = -7;
    VorlakGameDataMonster::setStats(1000, stats);  // loads both tables
    EXPECT_EQ(stats[0], 16);
    EXPECT_EQ(stats[1], 20);
    EXPECT_EQ(stats[2], -7);
    EXPECT_EQ(stats[3], 20);
    EXPECT_EQ(stats[9], 6);
    EXPECT_EQ(stats[10], 0);
    EXPECT_EQ(stats[11], 3);
    EXPECT_EQ(stats[4], -7);

    int untouched[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // 1009 is a valid id (slime_10) without a row, and 4242 belongs to no class at all. Both must
    // leave the caller's array as it was.
    VorlakGameDataMonster::setStats(1009, untouched);
    VorlakGameDataMonster::setStats(4242, untouched);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(untouched[i], i + 1);

    MONSTER_STATS row;
    VorlakGameDataMonster::getMonsterStats(1070, row);
    EXPECT_EQ(row.id, 1070);
    EXPECT_EQ(row.hp, 35);
    EXPECT_EQ(row.bullet_spd, 30);
    EXPECT_EQ(row.ai, "poison_drop");
    // Starts from a filled record, so that a lookup clearing its output on a miss would show.
    // Callers that must detect a miss have to preset a field, as the stage test does with id -1.
    MONSTER_STATS copy = row;
    VorlakGameDataMonster::getMonsterStats(1080, copy);
    EXPECT_EQ(copy.ai, "poison_drop") << "no row: the record stays as it was";

    std::vector<int> group;
    VorlakGameDataMonster::getSpawnGroup(3, group);
    EXPECT_EQ(group, (std::vector<int> {3, 6, 10, 14, 17}));
    std::vector<int> none;
    VorlakGameDataMonster::getSpawnGroup(99, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(DataTablesTest, MonsterAndSpawnGroupBuffersKeepTheFirstRowAndSixteenBits)
{
    // Four rows for four rules: the first slime_02 wins over the second, mira_01 is dropped
    // because its name gives id 0, and ghost_03 is kept although it has no attributes beyond its
    // name. Loose text between rows is ignored. Two entries remain, 1001 and 1022.
    const char* monsters = R"(<dataroot>
        <m name="slime_02" hp="70000" pow="-1" spd="3" spawn="2" bullet_spd="65535" ai="a"/>
        <m name="slime_02" hp="5"/>
        <m name="mira_01" hp="9"/>
        <m name="ghost_03"/>
        text between rows
    </dataroot>)";
    ASSERT_TRUE(VorlakGameDataMonster::loadMonsterBuffer(monsters, std::strlen(monsters)));
    ASSERT_EQ(VorlakGameDataMonster::_monsterStatsList.size(), 2u);
    const MONSTER_STATS& s = VorlakGameDataMonster::_monsterStatsList.at(1001);
    // Stats are stored in 16 signed bits, so large values wrap instead of being clamped: 70000 -
    // 65536 = 4464, and 65535 turns into -1.
    EXPECT_EQ(s.hp, 4464);
    EXPECT_EQ(s.pow, -1);
    EXPECT_EQ(s.bullet_spd, -1);
    EXPECT_EQ(s.ai, "a");
    EXPECT_EQ(VorlakGameDataMonster::_monsterStatsList.at(1022).ai, "");
    EXPECT_EQ(VorlakGameDataMonster::_monsterStatsList.count(0), 0u);

    const char* groups = R"(<dataroot><g no="4"><c>2</c><c>x</c><c>7</c></g><g no="4"><c>1</c></g><g><c>5</c></g></dataroot>)";
    ASSERT_TRUE(VorlakGameDataMonster::loadSpawnGroupBuffer(groups, std::strlen(groups)));
    // A member that is not a number still takes its place as 0, so "x" makes the middle entry
    // zero. The second group 4 is ignored as a whole, not appended, and a group without a number
    // is filed under 0.
    EXPECT_EQ(VorlakGameDataMonster::_spawnGroup.at(4), (std::vector<int> {2, 0, 7}));
    EXPECT_EQ(VorlakGameDataMonster::_spawnGroup.at(0), (std::vector<int> {5}));
    EXPECT_FALSE(VorlakGameDataMonster::loadMonsterBuffer("<dataroot><m", 12));
}

TEST_F(DataTablesTest, StageRowsFollowTheTableRules)
{
    // The rows are out of order and mix two stages on purpose. div1 selects the stage counted from
    // 1, while the loader's last argument counts from 0, so argument 0 picks the div1="1" rows.
    // div2 becomes the key within the stage, which gives keys 1, 2 and 3 from four matching rows,
    // one of them a duplicate.
    const char* table = R"(<dataroot>
        <p div1="2" div2="1" clear="9" m1="egg_01" r1="100"/>
        <p div1="1" div2="3" clear="70000" boss="2" m1="slime_01" r1="40" m3="bat_01" r3="60" per="120"/>
        <p div1="1" div2="1" clear="5" store1="1" mobmax="3" mobland="2" mobfly="1" m1="slime_02" r1="50" m2="egg_02" r2="50" tr1="spike_04" tr2="weight_01" per="90"/>
        <p div1="1" div2="2" boss="1" m1="buffalo_01" r1="100" m2="" r2="9"/>
        <p div1="1" div2="1" clear="77"/>
    </dataroot>)";
    ASSERT_TRUE(VorlakGameStage::loadScriptBuffer(table, std::strlen(table), 0));
    const auto& phases = VorlakGameStage::_phases;
    ASSERT_EQ(phases.size(), 3u);
    std::vector<int> keys;
    for (const auto& [k, p] : phases)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int> {1, 2, 3}));

    const STAGE_PHASE& first = phases.at(1);
    EXPECT_EQ(first.clear, 5) << "the first row of a key counts";
    EXPECT_TRUE(first.store1);
    EXPECT_FALSE(first.store2);
    EXPECT_EQ(first.mobmax, 3);
    EXPECT_EQ(first.mobland, 2);
    EXPECT_EQ(first.mobfly, 1);
    // Names are turned into ids while loading: slime_02 gives 1001, egg_02 gives 1011, and the
    // trap spike_04 gives 5010 + 3 = 5013.
    EXPECT_EQ(first.m1, 1001);
    EXPECT_EQ(first.m2, 1011);
    EXPECT_EQ(first.r2, 50);
    EXPECT_EQ(first.m3, 0);
    EXPECT_EQ(first.tr1, 5013);
    EXPECT_EQ(first.tr2, 5000);
    EXPECT_EQ(first.per, 90);

    const STAGE_PHASE& boss = phases.at(2);
    EXPECT_TRUE(boss.boss);
    EXPECT_EQ(boss.m1, 6000);
    // The row holds r2="9", but its m2 is empty, so the rate is not stored either.
    EXPECT_EQ(boss.r2, 0) << "an empty slot ends the list";

    const STAGE_PHASE& third = phases.at(3);
    EXPECT_FALSE(third.boss) << "only 1 marks a boss phase";
    // Clear counts wrap at 16 bits like the monster stats: 70000 becomes 4464.
    EXPECT_EQ(third.clear, 4464);
    EXPECT_EQ(third.m1, 1000);
    EXPECT_EQ(third.r1, 40);
    // This row sets m1 and m3 but has no m2. Reading stops at slot 2, so bat_01 and its rate of 60
    // are never stored.
    EXPECT_EQ(third.m3, 0) << "slots after the first empty one stay empty";
    EXPECT_EQ(third.r3, 0);
    EXPECT_EQ(third.mob(1), 1000);
    EXPECT_EQ(third.rate(1), 40);
    // Slots count from 1 to 6, and asking past the end gives 0, the same value as an empty slot.
    EXPECT_EQ(third.mob(7), 0);

    // Each load replaces the phases of the one before. Argument 1 leaves the single div1="2" row,
    // and argument 5 matches nothing, which still counts as success with an empty result. Only
    // text that does not parse returns false.
    EXPECT_TRUE(VorlakGameStage::loadScriptBuffer(table, std::strlen(table), 1));
    EXPECT_EQ(VorlakGameStage::_phases.size(), 1u);
    EXPECT_TRUE(VorlakGameStage::loadScriptBuffer(table, std::strlen(table), 5));
    EXPECT_TRUE(VorlakGameStage::_phases.empty());
    EXPECT_FALSE(VorlakGameStage::loadScriptBuffer("<dataroot", 9, 0));
    EXPECT_TRUE(VorlakGameStage::_phases.empty());
}

TEST_F(DataTablesTest, AuthoredStagesRampUpAndEndInABossWithMerchantsOnTheWay)
{
    std::set<std::string> aiNames;
    int merchants1 = 0, merchants2 = 0;
    int previousQuota = 0;
    for (int stage = 0; stage < VorlakGameStage::STAGE_COUNT; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        VORLAK_STAGE_DATA data;
        // Filled beforehand to prove that getStageData empties the list it is given.
        data.items = {1};
        ASSERT_TRUE(VorlakGameStage::getStageData(stage, data));
        EXPECT_TRUE(data.items.empty());
        ASSERT_GE(data.phases.size(), 3u);
        EXPECT_TRUE(data.phases.rbegin()->second.boss) << "a boss closes the stage";
        int quota = 0;
        for (auto it = data.phases.begin(); it != data.phases.end(); ++it) {
            const STAGE_PHASE& p = it->second;
            // The flag must be set on the last phase and on no other, so a boss in the middle of a
            // stage fails here too.
            EXPECT_EQ(p.boss, std::next(it) == data.phases.end());
            EXPECT_GT(p.clear, 0);
            EXPECT_GT(p.mobmax, 0);
            merchants1 += p.store1;
            merchants2 += p.store2;
            int weights = 0;
            for (int k = 1; k <= 6; ++k) {
                // Follows the loader's rule that the first empty slot ends the list, so the rates
                // of the slots before it must add up to 100 on their own.
                if (p.mob(k) == 0)
                    break;
                weights += p.rate(k);
                MONSTER_STATS row;
                // A missing row leaves the record untouched, so -1 would survive the lookup and
                // fail the id check.
                row.id = -1;
                VorlakGameDataMonster::setStats(p.mob(k), nullptr);  // loads the tables
                VorlakGameDataMonster::getMonsterStats(p.mob(k), row);
                EXPECT_EQ(row.id, p.mob(k)) << "monster " << p.mob(k) << " has a row";
                aiNames.insert(row.ai);
                std::vector<int> group;
                VorlakGameDataMonster::getSpawnGroup(row.spawn, group);
                EXPECT_FALSE(group.empty()) << "spawn group of " << p.mob(k);
            }
            EXPECT_EQ(weights, 100);
            // Zero means that the phase has no trap in that slot; other ids need a monster row
            // just as monsters do.
            for (uint16_t trap : {p.tr1, p.tr2}) {
                MONSTER_STATS row;
                row.id = -1;
                if (trap) {
                    VorlakGameDataMonster::getMonsterStats(trap, row);
                    EXPECT_EQ(row.id, trap) << "trap " << trap << " has a row";
                }
            }
            // The boss phase is left out of the sum, so stages are compared by the kills asked for
            // before the boss. Equal sums are accepted.
            if (!p.boss)
                quota += p.clear;
        }
        EXPECT_GE(quota, previousQuota) << "later stages ask for more kills";
        previousQuota = quota;
    }
    EXPECT_GT(merchants1, 0);
    EXPECT_GT(merchants2, 0);

    // The lambda returns the phase by value, so the result is a copy that does not depend on what
    // the static map holds later.
    const STAGE_PHASE& opening = [] {
        VorlakGameStage::loadScriptXML(0);
        return VorlakGameStage::_phases.at(1);
    }();
    EXPECT_EQ(opening.clear, 6);
    EXPECT_EQ(opening.m1, 1000);
    EXPECT_EQ(opening.r1, 80);
    EXPECT_EQ(opening.m2, 1040);
    EXPECT_EQ(opening.per, 150);
}

TEST_F(DataTablesTest, EveryAiTheMonsterTableNamesExistsWithActionsItsMonsterUnderstands)
{
    // Loading prints a line for each AI with its number of rows, as in "slime_walk 3". Capturing
    // keeps that out of the test log and lets the count be checked.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(MonsterAiDataManager::loadData());
    std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_NE(lines.find("slime_walk 3\n"), std::string::npos);
    EXPECT_FALSE(MonsterAiDataManager::loadData()) << "loaded once";

    VorlakGameDataMonster::setStats(1000, nullptr);
    // Each entry covers ten ids from its base on, with the action numbers allowed there, so
    // monster 1015 is held to the set of 1010. A monster that names an AI but lies outside these
    // four ranges fails the test, so giving another class an AI means extending this table.
    const std::pair<int, std::set<int>> kinds[] = {
        {1000, {1, 2, 3}}, {1010, {4, 5, 6}}, {1050, {1, 2, 3, 7}}, {1070, {0, 2, 3, 4, 5, 9}},
    };
    std::set<std::string> used;
    for (const auto& [id, row] : VorlakGameDataMonster::_monsterStatsList) {
        if (row.ai.empty())
            continue;
        used.insert(row.ai);
        const std::vector<MonsterAiData>* rows = MonsterAiDataManager::find(row.ai);
        ASSERT_NE(rows, nullptr) << row.ai << " of monster " << id;
        const std::set<int>* allowed = nullptr;
        for (const auto& [base, actions] : kinds) {
            if (id >= base && id < base + 10)
                allowed = &actions;
        }
        ASSERT_NE(allowed, nullptr) << "monster " << id << " moves without AI";
        for (const MonsterAiData& d : *rows) {
            EXPECT_TRUE(allowed->count(static_cast<int>(d.action))) << row.ai << " action " << d.action;
            EXPECT_LE(d.minLoopTime, d.maxLoopTime);
            EXPECT_GT(d.probability, 0);
        }
    }
    // Every used name was found in the AI table above, so equal sizes mean that the two sets of
    // names are the same.
    EXPECT_EQ(used.size(), MonsterAiDataManager::monsterAi.size()) << "no unused AI";
}

TEST_F(DataTablesTest, AiPicksFollowTheSeededGenerator)
{
    // The two rows of "g" are apart, use different child orders and have a row of another name
    // between them, yet they form one group. The action 2.9 is cut to 2.
    const char* table = R"(<ai>
        <row><name>g</name><probability>30</probability><action>1</action><minLoopTime>1.0</minLoopTime><maxLoopTime>2.5</maxLoopTime><speed>6</speed></row>
        <x><name>other</name><probability>5</probability></x>
        <row><speed>3</speed><name>g</name><probability>70</probability><action>2.9</action><minLoopTime>0.5</minLoopTime><maxLoopTime>1.0</maxLoopTime></row>
    </ai>)";
    ASSERT_TRUE(MonsterAiDataManager::loadBuffer(table, std::strlen(table)));
    MonsterAi ai;
    // The result is inverted compared with the loaders: false means the AI was found, true means
    // it was not.
    EXPECT_FALSE(ai.loadAiData("g"));
    // A fixed seed makes the picks below repeatable. Drawing one random number more or fewer, or
    // in another order, changes the whole list.
    ai.getProbability().getRandom().setSeed(12345);
    testing::internal::CaptureStdout();
    std::vector<std::pair<int, int>> picks;
    for (int i = 0; i < 8; ++i) {
        int action = ai.update();
        picks.emplace_back(action, ai.getLoopFrames());
        // The speed reads back as a third of the table value: 6 gives 2.0 and 3 gives 1.0.
        EXPECT_FLOAT_EQ(ai.getSpeed(), action == 1 ? 2.0f : 1.0f);
    }
    testing::internal::GetCapturedStdout();
    // Loop times are seconds turned into frames at 60 a second. Action 1 runs 1.0 to 2.5 seconds,
    // so 60 to 150 frames (93 and 117 here), and action 2 runs 0.5 to 1.0 seconds, so 30 to 60
    // frames.
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>> {{2, 39}, {2, 33}, {2, 44}, {2, 40}, {1, 93}, {2, 34}, {1, 117}, {2, 59}}));

    int second = 0;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 5000; ++i) {
        int action = ai.update();
        second += action == 2;
        if (action == 1) {
            EXPECT_GE(ai.getLoopFrames(), 60);
            EXPECT_LE(ai.getLoopFrames(), 150);
        }
    }
    testing::internal::GetCapturedStdout();
    // Probabilities 30 and 70 make action 2 come up in about 0.70 of the picks. With 5000 draws
    // the standard deviation is near 0.0065, so a margin of 0.03 leaves ample room for chance.
    EXPECT_NEAR(second / 5000.0, 0.70, 0.03);
}

TEST_F(DataTablesTest, BrokenAiRowsNeverPickPastTheTableOrGoNegative)
{
    // Numbers that a table should not hold: negative probabilities, a minimum above the maximum,
    // negative times, and values that are infinite, not a number or far beyond an int.
    const char* table = R"(<ai>
        <r><name>neg</name><probability>-50</probability><action>4</action><minLoopTime>2</minLoopTime><maxLoopTime>1</maxLoopTime></r>
        <r><name>neg</name><probability>-1</probability><action>5</action><minLoopTime>-3</minLoopTime><maxLoopTime>-1</maxLoopTime></r>
        <r><name>huge</name><probability>1e30</probability><action>nan</action><minLoopTime>inf</minLoopTime><maxLoopTime>1e20</maxLoopTime></r>
    </ai>)";
    ASSERT_TRUE(MonsterAiDataManager::loadBuffer(table, std::strlen(table)));
    testing::internal::CaptureStdout();
    MonsterAi neg;
    neg.loadAiData("neg");
    for (int i = 0; i < 200; ++i) {
        int action = neg.update();
        EXPECT_TRUE(action == 4 || action == 5);
        EXPECT_GE(neg.getLoopFrames(), 0);
        if (action == 4) {
            // The limits 2 and 1 are in reverse order and still span 1 to 2 seconds, so 60 to 120
            // frames.
            EXPECT_GE(neg.getLoopFrames(), 60);
            EXPECT_LE(neg.getLoopFrames(), 120);
        }
    }
    MonsterAi huge;
    huge.loadAiData("huge");
    // An action of "nan" becomes 0 instead of an undefined conversion to int.
    EXPECT_EQ(huge.update(), 0);
    EXPECT_GE(huge.getLoopFrames(), 0);
    testing::internal::GetCapturedStdout();

    // The lookup must not insert an empty group for an unknown name; operator[] on a map would do
    // that and change this size.
    const size_t groups = MonsterAiDataManager::monsterAi.size();
    MonsterAi missing;
    EXPECT_TRUE(missing.loadAiData("nobody"));
    EXPECT_TRUE(missing.loadAiData(""));
    EXPECT_EQ(MonsterAiDataManager::monsterAi.size(), groups) << "a miss adds no group";
    // An AI without rows can still be updated: it reports action 0 for 0 frames.
    EXPECT_EQ(missing.update(), 0);
    EXPECT_EQ(missing.getLoopFrames(), 0);
}

TEST_F(DataTablesTest, FailedAiLoadRetriesAtTheNextSpawn)
{
    // An empty folder as resource root makes the AI file impossible to find, so the load fails
    // without touching the real resources.
    TempDir empty;
    engine::FileUtils::getInstance()->setResourceRoot(empty.path());
    EXPECT_FALSE(MonsterAiDataManager::loadData());
    MonsterAi early;
    EXPECT_TRUE(early.loadAiData("slime_walk"));
    // A failed load must not count as loaded: once the root is back, the same call succeeds, and a
    // monster created afterwards gets its three actions.
    engine::FileUtils::getInstance()->setResourceRoot(VORLAK_TEST_RESOURCE_DIR);
    engine::FileUtils::getInstance()->clearMisses();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(MonsterAiDataManager::loadData());
    testing::internal::GetCapturedStdout();
    MonsterAi later;
    EXPECT_FALSE(later.loadAiData("slime_walk"));
    EXPECT_EQ(later.getActions().size(), 3u);
}

// Stands in for the HUD and keeps the calls in order, so that a test can check which gauge moved,
// how far, and also that no further call was made.
class RecordingGauges : public HeroGaugeListener {
public:
    void setHpGauge(float f, bool loss) override { calls.push_back({"hp", f, loss}); }
    // This gauge has no loss flag in the interface, so false is stored just to fill the record.
    void setSpGauge(float f) override { calls.push_back({"sp", f, false}); }
    struct Call {
        std::string gauge;
        float fraction;
        bool loss;
    };
    std::vector<Call> calls;
};

TEST_F(DataTablesTest, HeroStatsAddTheProfileBonuses)
{
    // Bonuses come from the shared profile, so they are set there before setStats is called. Each
    // has a different value, so one added to the wrong slot gives a wrong sum.
    CharacterData* p = CharacterData::sharedCharacterData();
    p->lobbyUpgrade.plus_hp_value = 20;
    p->lobbyUpgrade.plus_sp_value = -1;  // a 16-bit value of 65535
    p->lobbyUpgrade.plus_sprecover_value = 3;
    p->lobbyUpgrade.plus_dropcoin_value = 5;
    p->lobbyUpgrade.plus_dropportion_value = 7;
    p->lobbyUpgrade.plus_fever_value = 32767;
    p->playshop[6] = 2;
    struct Case {
        int type;
        // Slots 1 and 2 start equal to their maxima in slots 3 and 4, as in 320 and 320 for hero
        // 0. Slot 8 reaches 32777, above the 16-bit limit of 32767, so the sum has to be made in a
        // wider type. Slots 10 and 11 keep the -5 set below because hero stats do not write them.
        int expected[12];
    } cases[] = {
        {0, {60 + 30, 320, 99, 320, 99, 5, 45, 15, 32777, 10, -5, -5}},
        {1, {70 + 30, 260, 119, 260, 119, 6, 50, 13, 32779, 9, -5, -5}},
        {2, {50 + 30, 420, 79, 420, 79, 5, 40, 17, 32775, 13, -5, -5}},
    };
    for (const Case& c : cases) {
        int stats[12];
        std::fill(std::begin(stats), std::end(stats), -5);
        VorlakGameDataPlayer::setStats(c.type, stats, false);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(stats[i], c.expected[i]) << "hero " << c.type << " stat " << i;
    }
    int unknown[12] = {};
    unknown[1] = 9;
    // A hero type without stats leaves the array alone, even where it already holds values.
    VorlakGameDataPlayer::setStats(5, unknown, false);
    EXPECT_EQ(unknown[1], 9);

    const PLAYER_STATS_UNIQUE& shaq = VorlakGameDataPlayer::getPlayerStats(2);
    EXPECT_EQ(shaq.ages, 21);
    EXPECT_EQ(shaq.spd, 50);
    // Both values fit 12 times the level: 12 for level 1 and 36 for level 3.
    EXPECT_EQ(VorlakGameDataPlayer::GetExpForNextLevel(1), 12);
    EXPECT_EQ(VorlakGameDataPlayer::GetExpForNextLevel(3), 36);
}

TEST_F(DataTablesTest, AMissingHeroRowIsNotInsertedSoALaterLoadStillWorks)
{
    const char* two = R"(<dataroot><p id="0" hp="100" sp="50"/><p id="1" hp="80"/><p id="0" hp="1"/></dataroot>)";
    ASSERT_TRUE(VorlakGameDataPlayer::loadScriptBuffer(two, std::strlen(two)));
    EXPECT_EQ(VorlakGameDataPlayer::getPlayerStats(0).hp, 100) << "the first row of an id counts";
    // Hero 2 has no row in this table. The caller gets a record of zeros, and the map must stay at
    // two entries.
    EXPECT_EQ(VorlakGameDataPlayer::getPlayerStats(2).hp, 0);
    EXPECT_EQ(VorlakGameDataPlayer::_playerStatsUniq.size(), 2u);

    // Nothing loaded yet and the file unreadable: the lookup must not leave a zero row behind.
    VorlakGameDataPlayer::_playerStatsUniq.clear();
    TempDir empty;
    engine::FileUtils::getInstance()->setResourceRoot(empty.path());
    // The lookup tries to load, fails and answers with zeros. If it stored that record, the map
    // would no longer be empty and the later load would be skipped, leaving the hero with no hit
    // points.
    EXPECT_EQ(VorlakGameDataPlayer::getPlayerStats(0).hp, 0);
    EXPECT_TRUE(VorlakGameDataPlayer::_playerStatsUniq.empty());
    engine::FileUtils::getInstance()->setResourceRoot(VORLAK_TEST_RESOURCE_DIR);
    engine::FileUtils::getInstance()->clearMisses();
    int stats[12] = {};
    VorlakGameDataPlayer::setStats(0, stats, false);
    EXPECT_EQ(stats[3], 300) << "zin keeps the stats of the table";
}

TEST_F(DataTablesTest, StatChangesStayInRangeAndMoveGaugesOnlyWhenAHudListens)
{
    int stats[12] = {};
    // Slot 3 is the upper limit for slot 1 and slot 4 the one for slot 2; setValue and addValue
    // clamp against them and against 0.
    stats[3] = 120;
    stats[4] = 50;
    stats[1] = 120;
    stats[2] = 10;
    VorlakGameDataPlayer::addValue(1, stats, -500, true);  // no HUD: nothing to move
    EXPECT_EQ(stats[1], 0);

    RecordingGauges gauges;
    VorlakGameDataPlayer::setGaugeListener(&gauges);
    stats[1] = 120;
    VorlakGameDataPlayer::addValue(1, stats, -500, true);
    EXPECT_EQ(stats[1], 0);
    VorlakGameDataPlayer::setValue(1, stats, 100, true);
    VorlakGameDataPlayer::addValue(1, stats, 50, true);
    EXPECT_EQ(stats[1], 120);
    VorlakGameDataPlayer::setValue(2, stats, 99, true);
    EXPECT_EQ(stats[2], 50);
    VorlakGameDataPlayer::addValue(2, stats, -25, true);
    VorlakGameDataPlayer::addValue(1, stats, -10, false);
    // Six changes were made with the listener set, but only four calls arrive. Setting slot 2
    // directly is clamped from 99 to 50 without a gauge call, and the last change passes false,
    // which keeps the gauge still.
    ASSERT_EQ(gauges.calls.size(), 4u);
    EXPECT_EQ(gauges.calls[0].gauge, "hp");
    EXPECT_FLOAT_EQ(gauges.calls[0].fraction, 0.0f);
    EXPECT_TRUE(gauges.calls[0].loss);
    // The gauge gets the clamped value divided by its maximum. Going from 0 to 100 of 120 is a
    // rise, so the loss flag is off; adding 50 then stops at 120 and reports 1.0.
    EXPECT_FLOAT_EQ(gauges.calls[1].fraction, 100.0f / 120);
    EXPECT_FALSE(gauges.calls[1].loss);
    EXPECT_FLOAT_EQ(gauges.calls[2].fraction, 1.0f);
    EXPECT_FALSE(gauges.calls[2].loss);
    EXPECT_EQ(gauges.calls[3].gauge, "sp");
    EXPECT_FLOAT_EQ(gauges.calls[3].fraction, 0.5f);

    int before[12];
    std::copy(std::begin(stats), std::end(stats), before);
    // Indexes outside 0 to 11 and a null array are ignored on writing, and reading such an index
    // gives 0.
    VorlakGameDataPlayer::setValue(12, stats, 1, true);
    VorlakGameDataPlayer::addValue(-1, stats, 1, true);
    VorlakGameDataPlayer::addValue(0, nullptr, 1, true);
    EXPECT_TRUE(std::equal(std::begin(stats), std::end(stats), before));
    EXPECT_EQ(VorlakGameDataPlayer::getValue(12, stats), 0);
    EXPECT_EQ(VorlakGameDataPlayer::getValue(3, stats), 120);
    // Slot 0 has no partner holding a maximum, so the int range is its limit: adding 5 to INT_MAX
    // stays there instead of overflowing.
    stats[0] = INT_MAX;
    VorlakGameDataPlayer::addValue(0, stats, 5, false);
    EXPECT_EQ(stats[0], INT_MAX);
}

TEST(VorlakGameDataPlayerDeathTest, HeroTypesAboveTwoStopTheProgram)
{
    // The threadsafe style starts the test binary again for each death check instead of only
    // forking, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(VorlakGameDataPlayer::getPlayerStats(3), "MAX_CHARACTERS > charID.*VorlakGameDataPlayer");
    EXPECT_DEATH(VorlakGameDataPlayer::GetExpForNextLevel(0), "0 < currentLevel");
}

TEST_F(DataTablesTest, ObjectNamesLoadAndLookUpSafely)
{
    VorlakObjectName* names = VorlakObjectName::sharedObjectName();
    EXPECT_EQ(names->getClassName(0, 0), "진");
    EXPECT_EQ(names->getClassName(2, 0), "샤크");
    // Unlike getPlayerStats, which stops the program on a hero type above 2, the name lookups
    // answer an index outside the table with an empty string.
    EXPECT_EQ(names->getClassName(3, 0), "");
    EXPECT_EQ(names->getClassName(-1, 0), "");
    EXPECT_EQ(names->getStatName(1), "체력");
    EXPECT_EQ(names->getStatName(12), "");
    EXPECT_EQ(names->getNames().at(6040), "드래곤");
    EXPECT_EQ(names->getNames().at(10003), "금괴");
}

TEST(VorlakObjectName, WrongShapesAreSkippedAndLongTextsCut)
{
    struct Case {
        const char* json;
        std::string class0, class1, stat0;
        size_t names;
    } cases[] = {
        {R"({"class": 5, "stats": "x", "name": [3]})", "", "", "", 0},
        {R"({"class": [], "stats": [1, "hp"], "name": []})", "", "", "hp", 0},
        {R"({"class": [{"0": "zin", "1": ["a", 2, "c"], "7": ["x"]}], "name": [{"12": 5, "13": "b", "x": "c"}]})", "", "a", "", 2},
        {R"({"class": [{"0": ["123456789012345678901234567890123456789012345678901234567890"]}]})",
         "1234567890123456789012345678901234567890123456789", "", "", 0},
        {R"([1, 2])", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Json::Value root;
        ASSERT_TRUE(JsonClient::parseJson(c.json, std::strlen(c.json), root));
        // Built directly instead of through sharedObjectName, so each case starts empty and the
        // shared table is not touched.
        VorlakObjectName table;
        table.readNames(root);
        EXPECT_EQ(table.getClassName(0, 0), c.class0);
        EXPECT_EQ(table.getClassName(1, 0), c.class1);
        EXPECT_EQ(table.getStatName(0), c.stat0);
        EXPECT_EQ(table.getNames().size(), c.names);
    }
}

} // namespace
