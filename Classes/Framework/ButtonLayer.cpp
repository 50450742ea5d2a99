/*
 * Keeps image buttons in a map by id and turns touches into button presses. handleTouchBegin finds
 * the button under the finger, records its id and the touch's id, and switches to the pressed
 * look; the end or cancel of that same touch switches back, and an end on the button calls
 * buttonSelected. One press runs at a time, and pressing, pressedId and pressedTouchId_ describe
 * it. Methods that take the id of an existing button do nothing when the id is unknown.
 */
#include "Framework/ButtonLayer.h"

#include "Framework/CloseLayer.h"

#include "Framework/ActionUtil.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

using namespace engine;

ButtonLayer::~ButtonLayer() = default;  // the records release their sprites

ButtonLayerBtn* ButtonLayer::getBtn(int id) const
{
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second.get();
}

void ButtonLayer::addBtn(const char* normalImage, const char* selectedImage, const Point& pos, int id, int effect,
                         int z)
{
    if (buttons.count(id)) ENGINE_ASSERT(0, "button id already registered");
    Sprite* normal = Sprite::create(normalImage ? normalImage : "");
    Sprite* selected = Sprite::create(selectedImage ? selectedImage : "");
    normal->setPosition(pos);
    normal->setTag(id);
    selected->setPosition(pos);
    // Both looks share one position, and the pressed one stays hidden until a press swaps them.
    selected->setVisible(false);
    auto btn = std::make_unique<ButtonLayerBtn>(normal, selected);
    // Any value other than EFFECT_PULSE counts as no effect, so 5 gives a button that stands
    // still.
    btn->effect = effect == ButtonLayerBtn::EFFECT_PULSE ? ButtonLayerBtn::EFFECT_PULSE : ButtonLayerBtn::EFFECT_NONE;
    addChild(normal, z);
    addChild(selected, z);
    // Both looks pulse, so the button keeps moving whichever of them is visible.
    if (btn->effect == ButtonLayerBtn::EFFECT_PULSE) {
        ActionUtil::buwangbuwang(normal);
        ActionUtil::buwangbuwang(selected);
    }
    buttons[id] = std::move(btn);
}

void ButtonLayer::addBtnChild(const char* childForNormal, const char* childForSelected, const Point& pos, int id)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    if (childForNormal) {
        Sprite* s = Sprite::create(childForNormal);
        s->setPosition(pos);
        btn->normalSprite->addChild(s);
    }
    if (childForSelected) {
        Sprite* s = Sprite::create(childForSelected);
        s->setPosition(pos);
        btn->selectedSprite->addChild(s);
    }
}

void ButtonLayer::addBtnChildNode(Node* childForNormal, Node* childForSelected, const Point& pos, int id)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    if (childForNormal) {
        childForNormal->setPosition(pos);
        btn->normalSprite->addChild(childForNormal);
    }
    if (childForSelected) {
        childForSelected->setPosition(pos);
        btn->selectedSprite->addChild(childForSelected);
    }
}

// The child to replace is found by the tag of the new node, so the new node must carry the same
// tag as the old one; with a different tag the old child stays and the new one is added beside it.
void ButtonLayer::changeBtnChildNode(Node* childForNormal, Node* childForSelected, int id)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    // Held across the removal: the node given may be the very child it replaces.
    if (childForNormal) {
        RefPtr<Node> keep(childForNormal);
        btn->normalSprite->removeChildByTag(childForNormal->getTag(), true);
        btn->normalSprite->addChild(childForNormal);
    }
    if (childForSelected) {
        RefPtr<Node> keep(childForSelected);
        btn->selectedSprite->removeChildByTag(childForSelected->getTag(), true);
        btn->selectedSprite->addChild(childForSelected);
    }
}

void ButtonLayer::addEffect(ButtonLayerBtn::EFFECT_TYPE, int id) { (void)getBtn(id); }

void ButtonLayer::getBtnPosition(int id, Point& out) const
{
    // For an unknown id `out` keeps the value the caller gave it.
    if (ButtonLayerBtn* btn = getBtn(id)) out = btn->normalSprite->getPosition();
}

void ButtonLayer::setBtnVisible(int id, bool visible)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    btn->normalSprite->setVisible(visible);
    // The pressed look is hidden even when the button is shown, since a visible button starts in
    // its normal look.
    btn->selectedSprite->setVisible(false);
}

void ButtonLayer::setBtnAnchor(int id, const Point& anchor)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    btn->normalSprite->setAnchorPoint(anchor);
    btn->selectedSprite->setAnchorPoint(anchor);
}

void ButtonLayer::setSpreadRate(int id, float rate)
{
    if (ButtonLayerBtn* btn = getBtn(id)) btn->spreadRate = rate;
}

void ButtonLayer::ButtonVisible(bool visible)
{
    for (auto& [id, btn] : buttons) setBtnVisible(id, visible);
}

void ButtonLayer::removeBtnAll()
{
    // Take the map first: removing a sprite may run exit callbacks that look buttons up.
    std::map<int, std::unique_ptr<ButtonLayerBtn>> old;
    old.swap(buttons);
    pressing = false;
    pressedId = -1;
    pressedTouchId_ = -1;
    for (auto& [id, btn] : old) {
        btn->normalSprite->removeFromParentAndCleanup(true);
        btn->selectedSprite->removeFromParentAndCleanup(true);
    }
}

// The first orbit turns the sprite from 0 to 90 degrees, where it is edge-on and flipNormal can
// change the picture unseen. The second starts at 270 and ends at 360, so the new face is not
// mirrored.
void ButtonLayer::runFlipAction(int id, const char* name)
{
    ButtonLayerBtn* btn = getBtn(id);
    if (!btn) return;
    // The boxed id belongs to the callback action, which keeps it until it is destroyed.
    Action* flip = Sequence::create(
        OrbitCamera::create(0.5f, 1, 0, 0, 90, 0, 0),
        CallFuncO::create(this, callfuncO_selector(ButtonLayer::flipNormal), Integer::create(id)),
        OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0));
    // handleTouchBegin looks for this tag to refuse presses while the flip runs.
    flip->setTag(kFlipActionTag);
    btn->normalSprite->runAction(flip);
}

void ButtonLayer::selectingAction(ButtonLayerBtn* btn, bool pressed)
{
    if (!btn) return;
    // Ends any scaling still running from the previous press or release. It ends the pulse as
    // well, which is why the pulse is started again below.
    btn->normalSprite->stopAllActions();
    btn->selectedSprite->stopAllActions();
    btn->normalSprite->setVisible(!pressed);
    btn->selectedSprite->setVisible(pressed);
    const float scale = pressed ? 1.05f : 1.0f;
    btn->normalSprite->runAction(ScaleTo::create(0.1f, scale));
    btn->selectedSprite->runAction(ScaleTo::create(0.1f, scale));
    if (btn->effect == ButtonLayerBtn::EFFECT_PULSE) {
        ActionUtil::buwangbuwang(btn->normalSprite);
        ActionUtil::buwangbuwang(btn->selectedSprite);
    }
}

// Tests against a rectangle centred on the normal sprite's position. The size comes from the
// texture rectangle, which scaling does not change, so the pulse does not move the edges. For a
// width of 100, a rate of 1.5 reaches 75 to each side and a rate of 1 reaches 50; points on the
// edge count as inside.
bool ButtonLayer::inside(const ButtonLayerBtn& btn, const Point& p, float rate)
{
    const Size s = btn.normalSprite->getTextureRect().size;
    const Point c = btn.normalSprite->getPosition();
    const float hw = s.width * rate / 2, hh = s.height * rate / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

bool ButtonLayer::handleTouchBegin(Touch* touch)
{
    if (pressing) return true;  // one press at a time; a second finger is claimed and ignored
    if (!touch) return false;
    const Point p = touch->getLocation();
    for (auto& [id, btn] : buttons) {
        // A hidden button cannot be pressed.
        if (!btn->normalSprite->isVisible()) continue;
        // A press would stop the flip before flipNormal, losing what the flip hands out.
        if (btn->normalSprite->getActionByTag(kFlipActionTag)) continue;
        // The map is walked by ascending id, so where two buttons overlap the lower id gets the
        // press, whatever their z order.
        if (!inside(*btn, p, btn->spreadRate)) continue;
        pressing = true;
        pressedId = id;
        pressedTouchId_ = touch->getID();
        selectingAction(btn.get(), true);
        return true;
    }
    return false;
}

void ButtonLayer::handleTouchMove(Touch*) {}

// pressedId is left as it is, because handleTouchEnd still needs it after this call. If the button
// is gone, getBtn gives null and selectingAction ignores it.
void ButtonLayer::releasePress()
{
    pressing = false;
    pressedTouchId_ = -1;
    selectingAction(getBtn(pressedId), false);
}

void ButtonLayer::handleTouchEnd(Touch* touch)
{
    // A second finger is claimed in handleTouchBegin too, so its end also arrives here; the touch
    // id keeps it from ending the first finger's press.
    if (!pressing || !touch || touch->getID() != pressedTouchId_) return;
    releasePress();
    // The release is tested at rate 1, not at spreadRate: a press may begin in the widened margin,
    // but it selects only when the finger lifts within the button's own size.
    ButtonLayerBtn* btn = getBtn(pressedId);
    // buttonSelected may remove the buttons or close the layer: nothing is touched after it.
    if (btn && inside(*btn, touch->getLocation(), 1.0f)) buttonSelected(pressedId);
}

void ButtonLayer::handleTouchCancel(Touch* touch)
{
    if (!pressing || !touch || touch->getID() != pressedTouchId_) return;
    releasePress();
}

void ButtonLayer::closeLayer()
{
    closeLayerNode(this);
}
