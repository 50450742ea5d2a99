#pragma once

#include "objects/monster/VorlakMonster.h"

/// The charging boss: falls in, waits, charges from wall to wall and is open to the hero's weapon
/// only in the groggy window after each crash.
class VorlakMonsterBossA : public VorlakMonster {
public:
    static VorlakMonsterBossA* create(int unused);

    void setSpawnPositionY() override;
    void setSpawnPositionX() override;
    engine::Rect getBoundingBox() override;
    float getLeftEdge() override;
    float getRightEdge() override;
    void statusProcess(float dt, bool& blocked) override;
    bool useNeckBack() const override { return false; }

    /// Seconds into the wait at which the four dust puffs show.
    static constexpr float DUST_TIMES[4] = {0.8f, 1.6f, 2.6f, 3.5f};

protected:
    explicit VorlakMonsterBossA(int unused);
    void act(float dt) override;

private:
    // Phases of the cycle, each entered by one function.
    void fallPhase();
    void land();
    void chargePhase();
    void crash();
    // Status ends.
    void endWait();
    void endGroggyIn();
    void endGroggy();

    void bezierAction();
    void dustEffect();

    bool chargeLeft = true;
    engine::Point fallVelocity;
    bool introStarted = false;
    float acceleration = 0;
    bool dustShown[4] = {false, false, false, false};
};
