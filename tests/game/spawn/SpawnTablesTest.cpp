// Pure tables of the spawners and the factory: type tests, skeleton paths, fever-coin kinds.
#include "core/FeverCoinPool.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/VorlakObjectFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row gives a type number and the answer expected from each of the four range tests.
struct TypeCase {
    int type;
    bool tr, flying, spike, chu;
};

// The rows sit on both sides of the range edges, so a limit that is off by one fails here. For
// example, 1029 is flying while 1030 is a tr object, and 1079 is flying while 1080 is nothing. The
// ranges can overlap: 5000 to 5009 are both tr and chu, and 5010 to 5019 both tr and spike.
TEST(SpawnTables, TypeTestsByRange)
{
    const TypeCase cases[] = {
        {1000, false, false, false, false}, {1009, false, false, false, false}, {1010, false, true, false, false},
        {1029, false, true, false, false},  {1030, true, false, false, false},  {1035, true, false, false, false},
        {1039, true, false, false, false},  {1040, false, true, false, false},  {1059, false, true, false, false},
        {1060, true, false, false, false},  {1069, true, false, false, false},  {1070, false, true, false, false},
        {1079, false, true, false, false},  {1080, false, false, false, false}, {4999, false, false, false, false},
        {5000, true, false, false, true},   {5009, true, false, false, true},   {5010, true, false, true, false},
        {5019, true, false, true, false},   {5020, false, false, false, false}, {6000, false, false, false, false},
        {6009, false, false, false, false}, {6010, false, true, false, false},  {6040, false, true, false, false},
        {6049, false, true, false, false},  {6050, false, false, false, false}, {7001, false, false, false, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(NPCSpawnManager::isTrObject(c.type), c.tr);
        EXPECT_EQ(NPCSpawnManager::isFlyingMob(c.type), c.flying);
        EXPECT_EQ(NPCSpawnManager::isSpike(c.type), c.spike);
        EXPECT_EQ(NPCSpawnManager::isChu(c.type), c.chu);
    }
}

TEST(SpawnTables, SkeletonPathsShareTheFirstVariantsSkeleton)
{
    // With true the JSON path swaps the variant number for 01, while the atlas keeps its own
    // number.
    EXPECT_EQ(VorlakObjectFactory::skeletonJsonPath("poison_03", true), "skel/poison_01.json");
    EXPECT_EQ(VorlakObjectFactory::skeletonAtlasPath("poison_03"), "skel/poison_03.atlas");
    // Both digits have to be replaced, since changing only the last one would give spike_11.
    EXPECT_EQ(VorlakObjectFactory::skeletonJsonPath("spike_10", true), "skel/spike_01.json");
    EXPECT_EQ(VorlakObjectFactory::skeletonJsonPath("machant_01", true), "skel/machant_01.json");
    // With false the JSON path keeps the variant's own number.
    EXPECT_EQ(VorlakObjectFactory::skeletonJsonPath("zin_02", false), "skel/zin_02.json");
    EXPECT_EQ(VorlakObjectFactory::skeletonAtlasPath("zin_02"), "skel/zin_02.atlas");
}

TEST(SpawnTables, HeroNames)
{
    const char* const expected[] = {"zin", "midol", "shaq"};
    for (int type = 0; type < 3; ++type) {
        std::string name;
        PlayerSpawnManager::getPlayerName(type, name);
        EXPECT_EQ(name, expected[type]);
    }
    // A type outside 0 to 2 must leave the caller's string alone. The preset text would expose an
    // overwrite or a clear, and 3 and -1 try both sides of the range.
    std::string kept = "kept";
    PlayerSpawnManager::getPlayerName(3, kept);
    EXPECT_EQ(kept, "kept");
    PlayerSpawnManager::getPlayerName(-1, kept);
    EXPECT_EQ(kept, "kept");
}

// The draws bracket the limits: up to 69 gives 1 coin, 70 to 94 gives 2, 95 to 97 gives 3, and
// from 98 it is 10. A draw of 100 still lands in the last kind.
TEST(SpawnTables, FeverCoinKindsByDraw)
{
    struct Case {
        int draw;
        int coin;
        const char* sprite;
    };
    const Case cases[] = {{0, 1, "coinSS"},  {69, 1, "coinSS"},  {70, 2, "coinSG"}, {94, 2, "coinSG"},
                          {95, 3, "coinBG"}, {97, 3, "coinBG"},  {98, 10, "coinGG"}, {99, 10, "coinGG"},
                          {100, 10, "coinGG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        FeverCoinPool::COIN_KIND k = FeverCoinPool::kindForDraw(c.draw);
        EXPECT_EQ(k.coin, c.coin);
        EXPECT_STREQ(k.sprite, c.sprite);
    }
}

} // namespace
