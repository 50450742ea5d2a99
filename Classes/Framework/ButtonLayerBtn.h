#pragma once

namespace engine {
class Sprite;
}

/// One button of a ButtonLayer: a normal and a pressed look, each holding one reference.
class ButtonLayerBtn {
public:
    enum EFFECT_TYPE { EFFECT_NONE = 0, EFFECT_PULSE = 1 };

    /// Takes one reference on each sprite (either may be null).
    ButtonLayerBtn(engine::Sprite* normal, engine::Sprite* selected);
    ~ButtonLayerBtn();
    ButtonLayerBtn(const ButtonLayerBtn&) = delete;
    ButtonLayerBtn& operator=(const ButtonLayerBtn&) = delete;

    engine::Sprite* normalSprite = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    EFFECT_TYPE effect = EFFECT_NONE;
    float spreadRate = 1.0f;
};
