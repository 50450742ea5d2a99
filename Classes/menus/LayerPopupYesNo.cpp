/*
 * Asks a yes or no question in a modal window. init builds the window with its buttons hidden,
 * setPopupCase supplies the text, and onEnter starts the appearance, which ends in appeared
 * showing the buttons. Either answer closes the popup; yes also switches to the prologue scene.
 */
#include "menus/LayerPopupYesNo.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/SceneProlog.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;

const char* LayerPopupYesNo::textFor(int popupCase, int language)
{
    if (popupCase != 1) return "OK";
    switch (language) {
    case 0: return "프롤로그를 봅니다.";
    case 2: return "プロローグを表示します";
    default: return "查看序章";
    }
}

bool LayerPopupYesNo::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    window.build(this);
    addBtn("bt_yes_default.png", "bt_yes_touch.png", Point(win.width / 2 - 150, 330), BTN_YES, ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("bt_no_default.png", "bt_no_touch.png", Point(win.width / 2 + 150, 330), BTN_NO, ButtonLayerBtn::EFFECT_NONE, 0);
    // Hidden until the window has finished appearing, so the question cannot be answered earlier.
    ButtonVisible(false);
    return true;
}

void LayerPopupYesNo::setPopupCase(int popupCase)
{
    window.setText(textFor(popupCase, CharacterData::sharedCharacterData()->language), 180);
}

void LayerPopupYesNo::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    window.appear([this] { appeared(); });
}

void LayerPopupYesNo::onExit()
{
    setTouchEnabled(false);
    ButtonLayer::onExit();
}

void LayerPopupYesNo::appeared()
{
    ButtonVisible(true);
}

void LayerPopupYesNo::buttonSelected(int tag)
{
    // Only the first press counts; a second one would start another scene change.
    if (answered) return;
    answered = true;
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    if (tag == BTN_YES) {
        AudioEngine::getInstance()->stopBackgroundMusic();
        // Set before SceneProlog is created, so the flag is already in place while that scene is
        // being built.
        CharacterData::sharedCharacterData()->replayPrologue = true;
        Director::getInstance()->replaceScene(TransitionFade::create(0.7f, SceneProlog::create()));
    }
    closeThis();
}

void LayerPopupYesNo::closeThis()
{
    closeLayer();
}
