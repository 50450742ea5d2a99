#pragma once

#include "core/System.h"

#include "engine/base/Geometry.h"

#include <list>
#include <map>

class VorlakFieldObject;

/// Record of one delayed monster spawn, retained by the manager's pending list while it waits.
class NPCSpawnParam : public engine::Ref {
public:
    /// Which spawn the record waits for.
    enum KIND : int { MONSTER = 0, OBSTACLE = 1, SPECIALMON = 2 };

    static NPCSpawnParam* create();

    int type = 0;
    engine::Point point;
    KIND kind = MONSTER;

private:
    NPCSpawnParam() = default;
};

/// Brings monsters, bosses, traps and special monsters onto the field, at once or after a delay,
/// and keeps them by entity id until they report their removal.
class NPCSpawnManager : public System {
public:
    NPCSpawnManager();
    ENGINE_CREATE_FUNC(NPCSpawnManager)
    ~NPCSpawnManager() override;

    void update(float dt) override {}

    /// At once with a delay of 0 or less; else a delayed spawn run on this node (so it must hang
    /// in the running scene, see setParentNode).
    void createMonster(int type, const engine::Point& point, float delay);
    void createMonsterDelayed(engine::Node* sender, void* record);
    /// The registered object, or null when no class or no body could be made.
    VorlakFieldObject* addMonster(int type, const engine::Point& point);
    /// Obstacles and special monsters wait for a positive delay the same way.
    void createObstacle(int type, const engine::Point& point, float delay);
    VorlakFieldObject* addObstacle(int type, const engine::Point& point);
    void createSpecialmon(int type, const engine::Point& point, float delay);
    VorlakFieldObject* addSpecialmon(int type, const engine::Point& point);

    void killedMonster(unsigned entityId);
    void killedObstacle(unsigned entityId);
    void killedSpecialmon(unsigned entityId);

    /// Battle end: every registered object is removed (its reference released), the registry
    /// emptied, pending spawns stopped and their records released.
    void clearObjects();

    /// A registered monster (families 4-6) at random, or null when there is none.
    VorlakFieldObject* getRandomMonster();

    /// Kinds that enter at a screen edge: plants, dashers and all traps.
    static bool isTrObject(int type);
    static bool isFlyingMob(int type);
    static bool isSpike(int type);
    static bool isChu(int type);

    void clearMobCount() {}
    bool addMonsterForATB(int type, const engine::Point& point) { return false; }

    const std::map<unsigned, VorlakFieldObject*>& getObjects() const { return npcs; }
    size_t getPendingCount() const { return pendingSpawns.size(); }

private:
    /// Takes a new object into the registry, or releases it when the factory could not finish it.
    VorlakFieldObject* registerOrRelease(VorlakFieldObject* object, bool created);
    void forget(unsigned entityId);
    /// Files a record and runs its delay on this node.
    void delaySpawn(NPCSpawnParam::KIND kind, int type, const engine::Point& point, float delay);
    VorlakFieldObject* spawnNow(NPCSpawnParam::KIND kind, int type, const engine::Point& point);

    std::map<unsigned, VorlakFieldObject*> npcs;  // each holds the allocator's reference
    std::list<NPCSpawnParam*> pendingSpawns;      // retained
};
