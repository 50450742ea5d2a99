#pragma once

#include "objects/monster/VorlakMonster.h"

/// The cannon boss: appears at one of four spots, fires energy balls (more as its HP falls) and
/// hides after each volley or after one hit.
class VorlakMonsterBossB : public VorlakMonster {
public:
    enum STATE : int {
        STATE_REAPPEAR = 0,
        STATE_FIRST_SHOT = 1,
        STATE_HIDE = 2,
        STATE_EXTRA_SHOT = 4,
    };
    /// The shot's pending hide carries this tag.
    static constexpr int HIDE_ACTION_TAG = 20131026;
    static constexpr int SHOT_SPEED = 70;

    static VorlakMonsterBossB* create(int unused);

    void setSpawnPositionY() override;
    engine::Rect getBoundingBox() override;
    void statusProcess(float dt, bool& blocked) override;
    bool useNeckBack() const override { return false; }
    float getAttackTakeTime() const override { return 999.0f; }

    /// HP over maximum HP in floating point; 1 when the maximum is not positive.
    static float hpRatio(int hp, int maxHp);
    /// Extra shots of a volley at an HP ratio; above 0.6 the count stays what it was.
    static int extraShotsFor(float ratio, int current);
    /// Spot 0 low left, 1 high left, 2 low right, 3 high right.
    static engine::Point spotPosition(int spot);

    STATE getState() const { return state; }
    int getSpot() const { return spot; }

protected:
    explicit VorlakMonsterBossB(int unused);
    void act(float dt) override;

private:
    // States, each entered by one function.
    void reappear();
    void firstShot();
    void extraShot();
    void hideFunction();
    void untouchable();

    void enterState(STATE next, float seconds);
    void checkAttackContinuous();
    void lunch();
    void hideAfterShot();
    void endLunchAnimation();
    int chooseSpot();

    STATE state = STATE_REAPPEAR;
    float stateTimer = 0;
    int spot = 0;
    int extraShots = 0;
};
