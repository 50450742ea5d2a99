#pragma once

#include "objects/monster/VorlakMonster.h"

/// The dragon: hovers at the right and breathes fire along the ground or rains fire in columns.
class VorlakMonsterDragon : public VorlakMonster {
public:
    enum ATTACK : int {
        ATTACK_NONE = 0,
        ATTACK_BREATH = 1,
        ATTACK_RAIN = 2,
    };
    /// Hover heights and rain columns, plain pixels.
    static constexpr float HOVER_HEIGHTS[3] = {140, 320, 500};
    static constexpr float RAIN_COLUMNS[4] = {50, 240, 430, 620};

    static VorlakMonsterDragon* create(int unused);

    void setSpawnPositionY() override;
    void setSpawnPositionX() override;
    void statusProcess(float dt, bool& blocked) override;
    bool useNeckBack() const override { return false; }

    ATTACK getAttack() const { return attack; }
    bool isBusy() const { return busy; }
    bool hasEntered() const { return entered; }

protected:
    explicit VorlakMonsterDragon(int unused);
    void act(float dt) override;

private:
    void startAttack();
    void endMove();
    void attackHor();
    void attackHor_fire();
    void attackHor_fireLunch();
    void attackVer();
    void endAttack();
    void onHit();
    void endUntouchable();

    bool entered = false;
    bool busy = false;
    ATTACK attack = ATTACK_NONE;
};
