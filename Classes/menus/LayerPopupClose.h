#pragma once

#include "menus/PopupWindow.h"

#include "engine/scene/LayerColor.h"

/// A notice that closes itself one second after it appears.
class LayerPopupClose : public engine::LayerColor {
public:
    ENGINE_CREATE_FUNC(LayerPopupClose)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
    void setPopupCase(int popupCase);
    void closeThis(float dt = 0);
    /// The notice's text of a case in a language.
    static const char* textFor(int popupCase, int language);

private:
    LayerPopupClose() = default;
    PopupWindow window;
};
