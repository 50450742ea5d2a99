/*
 * Builds a sprite-based menu item from image file names or sprite frames. The create() overloads
 * funnel into the five-argument one, which loads a sprite for each name and hands them to
 * initWithNormalSprite(). Callback forms build the item first, without a target, and attach the
 * callback afterwards.
 */
#include "engine/input/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// An empty name means no image, not a failed load; a missing selected or disabled image is later
// replaced on screen by the normal one.
Node* imageFor(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected)
{
    return create(normal, selected, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled)
{
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector)
{
    return create(normal, selected, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector)
{
    auto* item = new MenuItemImage();
    if (item->initWithNormalImage(normal, selected, disabled, target, selector)) {
        item->autorelease();
        return item;
    }
    // The item has not joined the autorelease pool yet, so it is deleted directly.
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback)
{
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback)
{
    MenuItemImage* item = create(normal, selected, disabled, nullptr, nullptr);
    // Creation can return null, so the callback is attached only to an item that exists.
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Ref* target, SEL_MenuHandler selector)
{
    return initWithNormalSprite(imageFor(normal), imageFor(selected), imageFor(disabled), target, selector);
}

// Goes through setNormalImage(), so the item's content size, and with it the touch area, follows
// the new frame. The next two setters leave the size alone.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) { setSelectedImage(Sprite::createWithSpriteFrame(frame)); }
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) { setDisabledImage(Sprite::createWithSpriteFrame(frame)); }

} // namespace engine
