#pragma once

#include "objects/monster/VorlakMonster.h"

/// Diagonal bouncer entering on the side away from the hero.
class VorlakMonsterGhost : public VorlakMonster {
public:
    static VorlakMonsterGhost* create();
    void setSpawnPositionY() override;
    void setSpawnPositionX() override;
    void customInit() override;

protected:
    VorlakMonsterGhost();
    void act(float dt) override;

private:
    void checkDir();

    bool entered = false;
    bool goingRight = true;
    bool goingDown = true;
};
