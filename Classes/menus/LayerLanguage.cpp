/*
 * Lists the languages with an arrow at the current one and lets the player try several before
 * confirming. A language press changes the profile in memory and moves the arrow; OK saves the
 * profile, calls the main menu back and closes the layer. Language buttons use the language index
 * as their id, so kOkButton has to stay outside that range.
 */
#include "menus/LayerLanguage.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/LayerMenuBackground.h"

#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {
enum SPRITE { SPR_TITLE = 0, SPR_LINE = 1, SPR_ARROW = 2 };
}

bool LayerLanguage::init()
{
    winSize = DeviceConfig::winSize;
    const float cx = winSize.width / 2;
    listX = static_cast<int>(cx + 13);
    if (!initWithColor(Color4B(0, 0, 0, 0), winSize.width, winSize.height)) return false;
    setThisSpriteLayer();
    addSprite("mainUI/lang/language_title.png", Point(cx + 14, 520), SPR_TITLE);
    addSprite("mainUI/lang/line.png", Point(cx + 6, 27), SPR_LINE);
    for (int i = 0; i < CharacterData::LANGUAGE_MAX; ++i) {
        char image[48];
        std::snprintf(image, sizeof image, "mainUI/lang/lang_%d.png", i);
        // Buttons and arrow share listX and arrowY, which keeps them aligned: language 2 sits at
        // 385 - 2 * 80 = 225.
        addBtn(image, image, Point(static_cast<float>(listX), static_cast<float>(arrowY(i))), i,
               ButtonLayerBtn::EFFECT_NONE, 0);
    }
    // An index out of range places the arrow at the nearest language; the profile itself is left
    // as it is.
    const int language = std::clamp(CharacterData::sharedCharacterData()->language, 0, CharacterData::LANGUAGE_MAX - 1);
    addSprite("mainUI/lang/select_arrow.png", Point(static_cast<float>(listX), static_cast<float>(arrowY(language))),
              SPR_ARROW);
    addBtn("mainUI/lang/ok.png", "mainUI/lang/ok.png", Point(cx + 17, 53), kOkButton, ButtonLayerBtn::EFFECT_NONE, 0);
    return true;
}

void LayerLanguage::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-110);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerLanguage::onExit()
{
    setTouchEnabled(false);
    ButtonLayer::onExit();
}

bool LayerLanguage::onTouchBegan(Touch* touch)
{
    handleTouchBegin(touch);
    return true;
}

void LayerLanguage::selectedLanguage(int language)
{
    if (language < 0 || language >= CharacterData::LANGUAGE_MAX) return;
    CharacterData::sharedCharacterData()->language = language;
    setSpritePosition(SPR_ARROW, Point(static_cast<float>(listX), static_cast<float>(arrowY(language))));
}

void LayerLanguage::buttonSelected(int tag)
{
    // After OK nothing is accepted any more, since a second press would call the menu and close
    // the layer again.
    if (closed) return;
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    if (tag >= 0 && tag < CharacterData::LANGUAGE_MAX) {
        selectedLanguage(tag);
        return;
    }
    if (tag != kOkButton) return;
    closed = true;
    CharacterData* profile = CharacterData::sharedCharacterData();
    // Saved once here, not at each language press.
    profile->saveScriptPlayerData();
    if (gMainMenu) {
        gMainMenu->loadCharacter(profile->selectedCharacter);
        gMainMenu->popFromTutorial();
    }
    closeLayer();
}
