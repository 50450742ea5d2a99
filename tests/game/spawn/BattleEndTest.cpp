// A battle end lets go of everything: two battles in a row leave no registry entry, no entity and
// no object that anyone but the test still holds.
#include "SpawnFixture.h"

#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"

#include "battle/FieldLayerMonster.h"
#include "objects/item/VorlakItem.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/projectile/VorlakProjectile.h"

#include "engine/base/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"

namespace {

// Plays a crowded battle and checks that its end leaves nothing in the registries, the entity
// manager, the layers or the pending lists. playBattle creates objects through the four spawn
// managers and puts them under a watch; expectEmptyAfterEnd deletes the hero, ends the battle by
// one of two routes and then counts what remains. The other tests cover single removals, the
// random draw and spawns that fail because files are missing. All of them work on the managers
// held in GameVorlakSystem, so each battle has to be ended on the same managers that filled it.
class BattleEnd : public SpawnFixture {
protected:
    /// Fills the field the way a battle does and watches every object it made.
    void playBattle(LiveObjectWatch& watch)
    {
        auto& npcs = *GameVorlakSystem::npcSpawnManager;
        auto& items = *GameVorlakSystem::itemSpawnManager;
        auto& shots = *GameVorlakSystem::projectileSpawnManager;
        // There is no hero yet, so this call creates hero 0. expectEmptyAfterEnd later gets the
        // same one back by the same type.
        watch.watch(GameVorlakSystem::playerSpawnManager->getPlayer(0));
        // Must come before the 10020 spawns below: those coins are taken from the pool, and an
        // empty pool yields null.
        items.prepareFeverCoins();
        // One id from each of the eight monster ranges, plus one boss.
        for (int type : {1000, 1011, 1023, 1032, 1044, 1051, 1062, 1070, 6020})
            watch.watch(npcs.addMonster(type, engine::Point(400, 0)));
        watch.watch(npcs.addObstacle(5001, engine::Point(300, 0)));
        watch.watch(npcs.addObstacle(5011, engine::Point(300, 0)));
        for (int type : {7000, 7001, 7002})
            watch.watch(npcs.addSpecialmon(type, engine::Point(500, 400)));
        for (int type : {10000, 10001, 10003, 10006, 10008, 10030})
            watch.watch(items.spawnItem(type, engine::Point(200, 200), false));
        for (int i = 0; i < 5; ++i)
            watch.watch(items.spawnItem(10020, engine::Point(200, 400), false));
        // Sends one coin through the give-back path as well, so that the battle ends with coins
        // both in the pool and on the field.
        items.pushFeverCoin(items.popFeverCoin());
        // 3000 to 3012 is the full range of kinds that launch something. The delay of 0 makes them
        // start at once, so they are already registered when the next loop reads the registry.
        for (int kind = 3000; kind <= 3012; ++kind)
            shots.lunch(kind, engine::Point(300, 300), engine::Point(600, 160), 0, 120, 30);
        for (const auto& [id, p] : shots.getObjects())
            watch.watch(p);
        // Pending at the end: they must not fire later.
        npcs.createMonster(6000, engine::Point(), 5.0f);
        shots.lunch(3001, engine::Point(), engine::Point(), 1.0f, 0, 0);
        stepFrames(30);
    }

    // Expects hero 0 to be alive. The flag picks the route by which the battle ends; the result
    // must be the same for both.
    void expectEmptyAfterEnd(LiveObjectWatch& watch, bool throughBattleManager)
    {
        VorlakPlayer* hero = GameVorlakSystem::playerSpawnManager->getPlayer(0);
        GameVorlakSystem::playerSpawnManager->deletePlayer(hero);
        if (throughBattleManager)
            exitBattle();
        else
            endBattle();
        // Objects can still be held by an autorelease reference right after the end, so a frame
        // passes before anything is counted.
        stepFrames(1);
        EXPECT_TRUE(GameVorlakSystem::npcSpawnManager->getObjects().empty());
        EXPECT_TRUE(GameVorlakSystem::itemSpawnManager->getObjects().empty());
        EXPECT_TRUE(GameVorlakSystem::projectileSpawnManager->getObjects().empty());
        EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());
        // Looks at the coins made, not only at those ready, so a coin that was out on the field at
        // the end must be forgotten too.
        EXPECT_EQ(GameVorlakSystem::itemSpawnManager->getFeverCoinPool().madeCount(), 0u);
        EXPECT_EQ(GameVorlakSystem::npcSpawnManager->getPendingCount(), 0u);
        EXPECT_EQ(GameVorlakSystem::projectileSpawnManager->getPendingCount(), 0u);
        EXPECT_EQ(entitiesIn(0, 10), 0);
        // An empty registry does not prove that the body left the scene, so the three parent nodes
        // are checked for children of their own accord.
        EXPECT_EQ(GameVorlakSystem::fieldMonster->getLayer()->getChildrenCount(), 0u);
        EXPECT_EQ(GameVorlakSystem::projectileSpawnManager->getProjectileLayer()->getChildrenCount(), 0u);
        EXPECT_EQ(GameVorlakSystem::itemSpawnManager->getBatchNode()->getChildrenCount(), 0u);
        // Catches an object that has left every registry and layer but is still kept alive by a
        // forgotten reference.
        EXPECT_EQ(watch.stillHeld(), 0);
    }
};

TEST_F(BattleEnd, TwoBattlesInARowLeaveNothingBehind)
{
    {
        // The block ends the watch before the live count is taken, so the watch itself has no part
        // in that number.
        LiveObjectWatch first;
        playBattle(first);
        // Keeps the test from passing on an empty field. The direct watch calls cover 26 objects
        // (1 hero, 9 monsters and bosses, 2 traps, 3 special monsters, 11 items), so exceeding 30
        // takes projectiles as well.
        EXPECT_GT(first.size(), 30u);
        // Family 0, the hero, is left out. The 50 pool coins, 9 monsters and bosses, 2 traps, 3
        // special monsters and 6 other items make 70, so the projectiles must bring the total
        // above 80. The five spawned coins are already among the 50.
        EXPECT_GT(entitiesIn(1, 10), 80);
        expectEmptyAfterEnd(first, false);
    }
    // The first battle fills the caches (sheets, textures, skeleton data); a second one adds nothing.
    const long afterFirst = engine::Ref::liveCount();
    {
        LiveObjectWatch second;
        playBattle(second);
        expectEmptyAfterEnd(second, true);
    }
    // Compared for equality, so a single object left over from the second battle is enough to
    // fail.
    EXPECT_EQ(engine::Ref::liveCount(), afterFirst);
    // Longer than the 5 second boss delay and the 1 second launch delay that were pending when the
    // battles ended.
    stepSeconds(6.0f);
    EXPECT_TRUE(GameVorlakSystem::npcSpawnManager->getObjects().empty()) << "no boss of the old battle arrives";
    EXPECT_TRUE(GameVorlakSystem::projectileSpawnManager->getObjects().empty());
}

// Here no battle ends: each object is removed on its own with removeEntity, and its manager has to
// drop the registry entry by the time the call returns.
TEST_F(BattleEnd, ObjectsThatReportTheirRemovalLeaveTheRegistry)
{
    auto& npcs = *GameVorlakSystem::npcSpawnManager;
    VorlakFieldObject* slime = npcs.addMonster(1000, engine::Point());
    VorlakFieldObject* trap = npcs.addObstacle(5000, engine::Point());
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(npcs.getObjects().size(), 2u);
    slime->removeEntity();
    EXPECT_EQ(npcs.getObjects().size(), 1u);
    trap->removeEntity();
    EXPECT_TRUE(npcs.getObjects().empty());

    VorlakItem* coin = GameVorlakSystem::itemSpawnManager->spawnItem(10000, engine::Point(), false);
    ASSERT_NE(coin, nullptr);
    coin->removeEntity();
    EXPECT_TRUE(GameVorlakSystem::itemSpawnManager->getObjects().empty());

    GameVorlakSystem::projectileSpawnManager->lunch(3010, engine::Point(), engine::Point(), 0, 0, 0);
    ASSERT_EQ(GameVorlakSystem::projectileSpawnManager->getObjects().size(), 1u);
    // The call erases the very entry it was reached through, so no iterator into the registry is
    // kept across it.
    GameVorlakSystem::projectileSpawnManager->getObjects().begin()->second->removeEntity();
    EXPECT_TRUE(GameVorlakSystem::projectileSpawnManager->getObjects().empty());
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

TEST_F(BattleEnd, RandomMonsterIsAlwaysAMonster)
{
    auto& npcs = *GameVorlakSystem::npcSpawnManager;
    // With nothing registered the draw gives null, so callers have to test the result.
    EXPECT_EQ(npcs.getRandomMonster(), nullptr);
    npcs.addObstacle(5012, engine::Point());
    npcs.addSpecialmon(7000, engine::Point());
    EXPECT_EQ(npcs.getRandomMonster(), nullptr) << "traps and special monsters are not drawn";
    VorlakFieldObject* bat = npcs.addMonster(1040, engine::Point());
    VorlakFieldObject* slime = npcs.addMonster(1000, engine::Point());
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(slime, nullptr);
    // One draw could hit an allowed object by luck; twenty make a wrong candidate likely to show.
    for (int i = 0; i < 20; ++i) {
        VorlakFieldObject* drawn = npcs.getRandomMonster();
        EXPECT_TRUE(drawn == bat || drawn == slime);
    }
    // The bat is only marked here, not removed. If it were still drawn half the time, ten slimes
    // in a row would come up about once in 1024 runs.
    bat->SetWaitDelete();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(npcs.getRandomMonster(), slime) << "one waiting for deletion is not drawn";
}

// Null must neither crash nor touch the registered hero. The entity count for family 0 alone
// confirms that hero 1 is still the one filed.
TEST_F(BattleEnd, DeletePlayerOfNullDoesNothing)
{
    auto& heroes = *GameVorlakSystem::playerSpawnManager;
    VorlakPlayer* hero = heroes.getPlayer(1);
    ASSERT_NE(hero, nullptr);
    heroes.deletePlayer(nullptr);
    EXPECT_EQ(heroes.getObjects().size(), 1u);
    EXPECT_EQ(heroes.getPlayer(1), hero) << "the same hero, none created";
    EXPECT_EQ(entitiesIn(0, 0), 1);
    heroes.deletePlayer(hero);
    EXPECT_TRUE(heroes.getObjects().empty());
    EXPECT_EQ(entitiesIn(0, 0), 0);
}

TEST_F(BattleEnd, HeroWithoutSkeletonIsNotRegistered)
{
    // The lookup is meant to fail here, so missing files are permitted before the spawn is tried.
    allowMissingFiles();
    CharacterData::sharedCharacterData()->playshop[3] = 40;  // a variant no content has
    EXPECT_EQ(GameVorlakSystem::playerSpawnManager->getPlayer(0), nullptr);
    EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());
    EXPECT_EQ(entitiesIn(0, 10), 0);
    // The profile is shared between tests and this fixture does not reset it, so level 40 would
    // otherwise carry over. The checks above are EXPECTs, which do not leave the test early, so
    // this line is reached even when one fails.
    CharacterData::sharedCharacterData()->playshop[3] = 0;
}

TEST_F(BattleEnd, ObjectsWithoutABodyAreReleasedAndNotRegistered)
{
    allowMissingFiles();
    TempDir empty;
    // With an empty directory as the resource root, no object below can load a body, so each
    // manager has to take its failure path.
    engine::FileUtils::getInstance()->setResourceRoot(empty.path());
    auto& npcs = *GameVorlakSystem::npcSpawnManager;
    EXPECT_EQ(npcs.addMonster(1000, engine::Point()), nullptr);
    EXPECT_EQ(npcs.addMonster(6040, engine::Point()), nullptr);
    EXPECT_EQ(npcs.addObstacle(5003, engine::Point()), nullptr);
    EXPECT_EQ(npcs.addSpecialmon(7001, engine::Point()), nullptr);
    EXPECT_EQ(GameVorlakSystem::itemSpawnManager->spawnItem(10000, engine::Point(), false), nullptr);
    // Filling the pool fails coin by coin, and a coin without a body must not be counted as ready.
    GameVorlakSystem::itemSpawnManager->prepareFeverCoins();
    EXPECT_EQ(GameVorlakSystem::itemSpawnManager->getFeverCoinPool().readyCount(), 0u);
    EXPECT_EQ(GameVorlakSystem::playerSpawnManager->getPlayer(0), nullptr);
    // The failed objects may still have an autorelease reference. The frame comes before the
    // checks because the fever slot is cleared only when its monster is gone.
    stepFrames(1);
    EXPECT_TRUE(npcs.getObjects().empty());
    EXPECT_TRUE(GameVorlakSystem::itemSpawnManager->getObjects().empty());
    EXPECT_TRUE(GameVorlakSystem::playerSpawnManager->getObjects().empty());
    EXPECT_EQ(entitiesIn(0, 10), 0);
    EXPECT_EQ(GameVorlakSystem::fieldMonster->getLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(GameVorlakSystem::feverMon, nullptr) << "the released fever monster left its slot";
}

} // namespace
