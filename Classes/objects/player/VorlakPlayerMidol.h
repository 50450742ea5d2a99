#pragma once

#include "objects/player/VorlakPlayer.h"

/// The midol: no automatic attack; its action is the tornado (which may fire the charged ball), its
/// skill the meteor strike, and it keeps the guard balls bought in the shop.
class VorlakPlayerMidol : public VorlakPlayer {
public:
    VorlakPlayerMidol() = default;

    void action() override;
    void playSpecialSkill() override;

protected:
    void updateOwnFrame(float dt) override;
    int frameSpeedFactor() override;
};
