/*
 * Sets up a battle from the real services with a recording manager in place of the usual one, and
 * takes it down again. SetUp makes the services and swaps the manager, and startBattle runs the
 * ready phase and resumes the game. TearDown removes the field objects before it releases the
 * services, then checks that no fake is left alive.
 */
#include "BattleCoreFixture.h"

#include "core/CharacterData.h"

#include "Framework/Random.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace battlecore {

void BattleCoreFixture::SetUp()
{
    EngineFixture::SetUp();
    runEmptyScene();
    // Sounds are recorded, not played: a battle asks for more at once than a test machine mixes.
    engine::AudioEngine::getInstance()->useRecordingBackend();
    field = engine::Director::getInstance()->getRunningScene();
    Random::seedGlobal = 20261231;
    CharacterData::sharedCharacterData()->currentStage = 0;

    GameVorlakSystem::Init();
    battle = RecordingBattleManager::create();
    // create() returns an autoreleased manager, so this reference replaces the one held on the
    // manager released below.
    battle->retain();
    battle->field = field;
    GameVorlakSystem::battleManager->release();
    GameVorlakSystem::battleManager = battle;
    director = GameVorlakSystem::director;
    components = GameVorlakSystem::componentSystem;
    components->setClearEffect([this](int effect, const engine::Point& at) { clearEffects.emplace_back(effect, at); });
    field->addChild(director);
}

void BattleCoreFixture::TearDown()
{
    endBattle();
    GameVorlakSystem::Release();
    EXPECT_EQ(FakeFieldObject::live, 0) << "a field object outlived the battle services";
    EngineFixture::TearDown();
}

void BattleCoreFixture::startBattle(int stage)
{
    CharacterData::sharedCharacterData()->currentStage = stage;
    if (!hero) {
        hero = FakeFieldObject::spawn(0, field);
        // The hero's collision pass is where marked objects die.
        hero->onUpdate = [this](FakeFieldObject&) { components->deleteFieldObjectsWaiting(); };
    }
    director->sceneStart();
    director->readyGame(true);
    stepFrames(2);
    director->readyGame(false);
    director->resumeGame();
}

void BattleCoreFixture::endBattle()
{
    if (!battle)
        return;
    battle->exit();
    // What the spawners' own battle end does for the objects they hold.
    std::vector<FakeFieldObject*> held;
    // Removing a fake runs its onRemove, which erases it from battle->spawned. Looping over a
    // swapped-out list keeps that from breaking the iteration.
    held.swap(battle->spawned);
    for (FakeFieldObject* o : held)
        o->removeEntity();
    battle->delayed.clear();
    if (hero) {
        hero->removeEntity();
        hero = nullptr;
    }
}

void BattleCoreFixture::killMonsters(int n, int type)
{
    // Kills go in one by one, so a single call can cross phases: 6 + 8 kills finish the first two
    // phases of stage 0.
    for (int i = 0; i < n; ++i)
        battle->addKillCount(1, type);
}

int BattleCoreFixture::fieldEntityCount() const
{
    int n = 0;
    for (int f = FAMILY_PLAYER_PROJECTILE; f < FAMILY_MAX; ++f)
        n += GameVorlakSystem::entityManager->getEntitiesCnt(static_cast<FAMILY_ID>(f));
    return n;
}

} // namespace battlecore
