#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

class VorlakPlayer;
class VorlakObjectManager;
struct RECYCLE_PARTICLE_INFO;

namespace engine {
class Node;
} // namespace engine

/// The body of an effect-sheet sprite: its first frame, its sheet and its animation.
struct EFFECT_BODY {
    engine::RefPtr<engine::Sprite> sprite;
    /// Plays the effect's frames once; null when the effect has no animation.
    engine::RefPtr<engine::Action> animation;
    /// The effect sheet the sprite belongs to (not owned).
    engine::Node* sheet = nullptr;
};

/// What monsters and projectiles ask of the battle around them. The game's answers come from the
/// composition root; tests install their own.
class FieldWorld {
public:
    virtual ~FieldWorld() = default;

    /// The installed world, else the game's.
    static FieldWorld& get();
    /// Installs a world (not owned); null goes back to the game's.
    static void install(FieldWorld* world);

    // The hero and the field layer.
    /// Null while no battle field is built.
    virtual VorlakPlayer* hero() = 0;
    virtual engine::Point heroPosition() = 0;
    virtual engine::Point heroGuardPosition(int index) = 0;
    virtual void kickOutHero(int frames) = 0;
    virtual bool usedItem(int index) = 0;
    virtual void shakeField(int kind) = 0;
    /// Pauses the actions of the battle's field node.
    virtual void pauseFieldNodeActions() = 0;

    // The battle's counters.
    virtual int comboCount() = 0;
    virtual void addMonsterDamage(int amount) = 0;
    /// The attacker's report of a kill (HUD counter and battle manager); true when it started a boss phase.
    virtual bool reportKill(unsigned monsterType) = 0;

    // Spawners and the object manager.
    virtual void spawnItem(int kind, const engine::Point& at) = 0;
    virtual void lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int speed,
                       int power) = 0;
    virtual void monsterRemoved(unsigned entityId) = 0;
    virtual void projectileRemoved(unsigned entityId) = 0;
    virtual VorlakObjectManager* objects() = 0;

    // Effects, particles and labels.
    virtual void playEffect(int effect, const engine::Point& at, bool flipX) = 0;
    /// The white damage number over a monster.
    virtual void drawDamageLabel(const engine::Point& at, int value) = 0;
    /// Null when the particle cannot be made.
    virtual RECYCLE_PARTICLE_INFO* playParticle(int particle, const engine::Point& at) = 0;
    virtual RECYCLE_PARTICLE_INFO* playParticleChase(int particle, unsigned entityId) = 0;
    virtual void removeParticle(RECYCLE_PARTICLE_INFO* particle) = 0;
    /// False (and a log line) when the effect's frame or animation is missing.
    virtual bool effectBody(int effect, bool animated, EFFECT_BODY& out) = 0;
};
