#include "EngineFixture.h"

#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "battle/FieldLayerMonster.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "objects/VorlakFieldObject.h"

#include "Framework/Random.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// The battle services as Init builds them, with the real spawners and field objects; no field layer.
class BattleWithSpawnersTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runEmptyScene();
        engine::AudioEngine::getInstance()->useRecordingBackend();
        GameVorlakSystem::Init();
        scene = engine::Director::getInstance()->getRunningScene();
        scene->addChild(GameVorlakSystem::fieldMonster->getLayer());
        scene->addChild(GameVorlakSystem::npcSpawnManager);
        scene->addChild(GameVorlakSystem::director);
    }
    void TearDown() override
    {
        GameVorlakSystem::Release();
        EngineFixture::TearDown();
    }

    void startBattle()
    {
        // As each battle's field layer builds its world: the field node comes back empty, with
        // every sheet cleared, and the effect sheets are hung under it again.
        engine::LayerColor* fieldNode = GameVorlakSystem::getFieldNode();
        scene->addChild(fieldNode);
        for (engine::SpriteBatchNode* sheet : GameVorlakSystem::batchNodeEffect->getBatchNode())
            fieldNode->addChild(sheet);
        CharacterData::sharedCharacterData()->currentStage = 0;
        GameVorlakSystem::director->sceneStart();
        GameVorlakSystem::director->resumeGame();
    }
    /// The hero's part: every monster on the field is killed and the dead are taken away.
    int killEverything()
    {
        std::vector<VorlakFieldObject*> monsters;
        for (const auto& entry : GameVorlakSystem::npcSpawnManager->getObjects()) {
            const FAMILY_ID family = entry.second->getEntity()->family;
            if (family == FAMILY_MONSTER_FLY || family == FAMILY_MONSTER_GROUND)
                monsters.push_back(entry.second);
        }
        for (VorlakFieldObject* m : monsters) {
            GameVorlakSystem::battleManager->addKillCount(1, static_cast<int>(m->getType()));
            m->SetWaitDelete();
        }
        GameVorlakSystem::componentSystem->deleteFieldObjectsWaiting();
        return static_cast<int>(monsters.size());
    }
    int fieldEntities() const
    {
        int n = 0;
        for (int f = FAMILY_PLAYER_PROJECTILE; f < FAMILY_MAX; ++f)
            n += GameVorlakSystem::entityManager->getEntitiesCnt(static_cast<FAMILY_ID>(f));
        return n;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(BattleWithSpawnersTest, TwoBattlesInARowLeaveNoRegistryEntriesAndNoLiveObjects)
{
    std::vector<long> liveAfter;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // The same battle each time, so the caches the first one fills serve the others.
        Random::seedGlobal = 31337;
        startBattle();
        int kills = 0;
        for (int second = 0; second < 40; ++second) {
            stepFrames(60);
            kills += killEverything();
        }
        EXPECT_GT(kills, 0) << "monsters came and were killed";
        EXPECT_EQ(GameVorlakSystem::battleManager->getKilledTotal(), kills);
        GameVorlakSystem::battleManager->spawnMonster(6000);  // a boss still on its way
        EXPECT_EQ(GameVorlakSystem::npcSpawnManager->getPendingCount(), 1u);

        GameVorlakSystem::battleManager->exit();
        EXPECT_EQ(fieldEntities(), 0);
        EXPECT_TRUE(GameVorlakSystem::npcSpawnManager->getObjects().empty());
        EXPECT_TRUE(GameVorlakSystem::itemSpawnManager->getObjects().empty());
        EXPECT_EQ(GameVorlakSystem::npcSpawnManager->getPendingCount(), 0u);
        stepFrames(60 * 6);
        EXPECT_EQ(fieldEntities(), 0) << "the boss that was on its way never comes";
        liveAfter.push_back(engine::Ref::liveCount());
    }
    // The first battle warms the caches and the sheets; the later ones leave exactly what they found.
    EXPECT_EQ(liveAfter[2], liveAfter[1]);
    EXPECT_EQ(liveAfter[3], liveAfter[1]);
}

} // namespace
