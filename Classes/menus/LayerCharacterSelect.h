#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

/// The hero choice over the main menu: one press picks a hero (or goes back) and closes it.
class LayerCharacterSelect : public ButtonLayer, public SpriteLayer {
public:
    enum BUTTON { BTN_BACK = 0, BTN_HERO_FIRST = 1, BTN_HERO_LAST = 3 };
    ENGINE_CREATE_FUNC(LayerCharacterSelect)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void buttonSelected(int tag) override;
    void setThisSpriteLayer() override { _thisLayer = this; }

    void checkedMark(int heroType);
    void disappearAction();
    void endDisappeared();
    bool isChoiceTaken() const { return choiceTaken; }

private:
    LayerCharacterSelect() = default;
    void close();
    engine::Size winSize;
    bool choiceTaken = false;
};
