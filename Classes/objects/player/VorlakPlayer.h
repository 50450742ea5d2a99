#pragma once

#include "objects/VorlakSkeletonObject.h"
#include "objects/player/PlayerStatusList.h"
#include "objects/player/VorlakPlayerTables.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

struct Entity;
struct RECYCLE_PARTICLE_INFO;
class VorlakMonster;

namespace engine {
class Sprite;
}

/// The background bob of jumps and landings.
struct CAMERA_STRUCT {
    float bgOffset = 0;
    int landFrames = 0;
};

/// The hero on the battle field (family 0): runs the way it faces, jumps, dashes, attacks on its own,
/// takes contact damage and fires its skill. What the three heroes share lives here; each hero's class
/// (VorlakPlayerZin, VorlakPlayerMidol, VorlakPlayerShaq) overrides the hooks that make it differ.
/// The definition spreads over VorlakPlayer.cpp (model, statuses, frame), VorlakPlayerMove.cpp,
/// VorlakPlayerCollision.cpp and VorlakPlayerAttack.cpp.
class VorlakPlayer : public VorlakSkeletonObject {
public:
    static constexpr int GUARD_BALL_MAX = PlayerTables::GUARD_BALL_MAX;
    enum HERO_TYPE : int { HERO_ZIN = 0, HERO_MIDOL = 1, HERO_SHAQ = 2 };

    /// A new hero of that type (its own class), typed, with one reference owned by the caller.
    /// Null for a type outside 0-2.
    static VorlakPlayer* createHero(int heroType);
    /// The hero on the field, looked up through the object manager; never creates one.
    static VorlakPlayer* findHero();

    ~VorlakPlayer() override;

    // Field-object operations.
    void update(float dt) override;
    void setEntity(Entity* entity) override;
    /// Drops the rush sprite and the charge particle while the services still exist.
    void removeEntityCustom() override;
    void setSpawnPositionY() override {}
    /// Nothing: no debug outline is drawn.
    void draw() override {}
    void pauseAnimate(bool pause) override;

    virtual int getExp() const { return exp; }
    virtual void setExp(int v) { exp = v; }
    virtual bool getSpriteLoaded() const { return spriteLoaded; }
    virtual void setSpriteLoaded(bool v) { spriteLoaded = v; }
    virtual bool getSceneActing() const { return sceneActing; }
    virtual void setSceneActing(bool v) { sceneActing = v; }
    virtual bool getReleaseRightEdge() const { return releaseRightEdge; }
    virtual void setReleaseRightEdge(bool v) { releaseRightEdge = v; }
    virtual RECYCLE_PARTICLE_INFO* getParticleFocus() const { return particleFocus; }
    virtual void setParticleFocus(RECYCLE_PARTICLE_INFO* p) { particleFocus = p; }

    // Model and statuses.
    void setAnimate(VORLAK_PLAYER_ANIMATION_STATE state);
    /// The state's animation name (empty above 7); loop is true for the run only.
    static const char* getAnimationName(int state, bool& loop);
    /// Whether the hero is in one of its attack animations (or, for the midol, its tornado).
    bool isAttackAnimating();
    /// True pauses the skeleton's scheduler and actions (the animation freezes); false resumes them.
    void setPauseAction(bool pause);
    bool isStatus(int status) const { return statuses.contains(status); }
    void addStatus(PLAYER_STATUS::VALUES status, float seconds) { statuses.add(status, seconds); }
    void subStatus(int status) { statuses.remove(status); }
    const PlayerStatusList& getStatuses() const { return statuses; }
    void statusProcess(float dt);
    /// One stat through the hero table's rules, with the HUD's gauges following.
    void addStats(int index, int delta);
    void setStats(int index, int value);
    /// Refills every stat from the hero table (HP and SP back to their maxima).
    void statUpdate();
    void revive(float percent);
    float getHeight();
    void kickOut(int frames) { kickOutFrames = frames; }
    /// Asks the director to fail the battle.
    void endPlayerBlink();
    void ReservePause(float seconds) { reservedPause = seconds; }

    // Movement (VorlakPlayerMove.cpp).
    void updateMove(float dt);
    float updateMoveZoom();
    bool setJump(bool on);

    // Collisions and damage (VorlakPlayerCollision.cpp).
    void updateCollision(float dt);
    void updateCollision(FAMILY_ID family, float dt);
    void updateCollisionItem(float dt);
    void updateCollisionObstacle(float dt);
    void updateCollisionProjectile(float dt);
    void updateCollisionSpecialmon(float dt);
    /// The tests of the hero's profile: body boxes, weapon boxes, attack area.
    bool intersectWithBody(const engine::Rect& box);
    bool intersectWithWeapon(const engine::Rect& box);
    bool isInAttackArea(const engine::Rect& box);
    /// The front attack area, in front of the side the hero faces (the zin's).
    engine::Rect getAttackArea();
    /// The front area and its copy behind the hero (the shaq's).
    void getAttackArea2(engine::Rect& front, engine::Rect& back);
    /// True when the hit killed the hero.
    bool hitByMonster(float dt, float damage);
    /// Whether contact damage is ignored now (statuses 2, 4, 7).
    bool isProtected() const;

    // Attacks and skills (VorlakPlayerAttack.cpp and each hero's class).
    /// The next combo step; the midol has none.
    virtual void attackAnimation() {}
    /// The action button: a jump (zin, shaq) or the tornado (midol).
    virtual void action();
    void setDash();
    bool lunchableSpecialSkill();
    bool specialInvoke();
    virtual void playSpecialSkill() = 0;
    /// The end of the meteor strike: the hero moves again, the enemies and the field come back. Run by
    /// the field layer 3 s after the start, and only when a hero is still on the field.
    void endMeteoStrike();
    void attackShadow();
    void afterAttackShadow();
    void attackedShadow();
    void endShaqAttack();
    void endShaqAttackPre();
    bool getShadowAttackPos(engine::Point& out);
    bool getShadowAttackEntity(Entity*& out);
    void accdentel1();
    void accdentel2();
    void addGuardEnergyball();
    void updateGuardPos();
    engine::Point getGuardPos(int index);
    static double radiansResult(float degrees);
    void chargeEnergyball();
    void addLunchEnergyball();
    void recoverActions();
    void readyRushPlayer(bool on);
    void setRushReadyAnimationState();
    void feverMoving();
    void healingHp(float) {}
    void tintWeapon() {}

    // State read by the HUD, the field layer and the tests.
    bool getJumping() const { return jumping; }
    bool getDoubleJumped() const { return doubleJumped; }
    int getJumpFrame() const { return jumpFrame; }
    int getDashFrames() const { return dashFrames; }
    int getRushFrame() const { return rushFrame; }
    int getComboStep() const { return comboStep; }
    int getKickOutFrames() const { return kickOutFrames; }
    int getZoomFrames() const { return zoomFrames; }
    bool getSkillCasting() const { return skillCasting; }
    const CAMERA_STRUCT& getCamera() const { return camera; }
    int getGuardAngle(int index) const;
    int getChargeState() const { return chargeState; }
    bool getChargeOwned() const { return chargeOwned; }
    RECYCLE_PARTICLE_INFO* getChargeParticle() const { return chargeParticle; }
    engine::Sprite* getRushReadySprite() const { return rushReadySprite.get(); }
    size_t getShadowTargetCount() const { return shadowTargets.size(); }

    /// The dash cooldown's clock in whole seconds; a monotonic clock unless a test sets another.
    static void setDashClock(std::function<long long()> clock);

protected:
    VorlakPlayer();

    // Hooks of the hero types.
    /// The hero's own per-frame work before it moves (the midol's guard balls and charged ball).
    virtual void updateOwnFrame(float) {}
    /// Speed multiplier for this frame's movement (rush x4, tornado x2).
    virtual int frameSpeedFactor() { return 1; }
    /// Whether this frame's movement waits (the hit-stop wait of the zin and the shaq).
    virtual bool waitsThisFrame() { return false; }
    /// What the hero is hurt by, hits with and looks at.
    const PlayerTables::HERO_PROFILE& profile() const;
    /// Plays one combo step from a table (zin and shaq).
    void playComboStep(const PlayerTables::COMBO_STEP* steps, int count, const float* offsetsRight,
                       const float* offsetsLeft, bool firstHitDust);
    /// This frame's run, dash, push and kick-out along x, clamped unless the hero walks off.
    void moveHorizontally(int speed);
    /// This frame's jump, fall or ground pull, and the background bob that follows them.
    void moveVertically();
    /// The hit-stop wait shared by the zin and the shaq; true when this frame waits.
    bool hitStopWait();
    /// The jump of the zin and the shaq.
    void jumpAction();
    /// `slot` widened by n dp on both sides.
    static engine::Rect widen(const engine::Rect& box, float n);
    /// Rectangle meeting as the engine's, except that an empty box (a hidden slot) meets nothing.
    static bool meets(const engine::Rect& a, const engine::Rect& b);
    engine::Rect wholeBox();
    /// The front attack area of the whole box.
    engine::Rect frontAttackArea();
    void runCollisionPasses(float dt);
    /// The profile's body boxes now, the head narrowed.
    void computeBodyBoxes(std::vector<engine::Rect>& out);
    engine::Rect slotBox(const char* slot);
    /// An effect mirrored like the hero.
    void playHeroEffect(EFFECT_NUMBER effect, const engine::Point& at, float delay, float scale);
    /// Strikes a monster; on a kill reports it to the field world and returns true (bossPhaseStarted: the
    /// report started a boss phase).
    bool strikeMonster(VorlakMonster* monster, int attackType, bool& procLight, bool& procMeteor,
                       bool& bossPhaseStarted);
    void onStatusExpired(PLAYER_STATUS::VALUES status);
    /// The meteor strike's end, 3 s on, run by the field layer; it finds the hero again then.
    static void scheduleMeteorEnd();
    /// What the meteor strike's end restores whether or not a hero is left.
    static void restoreAfterMeteor();
    /// Drops shadow targets that are gone, dead or waiting for deletion.
    void pruneShadowTargets();
    void runChargeStep(float delay);
    void showChargeParticle(tagPARTICLE_EFFECT particle);
    void removeChargeParticle();
    /// The tornado's charged ball, fired when the charge is complete.
    void fireChargedBall();
    /// Power of a hero projectile: 10 x 1.4^level, truncated.
    static int projectilePower(int level);
    static int shopLevel(int good);
    static long long dashNow();
    /// Name of the animation now playing on state 0; empty when none.
    const std::string& currentAnimation() const;

    bool jumping = false;
    bool doubleJumped = false;
    bool skillCasting = false;
    int dashFrames = 0;
    int jumpFrame = 0;
    int hitStopFrames = 0;
    int rushFrame = -1;
    int comboStep = 0;
    int kickOutFrames = 0;
    float spRegenTimer = 0;
    long long lastDashTime = 0;
    bool dashedOnce = false;
    std::vector<engine::Point> shadowPositions;
    /// Monsters still to be struck by the shadow attack, by entity id (looked up at each strike).
    std::list<unsigned> shadowTargets;
    PlayerStatusList statuses;
    int exp = 0;
    bool spriteLoaded = false;
    bool sceneActing = false;
    bool releaseRightEdge = false;
    RECYCLE_PARTICLE_INFO* particleFocus = nullptr;  // owned by the effect sheets
    CAMERA_STRUCT camera;
    int zoomFrames = 0;
    engine::Point guardPos[GUARD_BALL_MAX];
    int guardAngle[GUARD_BALL_MAX] = {-1, -1, -1, -1};
    int chargeState = 1;
    RECYCLE_PARTICLE_INFO* chargeParticle = nullptr;  // owned by the effect sheets
    bool chargeLaunch = false;
    bool chargeOwned = false;
    int chargeRestartFrames = 0;
    float reservedPause = 0;
    /// The body boxes during a collision pass, where the pose cannot change (empty otherwise).
    std::vector<engine::Rect> passBodyBoxes;
    bool inCollisionPass = false;
    /// The rush announcement's sprite while it shows (retained).
    engine::RefPtr<engine::Sprite> rushReadySprite;
};
