#pragma once

#include "objects/monster/VorlakMonster.h"

/// The feather boss: flies to a perch and shoots feathers, or slams down onto the hero.
class VorlakMonsterBossD : public VorlakMonster {
public:
    enum ATTACK : int {
        ATTACK_NONE = 0,
        ATTACK_FEATHERS_SIDE = 1,
        ATTACK_FEATHERS_CENTER = 2,
        ATTACK_BODY = 3,
    };
    /// Landing x of the side volley's five feathers, design pixels in from the boss's own edge.
    static constexpr float FEATHER_TARGET_X[5] = {190, 210, 230, 270, 460};

    static VorlakMonsterBossD* create(int unused);

    void setSpawnPositionY() override {}
    void statusProcess(float dt, bool& blocked) override;
    bool useNeckBack() const override { return false; }

    /// Perch 0 left, 1 centre, 2 right.
    static engine::Point perchPosition(int perch);

    ATTACK getAttack() const { return attack; }
    bool isBusy() const { return busy; }

protected:
    explicit VorlakMonsterBossD(int unused);
    void act(float dt) override;

private:
    void startMove();
    void endMove();
    void attackFeathersSide();
    void attackFeathersCenter();
    void attackBody();
    void lunchFeathers();
    void endLunchFeathers();
    void faceHalfScreen();
    void onHit();

    ATTACK attack = ATTACK_NONE;
    bool busy = false;
    int featherIndex = 0;
};
