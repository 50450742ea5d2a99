/*
 * Fills the static slots of GameVorlakSystem before a test and empties them afterwards, so code
 * that reaches those slots finds live services. Setup goes from the entity manager and factory
 * through the spawners to the field node, and teardown first clears the spawners, then takes the
 * nodes apart, and deletes the manager last of the services. Between the two, small helpers end a
 * battle, count entities and recorded sounds, and turn seconds into frames. LiveObjectWatch stands
 * apart and uses reference counts to tell whether an object is still held.
 */
#include "SpawnFixture.h"

#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectFactory.h"
#include "core/VorlakObjectManager.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/FieldLayerMonster.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "objects/VorlakFieldObject.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"

#include <algorithm>

namespace {

// Adds the reference that keeps a created object alive for the whole test. It must be paired with
// drop() or a plain release(), and the object must not be null.
template <class T>
T* own(T* object)
{
    object->retain();
    return object;
}

// Detaches before releasing, because a parent holds a reference of its own. The pointer is taken
// by reference so that the slot itself becomes null, which makes a second drop a no-op.
template <class T>
void drop(T*& object)
{
    if (object) {
        object->removeFromParentAndCleanup(true);
        object->release();
        object = nullptr;
    }
}

} // namespace

void SpawnFixture::SetUp()
{
    EngineFixture::SetUp();
    runEmptyScene();
    scene = engine::Director::getInstance()->getRunningScene();
    audio = engine::AudioEngine::getInstance()->useRecordingBackend();
    Random::seedGlobal = 20261231;
    DeviceConfig::isHd = 1;
    DeviceConfig::offset = 0;
    DeviceConfig::winSize = engine::Size(1136, 640);
    DeviceConfig::rightEdge = 1136;

    GameVorlakSystem::entityManager = new VorlakObjectManager();
    // The factory is given the manager's pointer, so the manager has to exist first. Teardown
    // deletes the two in the opposite order.
    GameVorlakSystem::entityFactory = new VorlakObjectFactory(GameVorlakSystem::entityManager);
    GameVorlakSystem::playerSpawnManager = own(PlayerSpawnManager::create());
    GameVorlakSystem::npcSpawnManager = own(NPCSpawnManager::create());
    GameVorlakSystem::itemSpawnManager = own(ItemSpawnManager::create());
    GameVorlakSystem::projectileSpawnManager = own(ProjectileSpawnManager::create());
    GameVorlakSystem::batchNodeItem = new VorlakBatchNodeItem();
    GameVorlakSystem::fieldMonster = new FieldLayerMonster();
    GameVorlakSystem::battleManager = own(GameVorlakBattleManager::create());
    GameVorlakSystem::batchNodeEffect = own(VorlakBatchNodeEffet::create());

    field = own(engine::LayerColor::create(engine::Color4B(0, 0, 0, 0)));
    // A borrowed copy of the field pointer with no reference of its own, so dropping the field
    // does not clear it.
    GameVorlakSystem::nodeField = field;
    scene->addChild(field);
    field->addChild(GameVorlakSystem::fieldMonster->getLayer(), 2);
    for (engine::SpriteBatchNode* sheet : GameVorlakSystem::batchNodeEffect->getBatchNode())
        field->addChild(sheet, 5);
    GameVorlakSystem::npcSpawnManager->setParentNode(scene);
    GameVorlakSystem::projectileSpawnManager->setParentNode(scene);
    // One frame settles the new nodes, and the sounds recorded up to here are then discarded so
    // that a test counts from zero.
    stepFrames(1);
    clearSounds();
}

void SpawnFixture::TearDown()
{
    // The spawners let go while the services are still in place, and the frame that follows lets
    // pending releases finish before anything is deleted.
    endBattle();
    stepFrames(1);
    GameVorlakSystem::batchNodeEffect->clearBatchNode();
    drop(GameVorlakSystem::batchNodeEffect);
    GameVorlakSystem::battleManager->release();
    GameVorlakSystem::battleManager = nullptr;
    drop(GameVorlakSystem::npcSpawnManager);
    drop(GameVorlakSystem::projectileSpawnManager);
    drop(GameVorlakSystem::itemSpawnManager);
    drop(GameVorlakSystem::playerSpawnManager);
    if (GameVorlakSystem::batchNodeItem)
        GameVorlakSystem::batchNodeItem->clearBatchNode();
    delete GameVorlakSystem::batchNodeItem;
    GameVorlakSystem::batchNodeItem = nullptr;
    // The layer leaves the field while the object that supplied it still exists.
    GameVorlakSystem::fieldMonster->getLayer()->removeFromParentAndCleanup(true);
    delete GameVorlakSystem::fieldMonster;
    GameVorlakSystem::fieldMonster = nullptr;
    drop(field);
    GameVorlakSystem::nodeField = nullptr;
    delete GameVorlakSystem::entityFactory;
    GameVorlakSystem::entityFactory = nullptr;
    delete GameVorlakSystem::entityManager;
    GameVorlakSystem::entityManager = nullptr;
    // Setup never fills these two slots. They are nulled without a release so that the next test
    // cannot see pointers from this one.
    GameVorlakSystem::feverMon = nullptr;
    GameVorlakSystem::marketMon = nullptr;
    EngineFixture::TearDown();
}

// The null checks let it run with part of the services gone. Teardown calls it again after a test
// that has already ended its battle.
void SpawnFixture::endBattle()
{
    if (GameVorlakSystem::npcSpawnManager)
        GameVorlakSystem::npcSpawnManager->clearObjects();
    if (GameVorlakSystem::projectileSpawnManager)
        GameVorlakSystem::projectileSpawnManager->clearObjects();
    if (GameVorlakSystem::itemSpawnManager)
        GameVorlakSystem::itemSpawnManager->clearObjects();
    if (GameVorlakSystem::playerSpawnManager)
        GameVorlakSystem::playerSpawnManager->clearObjects();
}

void SpawnFixture::exitBattle()
{
    GameVorlakSystem::battleManager->exit();
    GameVorlakSystem::playerSpawnManager->clearObjects();
}

// Both ends are included, so 2 and 4 add up families 2, 3 and 4. A first above last gives 0.
int SpawnFixture::entitiesIn(int first, int last) const
{
    int n = 0;
    for (int f = first; f <= last; ++f)
        n += GameVorlakSystem::entityManager->getEntitiesCnt(static_cast<FAMILY_ID>(f));
    return n;
}

int SpawnFixture::soundCount(const std::string& file) const
{
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
    std::string base = file.substr(file.find_last_of('/') + 1);
    return static_cast<int>(std::count_if(audio->calls().begin(), audio->calls().end(), [&](const std::string& c) {
        // A prefix test on the recorded call. The space after the name stops a longer name with
        // the same beginning from matching.
        return c.rfind("playEffect " + base + " ", 0) == 0;
    }));
}

void SpawnFixture::clearSounds()
{
    audio->clearCalls();
}

void SpawnFixture::stepSeconds(float seconds)
{
    // Sixty frames make a second, and the added half rounds to the nearest frame: 0.33 s gives
    // 19.8, then 20.3, then 20.
    stepFrames(static_cast<int>(seconds * 60.0f + 0.5f));
}

LiveObjectWatch::~LiveObjectWatch()
{
    for (VorlakFieldObject* o : watched)
        o->release();
}

// Null is ignored. Watch an object once only, since a second reference from here would make
// stillHeld count it even with no other holder.
void LiveObjectWatch::watch(VorlakFieldObject* object)
{
    if (!object)
        return;
    object->retain();
    watched.push_back(object);
}

int LiveObjectWatch::stillHeld() const
{
    return static_cast<int>(std::count_if(watched.begin(), watched.end(),
                                          [](VorlakFieldObject* o) { return o->getReferenceCount() > 1; }));
}
