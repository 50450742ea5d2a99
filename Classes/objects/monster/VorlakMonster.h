#pragma once

#include "core/Entity.h"
#include "core/MonsterAi.h"
#include "objects/VorlakSkeletonObject.h"
#include "objects/monster/MonsterStatusList.h"
#include "objects/monster/VorlakMonsterTypes.h"

#include <cstddef>
#include <functional>
#include <string>

class VorlakPlayer;

namespace skeleton {
class SkeletonNode;
}

/// Base of every monster and boss: timed statuses, the AI picker, animation states, the hero's hits,
/// death and drops, and the motions the monsters share. A monster overrides its motion (`act`),
/// its spawn placement and the statuses it handles itself.
class VorlakMonster : public VorlakSkeletonObject {
public:
    /// A status the monster counts down, and what happens when it runs out.
    template <class T>
    struct STATUS_RULE {
        MONSTER_STATUS::VALUES status;
        /// Null: the entry just goes.
        void (T::*onExpire)();
        /// While the entry lasts the monster's own motion waits.
        bool blocksMotion;
    };

    ~VorlakMonster() override;

    /// The animation of a state and whether it loops by default; empty for a state outside 0-6.
    static std::string getAnimationName(int state, bool& loops);

    // The common frame: statuses, alive test, then the monster's own motion.
    void update(float dt) final;
    void setEntity(Entity* entity) override;
    void removeEntityCustom() override;
    void accMonsterDamage() override;
    void setFeverStatus(bool on) override;

    /// Plays a state's animation on track 0; states outside 0-6 and names the skeleton lacks keep the current one.
    virtual void setAnimate(int state, bool overrideLoop, bool loop);
    /// Counts the statuses down; blocked is true while a knock-back plays.
    virtual void statusProcess(float dt, bool& blocked);
    /// Places the body at a column of its spawn group.
    virtual void setSpawnPositionX();
    virtual bool useNeckBack() const { return true; }
    /// Called once after spawning.
    virtual void customInit() {}
    /// Seconds a hit protects the monster from the next hit of the hero's weapon and projectiles.
    virtual float getAttackTakeTime() const { return 0.2f; }

    void addAnimate(int state, bool overrideLoop, bool loop);
    void addStatus(MONSTER_STATUS::VALUES value, float seconds);
    void addStatus(int value, float seconds) { addStatus(static_cast<MONSTER_STATUS::VALUES>(value), seconds); }
    bool isStatus(int value) const;
    void subStatus(int value);
    void eraseStatus(int value);
    void loadAi(const char* name);
    void loadAi(const std::string& name) { loadAi(name.c_str()); }
    MonsterAi& getMonsterAi() { return monsterAi; }

    /// Pushes the monster away from the attacker for 0.15 s.
    void neckBack(const engine::Point& attackerPosition);
    /// The red flash of a hit.
    void attackTakeAction();
    /// Death: effect, frozen body, coin and potion drops. False (nothing done) without a hero.
    bool monsterDie(VorlakPlayer* hero);
    /// The hero's hit; true when it killed the monster. The proc flags are only written by a normal hit;
    /// callers set them to false first. False without a hero.
    bool hitByPlayer(ATTACKED_TYPE type, VorlakPlayer* hero, bool& procLight, bool& procMeteor);

    /// Damage of a hit level: 10 x 1.4^L, 1.4 as a single-precision float.
    static float damageForLevel(int level);

protected:
    explicit VorlakMonster(FAMILY_ID family);

    /// The monster's own part of the frame, after the statuses and the alive test.
    virtual void act(float dt) = 0;
    /// Drops on death: a coin and a potion by the hero's chances.
    virtual void dropLoot(VorlakPlayer& hero, int combo);

    template <class T, size_t N>
    void countDown(float dt, const STATUS_RULE<T> (&rules)[N], bool& blocked);

    // Shared motions.
    skeleton::SkeletonNode* skeletonNode() const;
    /// The body shows the previous frame's target.
    void placeBodyAtTarget();
    void clampTargetX();
    void clampTargetY();
    /// While the body is above the sky line, lowers the target by step; true once it is not.
    bool enterFromAbove(float step);
    /// enterFromAbove until it first succeeds, latched in entered; true from then on.
    bool enterFromAboveOnce(float step, bool& entered);
    /// Puts the body at the flyers' spawn height, 800 dp, above the sky line.
    void placeAtFlyerSpawnHeight();
    /// Puts the body where the bosses come in: (W - 60, 700) dp.
    void placeAtBossSpawn();
    /// While the body is below the ground line, raises the target by step; true once it is not.
    bool riseToGround(float step);
    /// One frame of an accelerating dash toward a wall; true when it hit one (the target is put one pixel inside).
    bool dashStep(float maxStep, bool left, float& acceleration);
    /// The plain per-frame step, stat 0 / 10.
    float plainStep() const;
    /// The window width as the engine reports it.
    static float winWidth();
    /// The half-screen line, (W / 2) dp.
    static float halfScreenX();
    static bool heroLeftOfHalf();
    /// The edge away from the hero: x dp when the half-screen line is left of the hero, else (W - x) dp.
    static float edgeAwayFromHero(float x);
    /// Plays a sound effect.
    static void playSound(const char* file);
    /// The body runs a delay, then a call.
    void after(float seconds, std::function<void()> call);

    /// Asks the AI for the next action (into aiAction) when the current one has run its frames.
    /// An action the monster does not know becomes standAction, with one log line.
    /// True when it picked one.
    bool pickAiAction(const int* known, size_t knownCount, int standAction);
    /// Makes the next frame pick a new action.
    void endAiAction() { aiFrames = 99999999; }

    MonsterStatusList statusList;
    MonsterAi monsterAi;
    int aiAction = 0;
    int aiFrames = 0;

private:
    void endAppear();
    void endNeckBack();

    FAMILY_ID family;
    bool unknownActionLogged = false;
};

template <class T, size_t N>
void VorlakMonster::countDown(float dt, const STATUS_RULE<T> (&rules)[N], bool& blocked)
{
    T* self = static_cast<T*>(this);
    statusList.walk([&](MONSTER_STATUS_INFO& entry) {
        for (const STATUS_RULE<T>& rule : rules) {
            if (rule.status != entry.status)
                continue;
            entry.remainTime -= dt;
            if (entry.remainTime < 0) {
                statusList.eraseCurrent();
                if (rule.onExpire)
                    (self->*rule.onExpire)();
            } else if (rule.blocksMotion) {
                blocked = true;
            }
            return;
        }
    });
}
