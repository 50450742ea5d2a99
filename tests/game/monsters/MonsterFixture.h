#pragma once

#include "EngineFixture.h"
#include "FakeFieldWorld.h"

#include "core/ComponentSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/projectile/VorlakProjectile.h"

#include <string>
#include <vector>

class VorlakPlayer;

namespace engine {
class Scene;
}

/// A battle field without the battle: the real object manager and component system, a fake world,
/// monsters and projectiles built in the factory's order, frames stepped on the engine clock.
class MonsterFixture : public EngineFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr float WIDTH = 1136;

    void SetUp() override;
    void TearDown() override;

    /// Finishes a monster as the factory does; stats: speed, HP (= max HP), attack, bullet speed, spawn group.
    template <class T>
    T* spawn(T* monster, unsigned type, const std::string& skeletonName, int speed, int hp = 100, int power = 10,
             int bulletSpeed = 50, int spawnGroup = 1)
    {
        finish(monster, type, skeletonName, speed, hp, power, bulletSpeed, spawnGroup);
        return monster;
    }
    /// Finishes a projectile as the launcher and the factory do.
    template <class T>
    T* launch(T* projectile, unsigned kind, engine::Point from, engine::Point to, int speed, float power = 15)
    {
        finishProjectile(projectile, kind, from, to, speed, power);
        return projectile;
    }
    VorlakPlayer* makeHero(int type);

    /// One battle frame: the field objects' steps, then the engine's (actions, skeleton clocks).
    void frame();
    /// The engine's step first, then the field objects'.
    void frameActionsFirst();
    void frames(int n);
    void seconds(float s);

    FakeFieldWorld world;
    VorlakObjectManager* manager = nullptr;
    ComponentSystem* components = nullptr;
    engine::Scene* scene = nullptr;

private:
    std::vector<VorlakPlayer*> heroes;  // owned

    void finish(VorlakMonster* monster, unsigned type, const std::string& skeletonName, int speed, int hp, int power,
                int bulletSpeed, int spawnGroup);
    void finishProjectile(VorlakProjectile* projectile, unsigned kind, engine::Point from, engine::Point to, int speed,
                          float power);
};
