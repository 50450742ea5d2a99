#pragma once

#include "objects/player/VorlakPlayer.h"

/// The shaq: a two-step combo with two weapons, attack areas on both sides, and the shadow attack.
class VorlakPlayerShaq : public VorlakPlayer {
public:
    VorlakPlayerShaq() = default;

    void attackAnimation() override { attackAnimationShaq(); }
    void attackAnimationShaq();
    void playSpecialSkill() override;

protected:
    bool waitsThisFrame() override;
};
