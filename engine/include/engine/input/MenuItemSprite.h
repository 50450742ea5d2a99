#pragma once

#include "engine/input/MenuItem.h"

namespace engine {

/// A menu item shown by node images: normal, selected (while pressed) and disabled (when not enabled).
/// The images are its children, placed by their lower-left corner; its size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite() = default;
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    /// The item's colour and opacity reach its images.
    void setColor(const Color3B& c) override;
    void setOpacity(uint8_t o) override;

protected:
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();
    Node* normal_ = nullptr;         // child
    Node* selectedImage_ = nullptr;  // child
    Node* disabled_ = nullptr;       // child
};

} // namespace engine
