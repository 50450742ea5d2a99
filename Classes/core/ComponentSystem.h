#pragma once

#include "core/Entity.h"
#include "core/System.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <list>
#include <set>
#include <vector>

class VorlakObjectManager;
class PauseEnemyFlag;

/// Steps every live field object family by family and applies the battle-wide group operations.
class ComponentSystem : public System {
public:
    /// The effect played where the boss-phase clear takes an object away.
    static constexpr int CLEAR_EFFECT = 29;

    /// The manager is not owned.
    explicit ComponentSystem(VorlakObjectManager* manager);

    void update(float dt) override;

    /// Pauses or resumes the body actions of families 4 to 10 (not the hero's).
    void pauseEntityAction(bool pause);
    /// Appends the centres of families 4 to 6 (not cleared first); objects waiting for deletion are left out.
    void getEnemyPos(std::vector<engine::Point>& out);
    /// Replaces the list with the entities of families 4 and 5 that are not waiting for deletion.
    void getEnemyEntity(std::list<Entity*>& out);
    /// Replaces the list with the entities of families 4 to 9.
    void getMonsterAll(std::list<Entity*>& out);
    /// Clears the field for a boss: families 4 to 9 play the clear effect and are marked for deletion.
    void removeMonsterAll();
    /// Fever hides, freezes and skips families 4 to 8; monsters get (or lose) their fever status.
    void startFeverMode(bool on);
    /// Destroys every object of families 0 to 10 that waits for deletion.
    void deleteFieldObjectsWaiting();

    /// The battle director's flag; without one nothing is paused.
    void setPauseEnemyFlag(PauseEnemyFlag* flag) { pauseFlag = flag; }
    /// Replaces the effects service for the clear effect (tests record it here); empty restores it.
    void setClearEffect(std::function<void(int effect, const engine::Point& at)> effect)
    {
        clearEffect = std::move(effect);
    }

private:
    bool pauseEnemy() const;
    /// The object an entity stands for; an entity without one is logged once and skipped.
    VorlakFieldObject* ownerOf(Entity& e);
    /// Calls fn for every live object of families first..last, over a snapshot per family.
    template <class Fn>
    void forFamilies(int first, int last, Fn fn);
    void playClearEffect(const engine::Point& at);

    VorlakObjectManager* manager;  // not owned
    PauseEnemyFlag* pauseFlag = nullptr;  // not owned
    std::function<void(int, const engine::Point&)> clearEffect;
    std::vector<Entity*> snapshot;
    std::vector<unsigned> snapshotIds;
    std::set<unsigned> reportedOrphans;
};
