#pragma once

#include "core/System.h"

#include "engine/base/Geometry.h"

#include <list>
#include <map>

namespace engine {
class Layer;
}

class VorlakProjectile;

/// Record of one delayed launch, retained by the manager's pending list while it waits.
class ProjectileSpawnParam : public engine::Ref {
public:
    static ProjectileSpawnParam* create();

    int kind = 0;
    engine::Point from;
    engine::Point to;
    int speed = 0;
    int power = 0;

private:
    ProjectileSpawnParam() = default;
};

/// Launches every projectile of the battle, at once or after a delay, and keeps them by entity
/// id until they erase themselves.
class ProjectileSpawnManager : public System {
public:
    static constexpr int FIRST_KIND = 3000;
    static constexpr int LAST_KIND = 3012;
    static constexpr int Z_PROJECTILE_LAYER = 4;

    ProjectileSpawnManager();
    ENGINE_CREATE_FUNC(ProjectileSpawnManager)
    ~ProjectileSpawnManager() override;

    void update(float dt) override {}

    /// A positive delay postpones the whole launch (sound included) on this node.
    void lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int speed, int power);
    void createProjectileDelayed(engine::Node* sender, void* record);
    void eraseProjectile(unsigned entityId);
    /// Battle end: every registered projectile is removed (its reference released), pending
    /// launches stopped and their records released.
    void clearObjects();

    /// The plain layer under the field node for projectiles without a sheet; made on first need
    /// and put back under the field node whenever it has lost its parent.
    engine::Layer* getProjectileLayer();

    const std::map<unsigned, VorlakProjectile*>& getObjects() const { return projectiles; }
    size_t getPendingCount() const { return pendingLaunches.size(); }

private:
    /// The autoreleased object of the kind with its name set, or null for an unknown kind.
    static VorlakProjectile* makeProjectile(int kind);

    std::map<unsigned, VorlakProjectile*> projectiles;  // each retained
    std::list<ProjectileSpawnParam*> pendingLaunches;   // retained
    engine::Layer* projectileLayer = nullptr;           // retained
};
