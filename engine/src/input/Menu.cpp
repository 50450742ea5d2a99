/*
 * Turns one tracked touch into a press on a menu item. A touch that begins on a usable item
 * selects it, moving shifts the selection to whatever lies under the finger, and the release
 * activates the item found there. Cancelling or leaving the stage drops the selection without
 * activating. The two align methods lay the children out around the menu's origin.
 */
#include "engine/input/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/MenuItem.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    Layer::init();
    touchMode_ = TouchMode::OneByOne;
    touchPriority_ = kMenuHandlerPriority;
    swallowsTouches_ = true;
    touchEnabled_ = true;
    Size win = Director::getInstance()->getWinSize();
    setPosition(Point(win.width / 2, win.height / 2));
    // Later items get a higher order and so lie on top; null entries are skipped without using up
    // a number.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

Menu::~Menu() = default;

void Menu::registerWithTouchDispatcher()
{
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

bool Menu::isShownOnScreen() const
{
    // One hidden ancestor is enough to hide the menu, so the whole parent chain is checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    // The reverse walk relies on draw order, which may be stale after children were added or
    // reordered.
    const_cast<Menu*>(this)->sortChildrenIfNeeded();
    // Topmost first: the last child drawn is the one the finger sees.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    // A second finger is refused while one is tracked.
    if (tracking_ || !enabled_ || !running_ || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    // The selection may be null while tracking goes on, so a finger can slide off every item and
    // come back onto one.
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch)
{
    if (!tracking_) return;
    tracking_ = false;
    // Item handlers may remove the menu from its parent, so it holds itself to the end of this
    // call.
    RefPtr<Menu> self(this);
    RefPtr<MenuItem> pressed = std::move(selectedItem_);
    if (pressed) pressed->unselected();
    // Disabled, hidden or off stage since the press: the release activates nothing.
    if (!enabled_ || !running_ || !isShownOnScreen()) return;
    // The item under the finger now: a release moved off every item activates nothing.
    RefPtr<MenuItem> item(itemForTouch(touch));
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) { deselect(); }

void Menu::deselect()
{
    tracking_ = false;
    RefPtr<MenuItem> item = std::move(selectedItem_);
    if (item) item->unselected();
}

void Menu::onExit()
{
    deselect();
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    // Starting at minus one padding cancels the extra one the loop adds. Two items 40 high with
    // padding 10 give 90 in all, so y starts at 45 and the centres land at 25 and -25.
    float height = -padding;
    for (Node* child : children_) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : children_) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    float width = -padding;
    for (Node* child : children_) width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs left to right: widths 100 and 60 with padding 10 total 170, so x starts at -85 and the
    // centres are -35 and 55.
    float x = -width / 2;
    for (Node* child : children_) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

} // namespace engine
