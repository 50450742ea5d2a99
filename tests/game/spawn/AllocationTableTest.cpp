// The allocation table: which class and skeleton name each type id gets, and the ids no class takes.
#include "SpawnFixture.h"

#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakObjectManager.h"

#include "objects/monster/VorlakMonsterBat.h"
#include "objects/monster/VorlakMonsterBird.h"
#include "objects/monster/VorlakMonsterBossA.h"
#include "objects/monster/VorlakMonsterBossB.h"
#include "objects/monster/VorlakMonsterBossC.h"
#include "objects/monster/VorlakMonsterBossD.h"
#include "objects/monster/VorlakMonsterDown.h"
#include "objects/monster/VorlakMonsterDragon.h"
#include "objects/monster/VorlakMonsterEgg.h"
#include "objects/monster/VorlakMonsterGhost.h"
#include "objects/monster/VorlakMonsterPlant.h"
#include "objects/monster/VorlakMonsterPosion.h"
#include "objects/monster/VorlakMonsterSlime.h"
#include "objects/obstacle/VorlakObstacleChu.h"
#include "objects/obstacle/VorlakObstacleRip.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/special/VorlakFevermon.h"
#include "objects/special/VorlakMarketmon.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/scene/Node.h"

#include <functional>

namespace {

// Checks what the allocators hand back for a type id, before any factory has worked on the object.
// Each table pairs an id with the expected skeleton name and a class test, and expectRows runs a
// table through the allocator it is given. Objects from the tables arrive without an entity and
// are dropped with release. Heroes are tested apart because allocPlayer already files an entity
// for them, which removeEntity has to take away again. Ids outside the ranges must give null and
// leave the global monster slots alone.
class AllocationTable : public SpawnFixture {};

// Each instantiation is a plain function, so its address fits Row::isClass. The cast also accepts
// a class derived from T, and a null object gives false.
template <class T>
bool is(VorlakFieldObject* o)
{
    return dynamic_cast<T*>(o) != nullptr;
}

// One expectation: the id goes to the allocator, the other fields are compared with the result.
// The className text serves the failure message alone.
struct Row {
    int type;
    const char* name;
    bool (*isClass)(VorlakFieldObject*);
    const char* className;
};

// Where a kind has fewer skeletons than ids, the last skeleton serves the rest of the range: 1005,
// 1007 and 1009 all expect slime_06, and 1072 and 1079 both expect poison_03. Bats have one
// skeleton, so 1040 and 1049 both expect bat_01.
const Row kMonsterRows[] = {
    {1000, "slime_01", is<VorlakMonsterSlime>, "Slime"},   {1005, "slime_06", is<VorlakMonsterSlime>, "Slime"},
    {1007, "slime_06", is<VorlakMonsterSlime>, "Slime"},   {1009, "slime_06", is<VorlakMonsterSlime>, "Slime"},
    {1010, "egg_01", is<VorlakMonsterEgg>, "Egg"},         {1015, "egg_06", is<VorlakMonsterEgg>, "Egg"},
    {1019, "egg_06", is<VorlakMonsterEgg>, "Egg"},         {1020, "ghost_01", is<VorlakMonsterGhost>, "Ghost"},
    {1024, "ghost_05", is<VorlakMonsterGhost>, "Ghost"},   {1029, "ghost_05", is<VorlakMonsterGhost>, "Ghost"},
    {1030, "plant_01", is<VorlakMonsterPlant>, "Plant"},   {1034, "plant_05", is<VorlakMonsterPlant>, "Plant"},
    {1040, "bat_01", is<VorlakMonsterBat>, "Bat"},         {1049, "bat_01", is<VorlakMonsterBat>, "Bat"},
    {1050, "down_01", is<VorlakMonsterDown>, "Down"},      {1059, "down_05", is<VorlakMonsterDown>, "Down"},
    {1060, "dash_01", is<VorlakMonsterBird>, "Bird"},      {1064, "dash_05", is<VorlakMonsterBird>, "Bird"},
    {1070, "poison_01", is<VorlakMonsterPosion>, "Posion"}, {1072, "poison_03", is<VorlakMonsterPosion>, "Posion"},
    {1079, "poison_03", is<VorlakMonsterPosion>, "Posion"}, {6000, "buffalo_01", is<VorlakMonsterBossA>, "BossA"},
    {6010, "peng_01", is<VorlakMonsterBossB>, "BossB"},    {6020, "ripper_01", is<VorlakMonsterBossC>, "BossC"},
    {6030, "eagle_01", is<VorlakMonsterBossD>, "BossD"},   {6040, "dragon_01", is<VorlakMonsterDragon>, "Dragon"},
};

// No clamping shows here: the last digit plus one is the skeleton number, so 5013 expects spike_04
// and 5019 expects spike_10.
const Row kObstacleRows[] = {
    {5000, "weight_01", is<VorlakObstacleChu>, "Chu"}, {5009, "weight_10", is<VorlakObstacleChu>, "Chu"},
    {5010, "spike_01", is<VorlakObstacleRip>, "Rip"},  {5013, "spike_04", is<VorlakObstacleRip>, "Rip"},
    {5019, "spike_10", is<VorlakObstacleRip>, "Rip"},
};

// Three neighbouring ids with three different classes, so the class follows from the exact id and
// not from a range.
const Row kSpecialRows[] = {
    {7000, "specialmon_01", is<VorlakSpecialmon>, "Specialmon"},
    {7001, "fevermon_01", is<VorlakFevermon>, "Fevermon"},
    {7002, "machant_01", is<VorlakMarketmon>, "Marketmon"},
};

// The allocators return different pointer types, so callers wrap them in lambdas that convert to
// the common base class. A failed ASSERT leaves this function only: the remaining rows are
// skipped, but the calling test goes on.
void expectRows(const Row* rows, size_t count, const std::function<VorlakFieldObject*(int)>& alloc)
{
    for (size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.type);
        VorlakFieldObject* o = alloc(row.type);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(row.isClass(o)) << "expected " << row.className;
        EXPECT_EQ(o->getName(), row.name);
        EXPECT_EQ(o->getType(), static_cast<unsigned>(row.type));
        EXPECT_EQ(o->getEntity(), nullptr) << "the allocator files no entity";
        // Passes both for an object without a body and for one whose body hangs nowhere. The null
        // test keeps getParent from being called on a missing body.
        EXPECT_EQ(o->getBodyNode() ? o->getBodyNode()->getParent() : nullptr, nullptr);
        // Autoreleased by its create, plus the one reference that is the caller's.
        EXPECT_EQ(o->getReferenceCount(), 2u);
        // Gives back the caller's reference, which leaves the autoreleased one as the last.
        o->release();
    }
}

TEST_F(AllocationTable, MonstersAndBossesGetTheirClassAndSkeletonName)
{
    expectRows(kMonsterRows, std::size(kMonsterRows), [](int t) { return VorlakGameDataMonster::allocMonster(t); });
}

TEST_F(AllocationTable, ObstaclesGetTheirClassAndSkeletonName)
{
    expectRows(kObstacleRows, std::size(kObstacleRows), [](int t) { return VorlakGameDataMonster::allocObstacle(t); });
}

TEST_F(AllocationTable, SpecialMonstersGetTheirClassAndTakeTheirSlot)
{
    // The slot is compared inside the lambda because expectRows releases the object at the end of
    // its row. For 7000 no slot is checked.
    expectRows(kSpecialRows, std::size(kSpecialRows), [](int t) {
        VorlakFieldObject* o = VorlakGameDataMonster::allocSpecialmon(t);
        if (t == 7001) {
            EXPECT_EQ(GameVorlakSystem::feverMon, o);
        } else if (t == 7002) {
            EXPECT_EQ(GameVorlakSystem::marketMon, o);
        }
        return o;
    });
    // The rows gave up only the caller's references, so a frame is run for the autoreleased ones
    // before the test ends.
    stepFrames(1);
}

TEST_F(AllocationTable, IdsWithoutAClassAllocateNothing)
{
    // 999, 1080, 6001 and 6041 lie right beside valid ids, while 5000 and 7001 are valid for the
    // other two allocators and must still be refused by this one.
    for (int t : {0, 999, 1080, 2000, 5000, 6001, 6041, 7001}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(VorlakGameDataMonster::allocMonster(t), nullptr);
    }
    for (int t : {4999, 5020, 1000, 6000}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(VorlakGameDataMonster::allocObstacle(t), nullptr);
    }
    for (int t : {6999, 7003, 1000, 5000}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(VorlakGameDataMonster::allocSpecialmon(t), nullptr);
    }
    // 7001 was passed to allocMonster above, so a filled fever slot would mean that the refused
    // call had built the monster after all.
    EXPECT_EQ(GameVorlakSystem::feverMon, nullptr);
    EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
}

TEST_F(AllocationTable, HeroComesWithEntityTypeAndStats)
{
    // Valid hero types are 0, 1 and 2; both neighbours, -1 and 3, are tried after the loop.
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        VorlakPlayer* hero = VorlakGameDataPlayer::allocPlayer(type);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getType(), static_cast<unsigned>(type));
        ASSERT_NE(hero->getEntity(), nullptr);
        EXPECT_EQ(hero->getEntity()->owner, hero);
        EXPECT_EQ(hero->getEntity()->family, FAMILY_PLAYER);
        EXPECT_GT(hero->stats[3], 0) << "maximum HP from the hero table";
        // A new hero starts at full health: the current value equals the maximum.
        EXPECT_EQ(hero->stats[1], hero->stats[3]);
        // Takes the hero's entity out again, so that the count after the loop can be exactly zero.
        hero->removeEntity();
    }
    EXPECT_EQ(entitiesIn(0, 10), 0);
    EXPECT_EQ(VorlakGameDataPlayer::allocPlayer(3), nullptr);
    EXPECT_EQ(VorlakGameDataPlayer::allocPlayer(-1), nullptr);
    // Counted a second time to show that the two refused types left no entity behind.
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

} // namespace
