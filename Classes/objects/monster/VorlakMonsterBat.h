#pragma once

#include "objects/monster/VorlakMonster.h"

/// Square-wave flyer: level, down, level, up legs, turning at the edges.
class VorlakMonsterBat : public VorlakMonster {
public:
    static VorlakMonsterBat* create();
    void setSpawnPositionY() override;

protected:
    VorlakMonsterBat();
    void act(float dt) override;

private:
    void checkEdge();

    float step = 0;
    bool entered = false;
    bool goingRight = true;
    int phase = 0;
    float legDistance = 0;
};
