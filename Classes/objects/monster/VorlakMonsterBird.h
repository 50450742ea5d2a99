#pragma once

#include "objects/monster/VorlakMonster.h"

/// Ground dasher: waits 4 s at a wall, then dashes to the other with growing speed.
class VorlakMonsterBird : public VorlakMonster {
public:
    static VorlakMonsterBird* create();
    void setSpawnPositionY() override;
    void setSpawnPositionX_forSpecial(const engine::Point& edge) override;
    void statusProcess(float dt, bool& blocked) override;

protected:
    VorlakMonsterBird();
    void act(float dt) override;

private:
    void startDash();
    void endDash();

    bool facingLeft = false;
    bool facingSet = false;
    float acceleration = 0;
};
