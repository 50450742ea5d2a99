#pragma once

#include "objects/monster/VorlakMonster.h"

/// Flyer that drifts toward where the hero was at its last AI pick.
class VorlakMonsterEgg : public VorlakMonster {
public:
    static VorlakMonsterEgg* create();
    void setSpawnPositionY() override;

protected:
    VorlakMonsterEgg();
    void act(float dt) override;

private:
    engine::Point aimPoint;
};
