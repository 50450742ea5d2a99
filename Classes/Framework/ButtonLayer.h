#pragma once

#include "Framework/ButtonLayerBtn.h"

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"

#include <map>
#include <memory>

namespace engine {
class Touch;
}

/// A colour layer with a registry of two-look image buttons by id. It hit-tests touches itself and
/// reports a completed press through buttonSelected. The layer owns its records.
///
/// Ownership of screens opened on top of others: the parent owns the child (addChild); closing is
/// closeLayer() (remove with clean-up); release by hand only what was retained by hand.
class ButtonLayer : public engine::LayerColor {
public:
    ~ButtonLayer() override;

    /// The subclass's reaction to a press released on the button.
    virtual void buttonSelected(int id) = 0;
    /// The face-up half of a card flip (runFlipAction); `object` is a boxed integer holding the
    /// button id, owned by the action (do not release it).
    virtual void flipNormal(engine::Ref* object) {}

    /// A second button under a registered id is a programming error and stops the program.
    void addBtn(const char* normalImage, const char* selectedImage, const engine::Point& pos, int id, int effect,
                int z);
    void addBtnChild(const char* childForNormal, const char* childForSelected, const engine::Point& pos, int id);
    void addBtnChildNode(engine::Node* childForNormal, engine::Node* childForSelected, const engine::Point& pos,
                         int id);
    void changeBtnChildNode(engine::Node* childForNormal, engine::Node* childForSelected, int id);
    void addEffect(ButtonLayerBtn::EFFECT_TYPE effect, int id);
    void getBtnPosition(int id, engine::Point& out) const;
    /// False hides both looks, which also disables the button.
    void setBtnVisible(int id, bool visible);
    void setBtnAnchor(int id, const engine::Point& anchor);
    void setSpreadRate(int id, float rate);
    void ButtonVisible(bool visible);
    /// Removes every button and ends a press in progress.
    void removeBtnAll();
    /// Tag of the flip action on a button's normal sprite.
    static constexpr int kFlipActionTag = 0x464C;
    /// Turns the card edge-on, calls flipNormal with the id, then turns the new face into view.
    /// The button cannot be pressed until the flip ends.
    void runFlipAction(int id, const char* name);
    void selectingAction(ButtonLayerBtn* btn, bool pressed);

    bool handleTouchBegin(engine::Touch* touch);
    void handleTouchMove(engine::Touch* touch);
    void handleTouchEnd(engine::Touch* touch);
    /// A cancelled press returns to the normal look and selects nothing.
    void handleTouchCancel(engine::Touch* touch);

    /// Default routing of targeted touches to the handlers; subclasses may override and call them.
    bool onTouchBegan(engine::Touch* touch) override { return handleTouchBegin(touch); }
    void onTouchMoved(engine::Touch* touch) override { handleTouchMove(touch); }
    void onTouchEnded(engine::Touch* touch) override { handleTouchEnd(touch); }
    void onTouchCancelled(engine::Touch* touch) override { handleTouchCancel(touch); }

    /// Removes the layer from its parent with clean-up. Safe inside the layer's own touch or action
    /// callback: the layer stays alive until the end of the frame.
    void closeLayer();

    ButtonLayerBtn* getBtn(int id) const;
    bool isPressing() const { return pressing; }
    int getPressedId() const { return pressedId; }
    size_t getBtnCount() const { return buttons.size(); }

protected:
    ButtonLayer() = default;

    std::map<int, std::unique_ptr<ButtonLayerBtn>> buttons;
    bool pressing = false;
    int pressedId = -1;

private:
    static bool inside(const ButtonLayerBtn& btn, const engine::Point& p, float rate);
    void releasePress();
    int pressedTouchId_ = -1;
};
