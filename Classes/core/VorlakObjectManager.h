#pragma once

#include "core/Entity.h"

#include <map>
#include <set>
#include <vector>

/// Owns the entities; answers which entities a family holds and which entity has an id.
class VorlakObjectManager {
public:
    VorlakObjectManager();
    ~VorlakObjectManager();
    VorlakObjectManager(const VorlakObjectManager&) = delete;
    VorlakObjectManager& operator=(const VorlakObjectManager&) = delete;

    /// The next id; 0 for ever once the counter is exhausted.
    unsigned generateNewEid();
    /// A new entity filed by id only; its field object files it under a family.
    Entity* createEntity();
    void addComponent(FAMILY_ID family, Entity* entity);
    /// Appends the family's entities in filing order (the vector is not cleared).
    void getEntities(FAMILY_ID family, std::vector<Entity*>& out) const;
    int getEntitiesCnt(FAMILY_ID family) const;
    Entity* getEntity(unsigned id) const;
    /// Forgets every family entry and the id entry of that id; the record stays alive.
    void removeEntity(unsigned id);
    /// removeEntity, then deletes the record.
    void deleteEntity(Entity* entity);

private:
    std::multimap<FAMILY_ID, Entity*> families;
    std::map<unsigned, Entity*> ids;
    std::set<Entity*> owned;
    unsigned nextId = 1;
};
