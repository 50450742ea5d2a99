#pragma once

#include "objects/player/VorlakPlayer.h"

/// The zin: a four-step sword combo, jumps and the rush skill announced by a red trembling.
class VorlakPlayerZin : public VorlakPlayer {
public:
    VorlakPlayerZin() = default;

    bool isAttackAnimating() override;
    bool intersectWithBody(const engine::Rect& box) override;
    bool intersectWithWeapon(const engine::Rect& box) override;
    bool isInAttackArea(const engine::Rect& box) override;
    void attackAnimation() override { attackAnimationZin(); }
    void attackAnimationZin();
    void playSpecialSkill() override;
    /// The front attack area, in front of whichever side the zin faces.
    engine::Rect getAttackArea();

protected:
    int frameSpeedFactor() override;
    bool waitsThisFrame() override;
    const char* hurtCry() const override { return "snd/s_40.mp3"; }
};
