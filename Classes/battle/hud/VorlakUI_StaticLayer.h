#pragma once

#include "battle/hud/VorlakUI_LayerBase.h"

namespace engine {
class Sprite;
}

/// The HUD's fixed frame: the gauges' back plate, the hero's portrait, the coin icon and the back
/// of the fever card slots.
class VorlakUI_StaticLayer : public VorlakUI_LayerBase {
public:
    VorlakUI_StaticLayer() = default;
    ~VorlakUI_StaticLayer() override;

    void initLayer() override;
    void endGame() override {}

    engine::Sprite* getGaugeBack() const { return gaugeBack; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }
    engine::Sprite* getCardBack() const { return cardBack; }

private:
    // Retained; released (and taken off the HUD) on destruction.
    engine::Sprite* gaugeBack = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* cardBack = nullptr;
};
