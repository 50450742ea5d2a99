/*
 * Shows a short notice that blocks touches and removes itself. The opener creates it and picks the
 * text with setPopupCase; entering the stage starts both the window's appearance and the closing
 * timer.
 */
#include "menus/LayerPopupClose.h"

#include "Framework/CloseLayer.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"

using namespace engine;

const char* LayerPopupClose::textFor(int popupCase, int language)
{
    if (popupCase != 1) return "OK";
    switch (language) {
    case 0: return "아직 카드를 선택할 수 없습니다.";
    case 2: return "まだカードを選択することができません。";
    default: return "No card can not be selected.";
    }
}

bool LayerPopupClose::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    window.build(this);
    return true;
}

// The language is read at this call, so a later change does not alter the text.
void LayerPopupClose::setPopupCase(int popupCase)
{
    window.setText(textFor(popupCase, CharacterData::sharedCharacterData()->language), 150);
}

void LayerPopupClose::onEnter()
{
    LayerColor::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    window.appear(nullptr);
    // Started on entering, not in init, so the second counts from when the notice is on stage.
    scheduleOnce(schedule_selector(LayerPopupClose::closeThis), 1.0f);
}

void LayerPopupClose::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

void LayerPopupClose::closeThis(float)
{
    closeLayerNode(this);
}
