#pragma once

#include "engine/input/MenuItemSprite.h"

#include <string>

namespace engine {

class SpriteFrame;

/// A MenuItemSprite whose images are sprites made from image files; an empty name means no image.
/// A missing file shows the sprite placeholder (and logs), never a null item.
class MenuItemImage : public MenuItemSprite {
public:
    MenuItemImage() = default;
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Ref* target, SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback);
    bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             Ref* target, SEL_MenuHandler selector);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

} // namespace engine
