#pragma once

#include "core/Entity.h"
#include "core/System.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <list>
#include <vector>

class VorlakObjectManager;
class PauseEnemyFlag;

/// Steps every live field object family by family and applies the battle-wide group operations.
class ComponentSystem : public System {
public:
    /// The manager is not owned.
    explicit ComponentSystem(VorlakObjectManager* manager);

    void update(float dt) override;

    /// Pauses or resumes the body actions of families 4 to 10 (not the hero's).
    void pauseEntityAction(bool pause);
    /// Appends the centres of families 4 to 6 (not cleared first).
    void getEnemyPos(std::vector<engine::Point>& out);
    /// Replaces the list with the entities of families 4 and 5.
    void getEnemyEntity(std::list<Entity*>& out);
    /// Replaces the list with the entities of families 4 to 9.
    void getMonsterAll(std::list<Entity*>& out);
    /// Clears the field for a boss: families 4 to 9 play the clear effect and are marked for deletion.
    void removeMonsterAll();
    void startFeverMode(bool on);
    /// Destroys every object of families 0 to 10 that waits for deletion.
    void deleteFieldObjectsWaiting();

    /// The battle director's flag; without one nothing is paused.
    void setPauseEnemyFlag(PauseEnemyFlag* flag) { pauseFlag = flag; }
    /// The effect played for each object removeMonsterAll takes away (its sound is played here).
    void setClearEffect(std::function<void(FieldComponent&)> effect) { clearEffect = std::move(effect); }

private:
    bool pauseEnemy() const;
    /// Calls fn for every live object of families first..last, over a snapshot per family.
    template <class Fn>
    void forFamilies(int first, int last, Fn fn);

    VorlakObjectManager* manager;  // not owned
    PauseEnemyFlag* pauseFlag = nullptr;  // not owned
    std::function<void(FieldComponent&)> clearEffect;
    std::vector<Entity*> snapshot;
    std::vector<unsigned> snapshotIds;
};
