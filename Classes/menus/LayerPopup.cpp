/*
 * Shows a modal question and passes the first answer to a callback. attachPopup runs the whole
 * sequence: init creates the dimmed layer and window, loadPopup adds the buttons and stores the
 * callback, and appearAction slides the window in. A pressed button ends in answer, which removes
 * the popup and then calls back.
 */
#include "menus/LayerPopup.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/input/MenuItemImage.h"

using namespace engine;

// With a null parent the popup is still built and returned, but the caller has to attach it.
LayerPopup* LayerPopup::attachPopup(int type, Node* content, Ref* target, Callback callback, int first, int second,
                                    Node* parent)
{
    LayerPopup* popup = LayerPopup::create();
    if (!popup) return nullptr;
    popup->loadPopup(type, content, target, std::move(callback), first, second);
    if (parent) parent->addChild(popup, 255);
    popup->appearAction();
    return popup;
}

bool LayerPopup::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    window = Sprite::create("mainUI/popup/popup_window.png");
    // Centred on the window, whatever its width (480 is the centre of a 960-wide screen).
    DeviceConfig::setPosition(win.width / 2, 320, window.get());
    window->setOpacity(180);
    addChild(window.get());
    return true;
}

void LayerPopup::loadPopup(int type, Node*, Ref* callbackTarget, Callback answerCallback, int first, int second)
{
    target = callbackTarget;
    callback = std::move(answerCallback);
    firstValue = first;
    secondValue = second;

    // Positions are relative to the window, since the menu becomes its child at (0, 0).
    auto item = [this](const char* off, const char* on, int tag, float x) {
        MenuItemImage* it = MenuItemImage::create(off, on, [this, tag](Ref*) { answer(tag); });
        it->setTag(tag);
        it->setPosition(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(75));
        return it;
    };
    // A repeated call replaces the old buttons instead of stacking a second menu on them.
    if (menu) menu->removeFromParentAndCleanup(true);
    if (type == TYPE_YESNO)
        menu = Menu::create(item("mainUI/popup/bt_yes_off.png", "mainUI/popup/bt_yes_on.png", ITEM_YES, 164),
                            item("mainUI/popup/bt_no_off.png", "mainUI/popup/bt_no_on.png", ITEM_NO, 370));
    else
        menu = Menu::create(item("mainUI/popup/bt_ok_off.png", "mainUI/popup/bt_ok_on.png", ITEM_OK, 267));
    menu->setPosition(0, 0);
    window->addChild(menu.get());
}

void LayerPopup::onEnter()
{
    LayerColor::onEnter();
    answered = false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerPopup::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

bool LayerPopup::onTouchBegan(Touch*)
{
    // The buttons' menu is asked first; whatever it leaves stops here, so the screen below the
    // dimmed window cannot be touched while the question is open.
    return true;
}

// Lowers the window by the same distance it then rises, so it ends where init placed it, at init's
// opacity of 180.
void LayerPopup::appearAction()
{
    const float rise = DeviceConfig::relativePixel(20);
    window->setPosition(window->getPositionX(), window->getPositionY() - rise);
    window->setOpacity(0);
    window->runAction(Spawn::create(EaseBackOut::create(MoveBy::create(0.1f, Point(0, rise))), FadeTo::create(0.1f, 180)));
}

// The popup is gone before the callback runs, so the callback can open another one. OK reports
// RESULT_YES like yes does. With a null target nothing is called, even if a callback was given.
void LayerPopup::answer(int itemTag)
{
    if (answered) return;
    answered = true;
    RefPtr<LayerPopup> self(this);   // the parent lets go below; the answer still needs this popup
    RefPtr<Ref> holder(target);
    removeFromParentAndCleanup(true);
    if (target && callback) callback(itemTag == ITEM_NO ? RESULT_NO : RESULT_YES, firstValue, secondValue);
}
