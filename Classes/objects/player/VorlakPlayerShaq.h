#pragma once

#include "objects/player/VorlakPlayer.h"

/// The shaq: a two-step combo with two weapons, attack areas on both sides, and the shadow attack.
class VorlakPlayerShaq : public VorlakPlayer {
public:
    VorlakPlayerShaq() = default;

    bool isAttackAnimating() override;
    bool intersectWithBody(const engine::Rect& box) override;
    bool intersectWithWeapon(const engine::Rect& box) override;
    bool isInAttackArea(const engine::Rect& box) override;
    void attackAnimation() override { attackAnimationShaq(); }
    void attackAnimationShaq();
    void playSpecialSkill() override;
    /// The front area and its copy behind the shaq.
    void getAttackArea2(engine::Rect& front, engine::Rect& back);

protected:
    bool waitsThisFrame() override;
    const char* hurtCry() const override { return "snd/s_42.mp3"; }
};
