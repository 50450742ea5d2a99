#pragma once

#include "objects/monster/VorlakMonster.h"

/// The axe boss: shows at one of four spots, throws a spinning axe across the field, vanishes.
class VorlakMonsterBossC : public VorlakMonster {
public:
    enum STATE : int {
        STATE_APPEAR = 0,
        STATE_THROW = 1,
        STATE_VANISH = 2,
    };

    static VorlakMonsterBossC* create(int unused);

    void setSpawnPositionY() override;
    bool useNeckBack() const override { return false; }

    /// Spot 0 low left, 1 high left, 2 low right, 3 high right.
    static engine::Point spotPosition(int spot);

    STATE getState() const { return state; }
    int getSpot() const { return spot; }

protected:
    explicit VorlakMonsterBossC(int unused);
    void act(float dt) override;

private:
    void appear();
    void throwAxe();
    void vanish();
    void enterState(STATE next, float seconds);

    STATE state = STATE_APPEAR;
    float stateTimer = 0;
    int spot = 0;
};
