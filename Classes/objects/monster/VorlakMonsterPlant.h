#pragma once

#include "objects/monster/VorlakMonster.h"

/// Ground turret at a screen edge that shoots a seed every 5.9 s.
class VorlakMonsterPlant : public VorlakMonster {
public:
    static VorlakMonsterPlant* create();
    void setSpawnPositionY() override;
    void setSpawnPositionX() override;
    void setSpawnPositionX_forSpecial(const engine::Point& edge) override;
    bool useNeckBack() const override { return false; }

protected:
    VorlakMonsterPlant();
    void act(float dt) override;

private:
    void startAttack();
    void fire();

    float timer = 0;
    bool appeared = false;
};
