/*
 * Runs monsters inside the real battle services instead of the fake world, to check that spawning,
 * shooting, dropping and removal are connected. Two tests start a full battle with a hero; the
 * third puts together only the field node and the services and steps them by hand. The spawners'
 * maps are held by reference, so they show objects appearing and leaving as frames run.
 */
#include "BattleFieldFixture.h"

#include "Framework/Random.h"
#include "battle/FieldLayerMonster.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/ComponentSystem.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/projectile/VorlakProjectile.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

/// Every monster and boss in a whole battle on the null backend, through the game's own services.
class MonsterInBattleTest : public BattleFieldFixture {
protected:
    // Runs 1 + 480 + 30 = 511 frames, about 8.5 s, before looking for the hero. The result is
    // false if the hero or its skeleton is missing or the director is not in state 2, so callers
    // must assert it before using hero.
    bool startBattle()
    {
        runField();
        stepFrames(1 + 8 * 60 + 30);
        hero = field->peekPlayer();
        return hero && hero->loadedSkeletonNode() && GameVorlakSystem::director->getState() == 2;
    }
    // Finds the new monster by comparing the map with the ids noted before the call. The result is
    // null if nothing was added or the new object is not a monster.
    VorlakMonster* spawnOnField(int type)
    {
        const std::map<unsigned, VorlakFieldObject*>& npcs = GameVorlakSystem::npcSpawnManager->getObjects();
        std::set<unsigned> before;
        for (const auto& [id, object] : npcs)
            before.insert(id);
        GameVorlakSystem::npcSpawnManager->addMonster(type, engine::Point());
        for (const auto& [id, object] : npcs) {
            if (!before.count(id))
                return dynamic_cast<VorlakMonster*>(object);
        }
        return nullptr;
    }
    /// Kinds of enemy projectiles on the field now.
    void collectEnemyShots(std::set<unsigned>& kinds)
    {
        std::vector<Entity*> shots;
        // Shots can vanish between checks, so this is called after each frame and adds to the set
        // without clearing it.
        GameVorlakSystem::entityManager->getEntities(FAMILY_ENEMY_PROJECTILE, shots);
        for (Entity* e : shots)
            kinds.insert(e->owner->getType());
    }
};

TEST_F(MonsterInBattleTest, EveryKindActsShootsAndStaysOnItsSkeleton)
{
    ASSERT_TRUE(startBattle()) << "the battle runs with a hero";
    hero->addStatus(PLAYER_STATUS::PLAYER_TUTORIAL, 0);
    Random::seedGlobal = 20261231;
    const int kinds[] = {1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 6000, 6010, 6020, 6030, 6040};
    std::vector<VorlakMonster*> monsters;
    for (int type : kinds) {
        SCOPED_TRACE(type);
        VorlakMonster* m = spawnOnField(type);
        ASSERT_NE(nullptr, m);
        ASSERT_TRUE(m->loadedSkeletonNode());
        // The same battle every run, out of the hero's reach.
        m->getMonsterAi().getProbability().getRandom().setSeed(type);
        // Both current and maximum HP are raised, so that hits taken during the 30 s do not kill
        // the monster.
        m->setStat(1, 1000000);
        m->setStat(3, 1000000);
        monsters.push_back(m);
    }
    std::set<unsigned> shots;
    for (int f = 0; f < 60 * 30; ++f) {
        stepFrames(1);
        collectEnemyShots(shots);
    }
    for (unsigned kind : {3000u, 3002u, 3005u, 3006u})
        EXPECT_TRUE(shots.count(kind)) << kind;
    // The cannon boss picks 3003 or 3004 by the height of its spot, and the dragon chooses between
    // breath and rain. Either kind is enough, since 30 s need not show both.
    EXPECT_TRUE(shots.count(3003) || shots.count(3004));
    EXPECT_TRUE(shots.count(3007) || shots.count(3008));
    for (VorlakMonster* m : monsters) {
        SCOPED_TRACE(m->getType());
        EXPECT_TRUE(m->getAlive());
        EXPECT_NE(nullptr, m->getBodyNode()->getParent());
    }
}

TEST_F(MonsterInBattleTest, AKillDropsThroughTheItemSpawnerAndTheRemovalReachesTheSpawner)
{
    ASSERT_TRUE(startBattle()) << "the battle runs with a hero";
    VorlakMonster* slime = spawnOnField(1000);
    ASSERT_NE(nullptr, slime);
    // Kept for the checks after the removal, when the pointer may no longer be used.
    const unsigned id = slime->getEntityID();
    hero->setStat(6, 101);
    // One hit does at least 10 damage, so 5 HP makes it a kill, and the coin chance of 101 makes a
    // drop certain.
    slime->setStat(1, 5);
    const size_t items = GameVorlakSystem::itemSpawnManager->getObjects().size();
    bool light = false, meteor = false;
    ASSERT_TRUE(slime->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
    EXPECT_GT(GameVorlakSystem::itemSpawnManager->getObjects().size(), items);
    slime->SetWaitDelete();
    // The mark alone removes nothing; the battle's own frames have to carry out the deletion.
    stepFrames(2);
    EXPECT_EQ(0u, GameVorlakSystem::npcSpawnManager->getObjects().count(id));
    EXPECT_EQ(nullptr, GameVorlakSystem::entityManager->getEntity(id));
}

TEST_F(MonsterInBattleTest, ShotsGoThroughTheLauncherOnTheirEffectSheetAndLeaveItsRegistry)
{
    // The battle's services and field node without the field layer: no hero, the frames stepped by hand.
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::LayerColor* node = GameVorlakSystem::getFieldNode();
    scene->addChild(node);
    node->addChild(GameVorlakSystem::fieldMonster->getLayer(), 2);
    // The sheets must be in the scene before anything fires, as the shots are checked to hang
    // under them.
    for (engine::SpriteBatchNode* sheet : GameVorlakSystem::batchNodeEffect->getBatchNode())
        node->addChild(sheet, 5);
    GameVorlakSystem::npcSpawnManager->setParentNode(scene);
    GameVorlakSystem::projectileSpawnManager->setParentNode(scene);
    stepFrames(1);

    VorlakMonster* plant = spawnOnField(1030);
    VorlakMonster* cannon = spawnOnField(6010);
    ASSERT_NE(nullptr, plant);
    ASSERT_NE(nullptr, cannon);
    const std::map<unsigned, VorlakProjectile*>& shots = GameVorlakSystem::projectileSpawnManager->getObjects();
    std::set<unsigned> seen;
    std::set<unsigned> kinds;
    bool onSheet = true;
    for (int f = 0; f < 60 * 12; ++f) {
        // No field layer runs here, so the loop does its work: first the marked objects are
        // deleted, then the components are updated, then the engine is stepped.
        GameVorlakSystem::componentSystem->deleteFieldObjectsWaiting();
        GameVorlakSystem::componentSystem->update(1.0f / 60.0f);
        stepFrames(1);
        for (const auto& [id, shot] : shots) {
            seen.insert(id);
            kinds.insert(shot->getType());
            // Combined with &=, so one shot off its sheet in a single frame fails the test even if
            // it is attached later.
            onSheet &= shot->getBatchNode() != nullptr && shot->getBodyNode()->getParent() == shot->getBatchNode();
        }
    }
    EXPECT_TRUE(kinds.count(3000));
    EXPECT_TRUE(kinds.count(3003) || kinds.count(3004));
    EXPECT_TRUE(onSheet) << "every shot hangs under its effect sheet";
    // Seeds and balls end at their destinations; the removal erased them from the launcher.
    int gone = 0;
    // A shot counts as gone only when both the launcher and the entity manager have dropped its
    // id; leaving just one of them is not enough.
    for (unsigned id : seen)
        gone += shots.count(id) == 0 && GameVorlakSystem::entityManager->getEntity(id) == nullptr;
    EXPECT_GE(gone, 2);
    // A monster's removal reaches the monster spawner.
    const unsigned plantId = plant->getEntityID();
    // Marking and deleting are called directly, so the removal is complete without another frame.
    plant->SetWaitDelete();
    GameVorlakSystem::componentSystem->deleteFieldObjectsWaiting();
    EXPECT_EQ(0u, GameVorlakSystem::npcSpawnManager->getObjects().count(plantId));
}

} // namespace
