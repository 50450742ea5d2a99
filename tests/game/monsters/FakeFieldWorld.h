/*
 * Stands in for the battle behind the FieldWorld interface: calls from monsters and projectiles
 * are appended to public lists or added to counters, and queries are answered from public fields
 * that a test sets beforehand. Nothing is simulated, so a launch or a drop creates no object. The
 * lists keep the order of the calls and are emptied only by the test itself.
 */
#pragma once

#include "objects/monster/FieldWorld.h"

#include "engine/scene/Sprite.h"

#include <functional>
#include <string>
#include <vector>

/// A battle that records what monsters and projectiles ask of it.
class FakeFieldWorld : public FieldWorld {
public:
    // Filled by position from a braced list in lunch, so the member order matters: swapping speed
    // and power would still compile and mix up the values.
    struct Launch {
        int kind;
        engine::Point from, to;
        float delay;
        int speed, power;
    };
    struct Spawn {
        int kind;
        engine::Point at;
    };
    struct Played {
        int effect;
        engine::Point at;
        bool flipX;
    };

    VorlakPlayer* hero() override { return heroObject; }
    engine::Point heroPosition() override { return heroAt; }
    // Spaces the guards 100 apart to the right of the hero: with the hero at x 200, index 2 gives
    // 400.
    engine::Point heroGuardPosition(int index) override { return heroAt + engine::Point(100.0f * index, 0); }
    void kickOutHero(int frames) override { kickOuts.push_back(frames); }
    // An index outside the five items reads as not used instead of running past the array.
    bool usedItem(int index) override { return index >= 0 && index < 5 && items[index]; }
    void shakeField(int kind) override { shakes.push_back(kind); }
    void pauseFieldNodeActions() override { ++fieldPauses; }

    int comboCount() override { return combo; }
    void addMonsterDamage(int amount) override { monsterDamage += amount; }
    // Records the kill before calling the hook, so the hook already finds it in the list. Without
    // a hook the answer is false.
    bool reportKill(unsigned monsterType) override
    {
        kills.push_back(monsterType);
        return onKill ? onKill(monsterType) : false;
    }

    void spawnItem(int kind, const engine::Point& at) override { drops.push_back({kind, at}); }
    void lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int speed, int power) override
    {
        launches.push_back({kind, from, to, delay, speed, power});
    }
    void monsterRemoved(unsigned id) override { removedMonsters.push_back(id); }
    void projectileRemoved(unsigned id) override { removedProjectiles.push_back(id); }
    VorlakObjectManager* objects() override { return manager; }

    void playEffect(int effect, const engine::Point& at, bool flipX) override { effects.push_back({effect, at, flipX}); }
    void drawDamageLabel(const engine::Point& at, int value) override { labels.push_back(value); }
    RECYCLE_PARTICLE_INFO* playParticle(int particle, const engine::Point&) override
    {
        particles.push_back(particle);
        return nullptr;
    }
    // The returned pointer is only a non-null marker and must not be dereferenced; clear
    // particleGivesRecord to answer with null.
    RECYCLE_PARTICLE_INFO* playParticleChase(int particle, unsigned) override
    {
        chaseParticles.push_back(particle);
        // Stands for a record; the fake never reads it.
        return particleGivesRecord ? reinterpret_cast<RECYCLE_PARTICLE_INFO*>(&particleToken) : nullptr;
    }
    void removeParticle(RECYCLE_PARTICLE_INFO* particle) override { ++particleRemovals; }
    // The request is recorded even when it then fails for missingEffect. On success only the
    // sprite of the result is set.
    bool effectBody(int effect, bool animated, EFFECT_BODY& out) override
    {
        bodies.push_back(effect);
        if (missingEffect == effect)
            return false;
        engine::Sprite* s = engine::Sprite::create();
        s->setTextureRect(engine::Rect(0, 0, 40, 40));
        out.sprite = s;
        return true;
    }

    int countLaunches(int kind) const
    {
        int n = 0;
        for (const Launch& l : launches)
            n += l.kind == kind;
        return n;
    }
    int countEffects(int effect) const
    {
        int n = 0;
        for (const Played& p : effects)
            n += p.effect == effect;
        return n;
    }

    // Independent of heroAt: setting one does not change the other.
    VorlakPlayer* heroObject = nullptr;
    engine::Point heroAt{200, 160};
    VorlakObjectManager* manager = nullptr;
    bool items[5] = {};
    int combo = 0;
    int missingEffect = -1;
    bool particleGivesRecord = true;
    std::function<bool(unsigned)> onKill;

    std::vector<int> kickOuts, shakes;
    std::vector<unsigned> kills, removedMonsters, removedProjectiles;
    std::vector<Spawn> drops;
    std::vector<Launch> launches;
    std::vector<Played> effects;
    std::vector<int> labels, particles, chaseParticles, bodies;
    int fieldPauses = 0;
    int monsterDamage = 0;
    int particleRemovals = 0;

private:
    int particleToken = 0;
};
