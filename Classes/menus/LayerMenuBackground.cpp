/*
 * Builds the main menu and switches between it and the screens it opens. A button press arrives in
 * buttonSelected, which hides parts of the menu if needed and adds the chosen screen as a child.
 * popFromLobby and popFromTutorial bring the menu back. loadCharacter rebuilds the hero card and
 * can be called again for another hero. The profile is saved when the layer enters and when it
 * leaves.
 */
#include "menus/LayerMenuBackground.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/VorlakGameDataPlayer.h"
#include "menus/LayerCharacterSelect.h"
#include "menus/LayerLanguage.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerPopupYesNo.h"
#include "menus/LayerRanking.h"
#include "menus/LayerTutorial2.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

using namespace engine;

LayerMenuBackground* gMainMenu = nullptr;

namespace {

// loadCharacter removes the ids from SPR_ILLUSTRATION to SPR_DESCRIPTION as a range. SPR_CARD, the
// card's background, must stay outside it because only init adds that sprite.
enum SPRITE { SPR_ILLUSTRATION = 0, SPR_NAME = 1, SPR_CLASS = 2, SPR_DESCRIPTION = 3, SPR_CARD = 4 };
constexpr int kStatLabels = 4;
// The stat column's x is fixed by the first card built in the process.
int gStatColumnX = -1;

// Patterns may use int conversions only; one with a single %d ignores b. Text beyond 63 characters
// is cut off.
std::string format(const char* pattern, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace

LayerMenuBackground::LayerMenuBackground()
{
    gMainMenu = this;
}

LayerMenuBackground::~LayerMenuBackground()
{
    // A new menu may be built before the old one is destroyed. The check keeps the old destructor
    // from clearing the pointer to the new layer.
    if (gMainMenu == this) gMainMenu = nullptr;
}

bool LayerMenuBackground::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), winSize.width, winSize.height)) return false;
    const float cx = winSize.width / 2;
    Sprite* bg = Sprite::create("mainUI/lobby_bg.png");
    DeviceConfig::setPosition(winSize.width / 2, winSize.height / 2, bg);
    addChild(bg);

    upper = LayerMainUpper::create();
    upper->setPosition(0, 0);
    addChild(upper.get(), 2);
    upper->chargeHeart();

    setThisSpriteLayer();
    ranking = LayerRanking::create();
    addChild(ranking.get());
    addSprite("mainUI/choose_chr_bg.png", Point(cx + 188, 332), SPR_CARD);
    loadCharacter(CharacterData::sharedCharacterData()->selectedCharacter);

    addBtn("mainUI/bt_select_chr_default.png", "mainUI/bt_select_chr_touch.png", Point(cx + 188, 150), BTN_HERO,
           ButtonLayerBtn::EFFECT_PULSE, 1);
    addBtn("mainUI/bt_ready_default.png", "mainUI/bt_ready_touch.png", Point(cx + 222, 62), BTN_READY,
           ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/bt_tuto_default.png", "mainUI/bt_tuto_touch.png", Point(cx - 402, 50), BTN_TUTORIAL,
           ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/bt_lang_default.png", "mainUI/bt_lang_touch.png", Point(cx - 273, 50), BTN_LANGUAGE,
           ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/bt_story_default.png", "mainUI/bt_story_touch.png", Point(cx - 143, 50), BTN_STORY,
           ButtonLayerBtn::EFFECT_NONE, 0);
    return true;
}

// Replaces the hero's four sprites and four stat labels, removing the old ones first so their ids
// are free again. Types count from 0 but image names from 1, so type 0 loads char_il_1.png. A
// negative type falls back to 0.
void LayerMenuBackground::loadCharacter(int charType)
{
    ENGINE_ASSERT(MAX_CHARACTERS > charType, "hero type out of range");
    if (charType < 0) charType = 0;
    for (int id = SPR_ILLUSTRATION; id <= SPR_DESCRIPTION; ++id) removeSprite(id);
    for (int id = 0; id < kStatLabels; ++id) removeLabel(id);
    const float cx = winSize.width / 2;
    const int n = charType + 1;
    addSprite(format("mainUI/character/char_il_%d.png", n).c_str(), Point(cx + 252, 326), SPR_ILLUSTRATION);
    addSprite(format("mainUI/character/name_%d.png", n).c_str(), Point(cx + 92, 517), SPR_NAME);
    addSprite(format("mainUI/character/class_%d.png", n).c_str(), Point(cx + 82, 456), SPR_CLASS);
    const int language = CharacterData::sharedCharacterData()->language;
    // Language 1 has its own position for the description image; the others share one and put the
    // language number in the file name.
    if (language == 1)
        addSprite(format("mainUI/character/1_txt_%d.png", n).c_str(), Point(cx + 191, 238), SPR_DESCRIPTION);
    else
        addSprite(format("mainUI/character/%d_txt_%d.png", language, n).c_str(), Point(cx + 174, 244),
                  SPR_DESCRIPTION);

    // A negative value means not set yet. On a 960-wide screen cx is 480 and the column lands at
    // 534; later cards reuse it.
    if (gStatColumnX < 0) gStatColumnX = static_cast<int>(cx + 54);
    const PLAYER_STATS_UNIQUE& row = VorlakGameDataPlayer::getPlayerStats(charType);
    const int values[kStatLabels] = {row.ages, row.hp, row.sp, row.spd};
    const float ys[kStatLabels] = {408, 375, 343, 311};
    for (int i = 0; i < kStatLabels; ++i)
        addLabel(format("%d", values[i]).c_str(), "mainUI/font/number_b.fnt",
                 Point(static_cast<float>(gStatColumnX), ys[i]), i, 12);
}

void LayerMenuBackground::onEnter()
{
    ButtonLayer::onEnter();
    AudioEngine::getInstance()->playBackgroundMusic("snd/ost2.mp3", true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleUpdate();
    CharacterData* profile = CharacterData::sharedCharacterData();
    if (!profile->openTutorial) {
        // Set before the tutorial opens and saved below, so the tutorial opens by itself only on
        // the first entry for a profile.
        profile->openTutorial = true;
        buttonSelected(BTN_TUTORIAL);
    }
    profile->saveScriptPlayerData();
}

void LayerMenuBackground::onExit()
{
    CharacterData::sharedCharacterData()->saveScriptPlayerData();
    setTouchEnabled(false);
    unscheduleUpdate();
    ButtonLayer::onExit();
}

void LayerMenuBackground::update(float dt)
{
    if (upper) upper->update(dt);
}

// Unlike hideForScreen, this also sets menuActive, so buttonSelected ignores presses while the
// parts are hidden. The upper bar is left as it is in both cases.
void LayerMenuBackground::layerObjectsHide(bool visible)
{
    menuActive = visible;
    ButtonVisible(visible);
    SpriteVisible(visible);
    for (int id = 0; id < kStatLabels; ++id) setLabelVisible(id, visible);
    if (ranking) ranking->setVisible(visible);
}

// Leaves menuActive alone. With labels false the stat labels keep their present visibility.
void LayerMenuBackground::hideForScreen(bool labels)
{
    ButtonVisible(false);
    SpriteVisible(false);
    if (ranking) ranking->setVisible(false);
    if (labels)
        for (int id = 0; id < kStatLabels; ++id) setLabelVisible(id, false);
}

void LayerMenuBackground::buttonSelected(int tag)
{
    if (!menuActive) return;
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    switch (tag) {
    case BTN_READY:
        // One lobby at a time: the reference stays set until popFromLobby clears it.
        if (lobby) return;
        hideForScreen(false);
        lobby = LayerLobby::create();
        addChild(lobby.get(), 0);
        break;
    case BTN_HERO:
        addChild(LayerCharacterSelect::create(), 2);
        break;
    case BTN_TUTORIAL:
        // Turns menuActive off, so the menu's buttons stay dead until popFromTutorial.
        layerObjectsHide(false);
        addChild(LayerTutorial2::create(), 3);
        break;
    case BTN_LANGUAGE:
        hideForScreen(true);
        addChild(LayerLanguage::create(), 3);
        break;
    case BTN_STORY: {
        LayerPopupYesNo* popup = LayerPopupYesNo::create();
        popup->setPopupCase(1);
        addChild(popup, 3);
        break;
    }
    default:
        break;
    }
}

void LayerMenuBackground::popFromLobby()
{
    layerObjectsHide(true);
    // Drops this layer's reference, which lets BTN_READY open a new lobby. It does not take the
    // lobby out of the children.
    lobby.reset();
}

void LayerMenuBackground::popFromTutorial()
{
    layerObjectsHide(true);
}

// A negative amount leaves its label unchanged: (-1, 500) updates only the gold.
void LayerMenuBackground::setMoneyLabel(int rubies, int gold)
{
    if (!upper) return;
    if (rubies >= 0) upper->setCash(rubies);
    if (gold >= 0) upper->setGold(gold);
}
