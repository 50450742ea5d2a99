#pragma once

#include "objects/monster/VorlakMonster.h"

/// Ground walker: rises out of the ground, then walks left and right as its AI says.
class VorlakMonsterSlime : public VorlakMonster {
public:
    static VorlakMonsterSlime* create();
    void setSpawnPositionY() override;

protected:
    VorlakMonsterSlime();
    void act(float dt) override;
};
