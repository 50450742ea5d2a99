/*
 * Owns every entity it creates and indexes it twice, by id and by family. The owned set decides
 * lifetime, while the two indexes only answer lookups, so an entity can leave them and still be
 * freed later. Constructing a manager also makes it the one that Entity refers to.
 */
#include "core/VorlakObjectManager.h"

#include "engine/base/Macros.h"

#include <cstdint>

VorlakObjectManager::VorlakObjectManager()
{
    Entity::objectManager = this;
}

VorlakObjectManager::~VorlakObjectManager()
{
    // Walks the owned set and not the id map, which can lack records.
    for (Entity* e : owned)
        delete e;
    // A newer manager may have taken the pointer, and it must stay in place then.
    if (Entity::objectManager == this)
        Entity::objectManager = nullptr;
}

unsigned VorlakObjectManager::generateNewEid()
{
    if (nextId == UINT32_MAX)
        return 0;
    return nextId++;
}

Entity* VorlakObjectManager::createEntity()
{
    Entity* e = new Entity();
    e->id = generateNewEid();
    // After exhaustion every id is 0: the map keeps the first, the record is still ours to free.
    ids.emplace(e->id, e);
    owned.insert(e);
    return e;
}

void VorlakObjectManager::addComponent(FAMILY_ID family, Entity* entity)
{
    if (!entity)
        return;
    families.emplace(family, entity);
}

void VorlakObjectManager::getEntities(FAMILY_ID family, std::vector<Entity*>& out) const
{
    auto range = families.equal_range(family);
    for (auto it = range.first; it != range.second; ++it)
        out.push_back(it->second);
}

int VorlakObjectManager::getEntitiesCnt(FAMILY_ID family) const
{
    return static_cast<int>(families.count(family));
}

Entity* VorlakObjectManager::getEntity(unsigned id) const
{
    auto it = ids.find(id);
    return it == ids.end() ? nullptr : it->second;
}

void VorlakObjectManager::removeEntity(unsigned id)
{
    // The multimap is ordered by family, so finding an id takes a full scan, and one entity may be
    // filed under several families.
    for (auto it = families.begin(); it != families.end();) {
        if (it->second->id == id)
            it = families.erase(it);
        else
            ++it;
    }
    ids.erase(id);
}

void VorlakObjectManager::deleteEntity(Entity* entity)
{
    if (!entity)
        return;
    // Compares the pointer value only, so the entity's id is read only when the record is still
    // owned.
    auto it = owned.find(entity);
    if (it == owned.end()) {
        ENGINE_LOG("VorlakObjectManager: entity %p is not registered; not deleted again", static_cast<void*>(entity));
        return;
    }
    removeEntity(entity->id);
    owned.erase(it);
    delete entity;
}
