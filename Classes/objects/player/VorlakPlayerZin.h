#pragma once

#include "objects/player/VorlakPlayer.h"

/// The zin: a four-step sword combo, jumps and the rush skill announced by a red trembling.
class VorlakPlayerZin : public VorlakPlayer {
public:
    VorlakPlayerZin() = default;

    void attackAnimation() override { attackAnimationZin(); }
    void attackAnimationZin();
    void playSpecialSkill() override;

protected:
    int frameSpeedFactor() override;
    bool waitsThisFrame() override;
};
