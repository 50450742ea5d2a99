#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

#include <string>

/// The in-battle shop's purchase message: a bar that opens, shows the text and goes, holding
/// touches for its 1.6 s.
class LayerPlayShopText : public engine::LayerColor {
public:
    ENGINE_CREATE_FUNC(LayerPlayShopText)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
    void setText(const std::string& text);
    void spread();
    void showText();
    void releaseThis();
    engine::LabelTTF* getText() const { return label.get(); }

private:
    LayerPlayShopText() = default;
    engine::RefPtr<engine::Sprite> bar;
    engine::RefPtr<engine::LabelTTF> label;
};
