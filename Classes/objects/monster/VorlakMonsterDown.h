#pragma once

#include "objects/monster/VorlakMonster.h"

/// Flyer that dives at the hero's x, lands, climbs back and picks anew.
class VorlakMonsterDown : public VorlakMonster {
public:
    static VorlakMonsterDown* create();
    void setSpawnPositionY() override;

protected:
    VorlakMonsterDown();
    void act(float dt) override;

private:
    void processChaseShuttle();

    float step = 0;
    bool entered = false;
    float chaseState = 0;
    float chaseTargetX = 0;
    float chaseTargetY = 0;
    bool chaseGoingDown = true;
};
