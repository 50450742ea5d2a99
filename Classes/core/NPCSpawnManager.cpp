/*
 * Puts monsters, obstacles and special monsters on the field, at once or after a delay, and keeps
 * them by entity id. An immediate spawn allocates the object, has the factory create its body and
 * ends in registerOrRelease, which files it or disposes of it. A delayed one is parked as a record
 * in pendingSpawns while an action waits, then takes the same path through spawnNow. Objects that
 * die report back through the killed methods, and clearObjects cancels the waiting spawns before
 * removing what is left.
 */
#include "core/NPCSpawnManager.h"

#include "core/GameVorlakSystem.h"
#include "core/MonsterAiDataManager.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakObjectFactory.h"

#include "Framework/Random.h"
#include "battle/FieldLayerMonster.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/obstacle/VorlakObstacle.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/actions/CallFuncND.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace {

engine::Node* monsterLayer()
{
    return GameVorlakSystem::fieldMonster ? GameVorlakSystem::fieldMonster->getLayer() : nullptr;
}

VorlakObjectFactory* factory()
{
    return GameVorlakSystem::entityFactory;
}

} // namespace

NPCSpawnParam* NPCSpawnParam::create()
{
    auto* p = new NPCSpawnParam();
    p->autorelease();
    return p;
}

NPCSpawnManager::NPCSpawnManager() = default;

NPCSpawnManager::~NPCSpawnManager()
{
    clearObjects();
}

void NPCSpawnManager::createMonster(int type, const engine::Point& point, float delay)
{
    // A zero or negative delay spawns within this call, so the monster is registered before it
    // returns.
    if (delay > 0)
        delaySpawn(NPCSpawnParam::MONSTER, type, point, delay);
    else
        addMonster(type, point);
}

void NPCSpawnManager::delaySpawn(NPCSpawnParam::KIND kind, int type, const engine::Point& point, float delay)
{
    NPCSpawnParam* record = NPCSpawnParam::create();
    // This reference belongs to pendingSpawns. The one from create is autoreleased, and the action
    // carries the record only as a raw pointer, so without it the record would be gone before the
    // delay ends.
    record->retain();
    record->kind = kind;
    record->type = type;
    record->point = point;
    pendingSpawns.push_back(record);
    hangForDelays("NPCSpawnManager");
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncND::create(this, callfuncND_selector(NPCSpawnManager::createMonsterDelayed), record)));
}

VorlakFieldObject* NPCSpawnManager::spawnNow(NPCSpawnParam::KIND kind, int type, const engine::Point& point)
{
    switch (kind) {
    case NPCSpawnParam::OBSTACLE: return addObstacle(type, point);
    case NPCSpawnParam::SPECIALMON: return addSpecialmon(type, point);
    case NPCSpawnParam::MONSTER: break;
    }
    // Monsters share this return with any kind the switch does not name.
    return addMonster(type, point);
}

void NPCSpawnManager::createMonsterDelayed(engine::Node*, void* data)
{
    // The pointer is looked up in the list before it is followed, because its record may already
    // have been released.
    auto it = std::find(pendingSpawns.begin(), pendingSpawns.end(), static_cast<NPCSpawnParam*>(data));
    if (it == pendingSpawns.end())
        return;  // released by clearObjects; the battle it belonged to is over
    NPCSpawnParam* record = *it;
    pendingSpawns.erase(it);
    spawnNow(record->kind, record->type, record->point);
    // Released last: spawnNow receives the record's point by reference, so the record has to live
    // until the spawn is done.
    record->release();
}

VorlakFieldObject* NPCSpawnManager::registerOrRelease(VorlakFieldObject* object, bool created)
{
    if (!created) {
        // No body: the object never reached the field; drop the allocator's reference.
        if (object->getEntity()) {
            // An object that already has an entity is taken down through it; only one without an
            // entity needs the reference dropped by hand.
            object->removeEntity();
        } else {
            object->remove();
            object->release();
        }
        return nullptr;
    }
    // No retain here: the map takes over the reference that came from the allocator.
    npcs[object->getEntityID()] = object;
    return object;
}

VorlakFieldObject* NPCSpawnManager::addMonster(int type, const engine::Point& point)
{
    // Cheap after the first spawn, since loadData returns at once when the table is filled; it
    // makes the AI rows available before the monster is allocated.
    MonsterAiDataManager::loadData();
    VorlakMonster* monster = VorlakGameDataMonster::allocMonster(type);
    if (!monster)
        return nullptr;
    // Without a factory the second argument is false, so the monster just allocated is released
    // instead of leaking. Obstacles and special monsters are handled the same way.
    return registerOrRelease(monster, factory() && factory()->createMonster(monsterLayer(), monster, point));
}

void NPCSpawnManager::createObstacle(int type, const engine::Point& point, float delay)
{
    if (delay > 0)
        delaySpawn(NPCSpawnParam::OBSTACLE, type, point, delay);
    else
        addObstacle(type, point);
}

VorlakFieldObject* NPCSpawnManager::addObstacle(int type, const engine::Point& point)
{
    VorlakObstacle* obstacle = VorlakGameDataMonster::allocObstacle(type);
    if (!obstacle)
        return nullptr;
    return registerOrRelease(obstacle, factory() && factory()->createObstacle(monsterLayer(), obstacle, point));
}

void NPCSpawnManager::createSpecialmon(int type, const engine::Point& point, float delay)
{
    if (delay > 0)
        delaySpawn(NPCSpawnParam::SPECIALMON, type, point, delay);
    else
        addSpecialmon(type, point);
}

VorlakFieldObject* NPCSpawnManager::addSpecialmon(int type, const engine::Point& point)
{
    VorlakSpecialmon* special = VorlakGameDataMonster::allocSpecialmon(type);
    if (!special)
        return nullptr;
    return registerOrRelease(special, factory() && factory()->createSpecialmon(monsterLayer(), special, point));
}

// The three kinds share one map, so the id alone is enough. Erasing an id that is no longer there
// does nothing, which is what happens while clearObjects removes its swapped-out objects.
void NPCSpawnManager::killedMonster(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::killedObstacle(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::killedSpecialmon(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::forget(unsigned entityId) { npcs.erase(entityId); }

void NPCSpawnManager::clearObjects()
{
    // Stopped first, so no spawn whose record is released below can still fire.
    stopAllActions();
    for (NPCSpawnParam* p : pendingSpawns)
        p->release();
    pendingSpawns.clear();
    // Taken out first: each removal reports itself back through killed*.
    std::map<unsigned, VorlakFieldObject*> held;
    held.swap(npcs);
    for (auto& [id, object] : held) {
        if (object)
            object->removeEntity();
    }
}



VorlakFieldObject* NPCSpawnManager::getRandomMonster()
{
    std::vector<VorlakFieldObject*> monsters;
    for (auto& [id, object] : npcs) {
        Entity* e = object ? object->getEntity() : nullptr;
        if (!e || !object->isOnField())
            continue;
        // The map also holds obstacles and special monsters, so candidates are picked by family.
        // The range includes both ends and relies on the order of the family constants.
        if (e->family >= FAMILY_MONSTER_FLY && e->family <= FAMILY_ENEMY)
            monsters.push_back(object);
    }
    if (monsters.empty())
        return nullptr;
    int count = static_cast<int>(monsters.size());
    // The cap keeps the index inside the list should the generator return count itself: with 3
    // candidates, a 3 becomes 2.
    int index = std::min(Random::randGlobal(count), count - 1);
    return monsters[static_cast<size_t>(index)];
}

bool NPCSpawnManager::isTrObject(int type)
{
    // Both ends of each range count. The last range spans the types of isChu and isSpike together,
    // so 5012 is true here and in isSpike.
    return (type >= 1030 && type <= 1039) || (type >= 1060 && type <= 1069) || (type >= 5000 && type <= 5019);
}

bool NPCSpawnManager::isFlyingMob(int type)
{
    // The first three ranges fit around those of isTrObject without overlapping: 1029 and 1040 are
    // true here, while 1030 to 1039 belong to the other test.
    return (type >= 1010 && type <= 1029) || (type >= 1040 && type <= 1059) || (type >= 1070 && type <= 1079) ||
           (type >= 6010 && type <= 6049);
}

// Takes the upper half of 5000 to 5019 and isChu the lower, so no type satisfies both: 5009 is
// isChu, 5010 is isSpike.
bool NPCSpawnManager::isSpike(int type) { return type >= 5010 && type <= 5019; }
bool NPCSpawnManager::isChu(int type) { return type >= 5000 && type <= 5009; }
