#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <functional>

/// A modal window with yes and no, or OK, that reports the first answer to its opener.
class LayerPopup : public engine::LayerColor {
public:
    enum TYPE { TYPE_YESNO = 0, TYPE_OK = 1 };
    enum ITEM { ITEM_YES = 0, ITEM_NO = 1, ITEM_OK = 2 };
    enum RESULT { RESULT_YES = 100, RESULT_NO = 101 };
    /// result (RESULT_YES for yes and OK, RESULT_NO for no), then the two values given when opened.
    using Callback = std::function<void(int result, int first, int second)>;

    ENGINE_CREATE_FUNC(LayerPopup)
    /// Opens a popup on parent (z-order 255) and runs its appear action; the content node is not used.
    static LayerPopup* attachPopup(int type, engine::Node* content, engine::Ref* target, Callback callback,
                                   int first, int second, engine::Node* parent);
    bool init() override;
    void loadPopup(int type, engine::Node* content, engine::Ref* target, Callback callback, int first, int second);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void appearAction();

    engine::Sprite* getWindow() const { return window.get(); }
    engine::Menu* getMenu() const { return menu.get(); }
    bool isAnswered() const { return answered; }

private:
    LayerPopup() = default;
    void answer(int itemTag);

    engine::RefPtr<engine::Sprite> window;
    engine::Ref* target = nullptr;  // not retained: the opener lies below the popup; held while called
    Callback callback;
    int firstValue = 0;
    int secondValue = 0;
    engine::RefPtr<engine::Menu> menu;
    bool answered = false;
};
