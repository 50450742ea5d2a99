#pragma once

#include "objects/player/VorlakPlayer.h"

/// The midol: no automatic attack; its action is the tornado (which may fire the charged ball), its
/// skill the meteor strike, and it keeps the guard balls bought in the shop.
class VorlakPlayerMidol : public VorlakPlayer {
public:
    VorlakPlayerMidol() = default;

    bool isAttackAnimating() override;
    bool intersectWithBody(const engine::Rect& box) override;
    /// Only during the tornado: the whole body, raised by the tornado height.
    bool intersectWithWeapon(const engine::Rect& box) override;
    bool isInAttackArea(const engine::Rect&) override { return false; }
    void action() override;
    void playSpecialSkill() override;

protected:
    void updateOwnFrame(float dt) override;
    int frameSpeedFactor() override;
    const char* hurtCry() const override { return "snd/s_41.mp3"; }
};
