/*
 * A menu item drawn with up to three child nodes, for its normal, selected and disabled looks.
 * State changes go to MenuItem first and then through updateImagesVisibility(), which leaves at
 * most one image visible. Swapping an image passes through replaceImage(), which keeps the slot,
 * the child list and the visibility in step.
 */
#include "engine/input/MenuItemSprite.h"

namespace engine {

namespace {
constexpr int kNormalZ = 0, kSelectedZ = 1, kDisabledZ = 2;

} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled)
{
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector)
{
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector)
{
    return createAutoreleased<MenuItemSprite>([&](MenuItemSprite* i) { return i->initWithNormalSprite(normal, selected, disabled, target, selector); });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    MenuItemSprite* item = create(normal, selected, disabled, nullptr, nullptr);
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector)
{
    // Runs before the images are set, so the base state is ready when they refresh the visibility.
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z)
{
    // Setting the same node again must stop here: it would be added a second time and then removed
    // as the old image.
    if (slot == image) return;
    if (image) {
        // Pinned to the origin, the image lines up with the touch box, which also starts at 0, 0.
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
        addChild(image, z);
    }
    // A null image only empties the slot. The slot is a plain pointer, so it is overwritten right
    // after its node is removed.
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, kNormalZ);
    // Only the normal image sets the size, so the touch area does not change when the item is
    // pressed or disabled.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image, kSelectedZ); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledZ); }

void MenuItemSprite::updateImagesVisibility()
{
    // A missing selected or disabled image falls back to the normal one.
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled image shows the normal one
    // even while selected.
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected()
{
    // The flag must change first, since the refresh reads it to choose the image.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setColor(const Color3B& c)
{
    MenuItem::setColor(c);
    // Hidden images are coloured too, so a later state change shows the same tint.
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setColor(c);
}

void MenuItemSprite::setOpacity(uint8_t o)
{
    MenuItem::setOpacity(o);
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setOpacity(o);
}

} // namespace engine
