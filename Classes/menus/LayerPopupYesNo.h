#pragma once

#include "Framework/ButtonLayer.h"
#include "menus/PopupWindow.h"

/// A question with yes and no; case 1 asks to replay the prologue.
class LayerPopupYesNo : public ButtonLayer {
public:
    enum BUTTON { BTN_YES = 1, BTN_NO = 2 };
    ENGINE_CREATE_FUNC(LayerPopupYesNo)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void buttonSelected(int tag) override;
    void setPopupCase(int popupCase);
    void appeared();
    void closeThis();
    static const char* textFor(int popupCase, int language);

private:
    LayerPopupYesNo() = default;
    PopupWindow window;
    bool answered = false;
};
