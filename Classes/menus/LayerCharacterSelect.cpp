/*
 * Shows three hero buttons and a back button over the main menu and writes the chosen hero into
 * the profile. buttonSelected accepts one press and ignores later ones. A hero press moves the
 * check mark, waits, slides the layer out and then closes it, while going back closes it at once.
 * In both cases the main menu, if there is one, reloads its hero before the layer goes.
 */
#include "menus/LayerCharacterSelect.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/LayerMenuBackground.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {
enum SPRITE { SPR_TITLE = 0, SPR_CAPTION = 1, SPR_CHECK = 2 };
constexpr float kHeroColumns[3] = {-298, 8, 310};
constexpr float kCheckColumns[3] = {-247, 58, 360};
} // namespace

bool LayerCharacterSelect::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 200), winSize.width, winSize.height)) return false;
    // Points the SpriteLayer base at this layer before the first addSprite call.
    setThisSpriteLayer();
    const float cx = winSize.width / 2;
    addSprite("mainUI/char_select_title.png", Point(cx, 577), SPR_TITLE);
    addSprite("mainUI/char_select_under_txt.png", Point(cx, 71), SPR_CAPTION);
    for (int n = 1; n <= 3; ++n) {
        char normal[64], pressed[64];
        std::snprintf(normal, sizeof normal, "mainUI/character/select_char%d_d.png", n);
        std::snprintf(pressed, sizeof pressed, "mainUI/character/select_char%d_t.png", n);
        // The tag is the hero's number from 1, which buttonSelected turns into an index by
        // subtracting 1. The column is cut to a whole number: a centre of 640.5 gives 342 for the
        // first hero.
        addBtn(normal, pressed, Point(static_cast<float>(static_cast<int>(cx + kHeroColumns[n - 1])), 315), n,
               ButtonLayerBtn::EFFECT_NONE, 0);
    }
    addBtn("mainUI/lobby/bt_back_default.png", "mainUI/lobby/bt_back_touch.png", Point(cx + 422, 561), BTN_BACK,
           ButtonLayerBtn::EFFECT_PULSE, 0);
    addSprite("mainUI/char_selected_tag.png", Point(cx - 480, 0), SPR_CHECK);
    // The mark was added at a provisional place; this moves it to the stored hero.
    checkedMark(CharacterData::sharedCharacterData()->selectedCharacter);
    return true;
}

void LayerCharacterSelect::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-10);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerCharacterSelect::onExit()
{
    setTouchEnabled(false);
    ButtonLayer::onExit();
}

bool LayerCharacterSelect::onTouchBegan(Touch* touch)
{
    // The mark is hidden while a finger is down. Both the ended and the cancelled handler must
    // show it again, or it would stay hidden.
    setSpriteVisible(SPR_CHECK, false);
    handleTouchBegin(touch);
    return true;
}

void LayerCharacterSelect::onTouchEnded(Touch* touch)
{
    setSpriteVisible(SPR_CHECK, true);
    handleTouchEnd(touch);
}

void LayerCharacterSelect::onTouchCancelled(Touch* touch)
{
    setSpriteVisible(SPR_CHECK, true);
    handleTouchCancel(touch);
}

void LayerCharacterSelect::checkedMark(int heroType)
{
    // Keeps a stored value out of range from reading past the columns: 5 marks the third hero.
    const int t = std::clamp(heroType, 0, 2);
    setSpritePosition(SPR_CHECK, Point(static_cast<float>(static_cast<int>(winSize.width / 2 + kCheckColumns[t])), 240));
}

void LayerCharacterSelect::buttonSelected(int tag)
{
    // The layer still takes touches during the delay and slide, and a second choice would start a
    // second close.
    if (choiceTaken) return;
    choiceTaken = true;
    AudioEngine* audio = AudioEngine::getInstance();
    if (tag >= BTN_HERO_FIRST && tag <= BTN_HERO_LAST) {
        audio->playEffect("snd/s_19.mp3");
        CharacterData::sharedCharacterData()->selectedCharacter = tag - 1;
        checkedMark(tag - 1);
        disappearAction();
    } else if (tag == BTN_BACK) {
        audio->playEffect("snd/suc.mp3");
        if (gMainMenu) gMainMenu->loadCharacter(CharacterData::sharedCharacterData()->selectedCharacter);
        close();
    } else {
        audio->playEffect("snd/s_23.mp3");
        disappearAction();
    }
}

void LayerCharacterSelect::disappearAction()
{
    // The menu loads the hero before the slide, so it already shows the choice when it is
    // uncovered.
    if (gMainMenu) gMainMenu->loadCharacter(CharacterData::sharedCharacterData()->selectedCharacter);
    runAction(Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.3f, Point(DeviceConfig::relativePixel(1280), 0)),
                               CallFunc::create(this, callfunc_selector(LayerCharacterSelect::endDisappeared))));
}

void LayerCharacterSelect::endDisappeared()
{
    close();
}

void LayerCharacterSelect::close()
{
    closeLayer();
    if (gMainMenu) gMainMenu->layerObjectsHide(true);
}
