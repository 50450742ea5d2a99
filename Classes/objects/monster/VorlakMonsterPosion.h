/*
 * Declares a flyer whose act is suspended by a status while it drops poison.
 */
#pragma once

#include "objects/monster/VorlakMonster.h"

/// Flyer that hangs still and drops poison straight down.
class VorlakMonsterPosion : public VorlakMonster {
public:
    static VorlakMonsterPosion* create();
    void setSpawnPositionY() override;
    void statusProcess(float dt, bool& blocked) override;
    engine::Rect getBoundingBox() override;

protected:
    VorlakMonsterPosion();
    void act(float dt) override;

private:
    void dropPoison();
    void endDrop();

    float step = 0;
    // Set once the flyer has come down to the sky line, and kept.
    bool entered = false;
};
