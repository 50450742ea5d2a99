#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

/// The language choice: Korean, English or Japanese, saved when OK closes it.
class LayerLanguage : public ButtonLayer, public SpriteLayer {
public:
    static constexpr int kOkButton = 100;
    ENGINE_CREATE_FUNC(LayerLanguage)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void buttonSelected(int tag) override;
    void setThisSpriteLayer() override { _thisLayer = this; }
    void selectedLanguage(int language);
    /// The arrow's height for a language.
    int arrowY(int language) const { return listTopY - listStep * language; }

private:
    LayerLanguage() = default;
    int listX = 0;
    int listTopY = 385;
    int listStep = 80;
    engine::Size winSize;
    bool closed = false;
};
