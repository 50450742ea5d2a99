// Delayed monster spawns and projectile launches fire at their time, and never after a battle end.
#include "SpawnFixture.h"

#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"

#include "objects/VorlakFieldObject.h"
#include "objects/projectile/VorlakProjectile.h"

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include <algorithm>
#include <vector>

namespace {

// Measures delayed spawns and launches against simulated time. Each test queues work with a delay,
// steps to just before and just after the due moment, and compares the pending count with the
// registry, the entities and the sounds played. A record must leave the pending list when it
// fires, and endBattle must drop the ones that have not fired. The managers outlive a battle, so
// one test goes on to queue work for the next battle on the same managers.
class DelayedSpawn : public SpawnFixture {
protected:
    NPCSpawnManager& npcs() { return *GameVorlakSystem::npcSpawnManager; }
    ProjectileSpawnManager& projectiles() { return *GameVorlakSystem::projectileSpawnManager; }
    // Counts by type id, so other monsters, traps and special monsters in the same registry do not
    // disturb the result.
    size_t bossCount()
    {
        return std::count_if(npcs().getObjects().begin(), npcs().getObjects().end(),
                             [](const auto& e) { return e.second->getType() == 6000; });
    }
};

TEST_F(DelayedSpawn, BossArrivesAfterItsDelayAndTheRecordIsGone)
{
    npcs().createMonster(6000, engine::Point(500, 0), 5.0f);
    EXPECT_EQ(npcs().getPendingCount(), 1u);
    // Stops 0.1 seconds short of the delay; the next step goes 0.1 seconds past it, to 5.1.
    stepSeconds(4.9f);
    EXPECT_EQ(bossCount(), 0u);
    EXPECT_EQ(entitiesIn(4, 9), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(bossCount(), 1u);
    EXPECT_EQ(npcs().getPendingCount(), 0u);
    // Brings the clock to 11.1 seconds. A timer that repeated every 5 seconds would have fired
    // again at 10.
    stepSeconds(6.0f);
    EXPECT_EQ(bossCount(), 1u) << "a delayed spawn fires once";
}

// Delays of 1 and 2 seconds are read at 1.1 and 2.1. Had the first spawn cleared the whole list,
// the pending count would be 0 instead of 1 and the special monster would never arrive.
TEST_F(DelayedSpawn, EachDelayedSpawnRemovesItsOwnRecord)
{
    npcs().createObstacle(5000, engine::Point(300, 0), 1.0f);
    npcs().createSpecialmon(7000, engine::Point(500, 400), 2.0f);
    EXPECT_EQ(npcs().getPendingCount(), 2u);
    EXPECT_TRUE(npcs().getObjects().empty());
    stepSeconds(1.1f);
    EXPECT_EQ(npcs().getObjects().size(), 1u);
    EXPECT_EQ(entitiesIn(FAMILY_OBSTACLE, FAMILY_OBSTACLE), 1);
    EXPECT_EQ(npcs().getPendingCount(), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(npcs().getObjects().size(), 2u);
    EXPECT_EQ(entitiesIn(FAMILY_SPECIALMON, FAMILY_SPECIALMON), 1);
    EXPECT_EQ(npcs().getPendingCount(), 0u);
}

TEST_F(DelayedSpawn, NothingPendingFiresAfterBattleEnd)
{
    npcs().createMonster(6000, engine::Point(), 5.0f);
    npcs().createObstacle(5011, engine::Point(300, 0), 1.0f);
    npcs().createSpecialmon(7002, engine::Point(500, 400), 2.0f);
    projectiles().lunch(3001, engine::Point(400, 600), engine::Point(0, 0), 0.7f, 0, 0);
    // Shorter than the smallest delay, 0.7 seconds, so all four records are still pending when the
    // battle ends.
    stepSeconds(0.3f);
    endBattle();
    EXPECT_EQ(npcs().getPendingCount(), 0u);
    EXPECT_EQ(projectiles().getPendingCount(), 0u);
    // Passes the longest of the old delays, 5 seconds, so anything that survived the end would
    // have fired by now.
    stepSeconds(6.0f);
    // Next battle: the managers are the same nodes, still in the scene.
    npcs().createObstacle(5000, engine::Point(300, 0), 0.5f);
    stepSeconds(6.0f);
    EXPECT_EQ(npcs().getObjects().size(), 1u) << "only the new battle's trap arrived";
    EXPECT_EQ(entitiesIn(0, 10), 1);
    // The dropped 7002 would have filled this slot on arrival, and the dropped launch would have
    // played its sound, so both traces are checked besides the registries.
    EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
    EXPECT_EQ(projectiles().getObjects().size(), 0u);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 0);
}

TEST_F(DelayedSpawn, DelayedLaunchPlaysItsSoundOnlyWhenItFires)
{
    projectiles().lunch(3001, engine::Point(400, 600), engine::Point(0, 0), 0.7f, 0, 0);
    // The launch is due at 0.7 seconds; the checks stand at 0.6 and 0.8.
    stepSeconds(0.6f);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 0);
    EXPECT_EQ(projectiles().getObjects().size(), 0u);
    stepSeconds(0.2f);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 1);
    ASSERT_EQ(projectiles().getObjects().size(), 1u);
    EXPECT_EQ(projectiles().getObjects().begin()->second->getType(), 3001u);
    EXPECT_EQ(projectiles().getPendingCount(), 0u);
}

// The launches come due in another order than they were queued, so each record has to be found and
// removed on its own. After 0.45 seconds the delays 0.1, 0.2, 0.3 and 0.4 have fired and four are
// left; after 0.95 seconds all eight have.
TEST_F(DelayedSpawn, ShuffledLaunchDelaysAllArrive)
{
    const float delays[] = {0.8f, 0.1f, 0.5f, 0.3f, 0.7f, 0.2f, 0.6f, 0.4f};
    for (float d : delays)
        projectiles().lunch(3001, engine::Point(400, 2000), engine::Point(0, 0), d, 0, 0);
    EXPECT_EQ(projectiles().getPendingCount(), 8u);
    stepSeconds(0.45f);
    EXPECT_EQ(projectiles().getPendingCount(), 4u);
    stepSeconds(0.5f);
    EXPECT_EQ(projectiles().getPendingCount(), 0u);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 8);
}

// With no parent node the managers get no time through the scene tree, yet their delays must still
// run out and fire once.
TEST_F(DelayedSpawn, ManagersHungNowhereStillKeepTheirTime)
{
    projectiles().setParentNode(nullptr);
    npcs().setParentNode(nullptr);
    projectiles().lunch(3001, engine::Point(400, 2000), engine::Point(0, 0), 0.5f, 0, 0);
    npcs().createObstacle(5000, engine::Point(300, 0), 0.5f);
    stepSeconds(0.6f);
    EXPECT_EQ(projectiles().getPendingCount(), 0u);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 1);
    EXPECT_EQ(npcs().getPendingCount(), 0u);
    EXPECT_EQ(npcs().getObjects().size(), 1u);
}

// 2999 and 3013 lie just outside the launchable range. The sound is played before the kind is
// looked up, so it is heard twice although no projectile appears.
TEST_F(DelayedSpawn, UnknownKindLaunchesNothingAfterItsSound)
{
    projectiles().lunch(2999, engine::Point(), engine::Point(), 0, 0, 0);
    projectiles().lunch(3013, engine::Point(), engine::Point(), 0, 0, 0);
    EXPECT_EQ(soundCount("snd/s_25.wav"), 2);
    EXPECT_EQ(projectiles().getObjects().size(), 0u);
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

TEST_F(DelayedSpawn, ProjectileLayerIsPutBackUnderTheFieldNode)
{
    engine::Layer* layer = projectiles().getProjectileLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), field);
    EXPECT_EQ(layer->getZOrder(), ProjectileSpawnManager::Z_PROJECTILE_LAYER);
    // The next battle's field node is emptied first.
    field->removeAllChildrenWithCleanup(false);
    // The removal only detaches the layer. The pointer is used again below, so something other
    // than the field node has to keep the layer alive.
    EXPECT_EQ(layer->getParent(), nullptr);
    // The getter does more than read: it hangs the same layer back under the field node, which is
    // why the missing parent is checked before this call.
    EXPECT_EQ(projectiles().getProjectileLayer(), layer);
    EXPECT_EQ(layer->getParent(), field);
}

} // namespace
