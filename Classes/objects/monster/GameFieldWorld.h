/*
 * Gives monsters their way into the battle: VorlakMonster and the boss call these overrides
 * through FieldWorld::get(), so the monster code needs the abstract class alone. A hit draws a
 * label and an effect, a death reads the combo and spawns items, and the class declares no data of
 * its own.
 */
#pragma once

#include "objects/monster/FieldWorld.h"

/// The battle as the composition root holds it: field layer, battle manager, spawners, effects, labels.
class GameFieldWorld : public FieldWorld {
public:
    VorlakPlayer* hero() override;
    engine::Point heroPosition() override;
    engine::Point heroGuardPosition(int index) override;
    void kickOutHero(int frames) override;
    // dropLoot asks for index 0 before doubling a coin and index 1 before doubling a potion.
    bool usedItem(int index) override;
    void shakeField(int kind) override;
    void pauseFieldNodeActions() override;

    int comboCount() override;
    void addMonsterDamage(int amount) override;
    bool reportKill(unsigned monsterType) override;

    void spawnItem(int kind, const engine::Point& at) override;
    void lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int speed,
               int power) override;
    void monsterRemoved(unsigned entityId) override;
    void projectileRemoved(unsigned entityId) override;
    VorlakObjectManager* objects() override;

    void playEffect(int effect, const engine::Point& at, bool flipX) override;
    void drawDamageLabel(const engine::Point& at, int value) override;
    RECYCLE_PARTICLE_INFO* playParticle(int particle, const engine::Point& at) override;
    RECYCLE_PARTICLE_INFO* playParticleChase(int particle, unsigned entityId) override;
    void removeParticle(RECYCLE_PARTICLE_INFO* particle) override;
    bool effectBody(int effect, bool animated, EFFECT_BODY& out) override;
};
