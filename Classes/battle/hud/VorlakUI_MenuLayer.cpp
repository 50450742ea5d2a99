/*
 * Builds a menu of three image items and turns each press into a director call picked by the
 * item's tag. setLayer has to come before initLayer, or the menu is never put on the HUD;
 * initLayer has to come before showOptionMenu, menuVisible and endGame, which use the items
 * without a null check. Two flags, one for screens and one for the shop, must both allow touches
 * before the menu takes any.
 */
#include "battle/hud/VorlakUI_MenuLayer.h"

#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "Framework/DeviceConfig.h"

#include "engine/director/Director.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {
constexpr int kMenuZ = 10;

MenuItemImage* makeItem(const char* normal, const char* selected, VorlakUI_MenuLayer* target, int tag)
{
    MenuItemImage* item =
        MenuItemImage::create(normal, selected, target, menu_selector(VorlakUI_MenuLayer::menuHandler));
    item->setTag(tag);
    // Items start hidden; showOptionMenu or menuVisible decides what is seen.
    item->setVisible(false);
    // This reference belongs to the layer object and is given back in its destructor.
    item->retain();
    return item;
}
} // namespace

VorlakUI_MenuLayer* VorlakUI_MenuLayer::create()
{
    auto* menu = new VorlakUI_MenuLayer();
    menu->autorelease();
    return menu;
}

VorlakUI_MenuLayer::~VorlakUI_MenuLayer()
{
    // The items outlive this object if the HUD layer is still held: leave them with no target.
    for (MenuItemImage* item : {pauseItem, playItem, exitItem})
        if (item) item->setTarget(nullptr, nullptr);
    if (optionMenu) optionMenu->removeFromParentAndCleanup(true);
    safeRelease(pauseItem);
    safeRelease(playItem);
    safeRelease(exitItem);
    safeRelease(optionMenu);
}

void VorlakUI_MenuLayer::initLayer()
{
    // A winSize width of 0 counts as not set, and the director's size is used instead.
    const Size win = DeviceConfig::winSize.width > 0 ? DeviceConfig::winSize
                                                     : Director::getInstance()->getWinSizeInPixels();
    pauseItem = makeItem("bt_pause_default.png", "bt_pause_touch.png", this, TAG_PAUSE);
    pauseItem->setPosition(win.width - DeviceConfig::relativePixel(58) / 2,
                           win.height - DeviceConfig::relativePixel(78) / 2);
    // Cut to a whole pixel: a width of 1281 gives 648.5, so 648.
    const float middle = float(static_cast<int>(Director::getInstance()->getWinSizeInPixels().width / 2 + 8));
    exitItem = makeItem("mainUI/QD/icon_exit.png", "mainUI/QD/icon_exit.png", this, TAG_EXIT);
    DeviceConfig::setPosition(middle, 302, exitItem);
    playItem = makeItem("mainUI/QD/icon_play.png", "mainUI/QD/icon_play.png", this, TAG_PLAY);
    DeviceConfig::setPosition(middle, 380, playItem);

    optionMenu = Menu::create(pauseItem, playItem, exitItem);
    optionMenu->retain();
    optionMenu->setPosition(0, 0);
    // The setters skip a menu that does not exist yet, so flags set earlier take effect here.
    optionMenu->setEnabled(enabledByScreens && !heldByShop);
    if (layer) layer->addChild(optionMenu, kMenuZ);
}

void VorlakUI_MenuLayer::endGame() { showOptionMenu(false, false); }

void VorlakUI_MenuLayer::menuHandler(Ref* sender)
{
    auto* item = dynamic_cast<Node*>(sender);
    GameVorlakDirector* director = GameVorlakSystem::director;
    if (!item || !isMenuEnabled() || !director) return;
    // The in-battle shop holds the battle and resumes it itself when it closes.
    if (director->isStoping(STOP_PLAY_SHOP)) return;
    switch (item->getTag()) {
    case TAG_PLAY:
        director->resumeGame();
        if (layer) layer->setOpacity(0);
        break;
    case TAG_PAUSE:
        if (layer) layer->setOpacity(kPausedOpacity);
        director->pauseGame(false);
        break;
    case TAG_EXIT:
        director->exitGame();
        break;
    default:
        break;
    }
}

void VorlakUI_MenuLayer::showOptionMenu(bool showPause, bool hidePlay)
{
    // (true, false) leaves pause alone, (false, false) play and exit, (false, true) exit alone.
    pauseItem->setVisible(showPause);
    playItem->setVisible(!showPause);
    exitItem->setVisible(!showPause);
    if (hidePlay) playItem->setVisible(false);
}

void VorlakUI_MenuLayer::menuVisible(bool visible)
{
    pauseItem->setVisible(visible);
    playItem->setVisible(visible);
    exitItem->setVisible(visible);
}

void VorlakUI_MenuLayer::setMenuEnabled(bool enabled)
{
    enabledByScreens = enabled;
    if (optionMenu) optionMenu->setEnabled(enabledByScreens && !heldByShop);
}

void VorlakUI_MenuLayer::setHeldByShop(bool held)
{
    heldByShop = held;
    // Passes the screens' flag back unchanged just to recompute the result: if a screen has turned
    // the menu off, the shop letting go does not turn it on.
    setMenuEnabled(enabledByScreens);
}

bool VorlakUI_MenuLayer::isMenuEnabled() const { return optionMenu && optionMenu->isEnabled(); }
