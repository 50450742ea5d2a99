/*
 * Builds the battle's touch controls and turns touches into calls on the field layer. initLayer
 * leaves the controls closed and the skill button hidden, and stopped starts out true, so touches
 * count after both openUI(true) and stopController(false). A touch goes from touchBegan through
 * isTouchInside, which gives false while the controls are closed or stopped, to one of the pressed
 * methods and on to GameVorlakSystem::vorlakField. The pressed look comes from hiding a control's
 * default image, which touchMoved and touchEnded show again.
 */
#include "battle/hud/VorlakUI_ControlLayer.h"

#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "Framework/DropNode.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {
// Shop goods that open the skill button.
constexpr int kGoodOwnSkill = 1;
constexpr int kGoodMeteor = 11;
// Above z 0, where addControl puts the buttons, so the level badge and number are drawn over the
// skill button.
constexpr int kBadgeZ = 4;

float windowWidth() { return Director::getInstance()->getWinSizeInPixels().width; }

void showNode(Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}
} // namespace

VorlakUI_ControlLayer::VorlakUI_ControlLayer() : skillButtonX(static_cast<int>(windowWidth() - 234)) {}

VorlakUI_ControlLayer::~VorlakUI_ControlLayer() { releaseNodes(); }

void VorlakUI_ControlLayer::releaseNodes()
{
    for (Sprite** s : {&leftPadTouch, &leftPadDefault, &leftArrow, &rightPadTouch, &rightPadDefault, &rightArrow,
                       &actionDefault, &actionTouch, &jumpButton, &skillDefault, &skillTouch, &skillDisable})
        dropNode(*s);
    dropNode(skillLevelLabel);
}

// Takes a reference besides the one the layer holds, so the member pointers stay valid until
// releaseNodes. Without a layer the sprite is still created.
Sprite* VorlakUI_ControlLayer::addControl(const char* image, float x, float y)
{
    Sprite* sprite = Sprite::create(image);
    DeviceConfig::setPosition(x, y, sprite);
    if (layer) layer->addChild(sprite, 0);
    sprite->retain();
    return sprite;
}

void VorlakUI_ControlLayer::initLayer()
{
    const float w = windowWidth();
    leftPadDefault = addControl("ui/pad_right_default.png", 89, 73);
    leftPadTouch = addControl("ui/pad_right_touch.png", 89, 73);
    leftArrow = addControl("ui/bt_direction_right.png", 89, 73);
    rightPadDefault = addControl("ui/pad_right_default.png", 240, 73);
    rightPadTouch = addControl("ui/pad_right_touch.png", 240, 73);
    rightArrow = addControl("ui/bt_direction_right.png", 240, 73);
    actionDefault = addControl("ui/bt_action_default.png", w - 88, 72);
    actionTouch = addControl("ui/bt_action_touch.png", w - 88, 72);

    const int hero = CharacterData::sharedCharacterData()->selectedCharacter;
    ENGINE_ASSERT(hero >= 0 && hero <= 2, "selected hero out of range");
    // Hero 1 gets no jump button, so jumpButton stays null and its users have to test for it. For
    // heroes 0 and 2 it sits on the same spot as the action button.
    if (hero != 1)
        jumpButton = addControl("ui/bt_jump.png", w - 88, 72);

    skillDefault = addControl("ui/bt_pow_default.png", float(skillButtonX), 60);
    skillTouch = addControl("ui/bt_pow_touch.png", float(skillButtonX), 60);
    skillDisable = addControl("ui/bt_pow_disable.png", float(skillButtonX), 60);

    leftPadDefault->setFlipX(true);
    leftPadTouch->setFlipX(true);
    leftArrow->setFlipX(true);

    // For goods already bought these calls create the level badge and label; the lines after them
    // close the button again, so it starts hidden whatever was bought.
    skillBtnOpen(kGoodOwnSkill);
    skillBtnOpen(kGoodMeteor);
    skillOpened = false;
    skillDefault->setVisible(false);
    skillTouch->setVisible(false);
    skillDisable->setVisible(false);
    openUI(false);
}

void VorlakUI_ControlLayer::endGame() { stopController(true); }

void VorlakUI_ControlLayer::openUI(bool open)
{
    for (Node* n : {static_cast<Node*>(leftPadTouch), static_cast<Node*>(leftPadDefault),
                    static_cast<Node*>(leftArrow), static_cast<Node*>(rightPadTouch),
                    static_cast<Node*>(rightPadDefault), static_cast<Node*>(rightArrow),
                    static_cast<Node*>(actionDefault), static_cast<Node*>(actionTouch),
                    static_cast<Node*>(jumpButton)})
        showNode(n, open);
    uiOpened = open;
}

// Builds the hit area around the default image's position, taken as its centre, whether or not
// that image is visible. Pads gain one image width on their outer side and a third of the height
// above and below. For a 120 x 90 left pad at (200, 100), left is 120 and vertical 30, so the area
// runs from x 20 to 260 and y 25 to 175.
bool VorlakUI_ControlLayer::isTouchInside(Touch* touch, int area) const
{
    ENGINE_ASSERT(area >= AREA_LEFT_PAD && area <= AREA_SKILL, "unknown control area");
    if (!uiOpened || stopped || !touch) return false;
    const Sprite* base = nullptr;
    switch (area) {
    case AREA_LEFT_PAD: base = leftPadDefault; break;
    case AREA_RIGHT_PAD: base = rightPadDefault; break;
    case AREA_ACTION:
        // A blocked action button answers like a miss, so touchBegan goes on to test the skill
        // area.
        if (blockedAction) return false;
        base = actionDefault;
        break;
    default: base = skillDefault; break;
    }
    if (!base) return false;
    const Size size = base->getContentSize();
    float left = 0, right = 0, vertical = 0;
    if (area == AREA_LEFT_PAD) left = size.width;
    if (area == AREA_RIGHT_PAD) right = size.width;
    if (area == AREA_LEFT_PAD || area == AREA_RIGHT_PAD) vertical = size.height / 3;
    const Point p = base->getPosition();
    const Rect r(p.x - size.width / 2 - left, p.y - size.height / 2 - vertical, size.width + left + right,
                 size.height + 2 * vertical);
    return r.containsPoint(touch->getLocation());
}

// Tests the areas in a fixed order and acts on the first hit, so the left pad wins where areas
// overlap. Sliding onto a pad presses it, while action and skill need a fresh touch and ignore
// fromMove.
bool VorlakUI_ControlLayer::touchBegan(Touch* touch, bool fromMove)
{
    if (isTouchInside(touch, AREA_LEFT_PAD)) {
        leftPadDefault->setVisible(false);
        leftPressed = true;
        rightPressed = false;
        pressedArrow(true, fromMove);
    } else if (isTouchInside(touch, AREA_RIGHT_PAD)) {
        rightPadDefault->setVisible(false);
        rightPressed = true;
        leftPressed = false;
        pressedArrow(false, fromMove);
    } else if (isTouchInside(touch, AREA_ACTION)) {
        if (!fromMove) {
            actionDefault->setVisible(false);
            pressedAction();
        }
    } else if (isTouchInside(touch, AREA_SKILL)) {
        if (!fromMove && skillOpened) {
            skillDefault->setVisible(false);
            pressedSkill();
        }
    }
    return true;
}

void VorlakUI_ControlLayer::touchMoved(Touch* touch)
{
    if (!uiOpened) return;
    if (leftPressed) {
        if (!isTouchInside(touch, AREA_LEFT_PAD)) leftPadDefault->setVisible(true);
    } else if (rightPressed) {
        if (!isTouchInside(touch, AREA_RIGHT_PAD)) rightPadDefault->setVisible(true);
    }
}

void VorlakUI_ControlLayer::touchEnded(Touch*)
{
    if (!uiOpened) return;
    if (leftPressed) leftPadDefault->setVisible(true);
    if (rightPressed) rightPadDefault->setVisible(true);
    actionDefault->setVisible(true);
    // Without this test a release would bring up the skill button before the skill is open.
    if (skillOpened) skillDefault->setVisible(true);
}

void VorlakUI_ControlLayer::stopController(bool stop) { stopped = stop; }

void VorlakUI_ControlLayer::skillBtnOpen(int kind)
{
    if (kind < 0 || kind >= CharacterData::PLAYSHOP_MAX) return;
    const int level = CharacterData::sharedCharacterData()->playshop[kind];
    // A level below 1 means not bought. The sprite test covers a call made before initLayer.
    if (level < 1 || !skillDefault) return;
    skillOpened = true;
    skillDefault->setVisible(true);
    skillTouch->setVisible(true);
    setSkillLv(level);
    // A call during a running pulse replaces it instead of stacking a second scale action. The
    // pulse takes 3 x (0.5 + 0.5) = 3 seconds.
    skillDefault->stopActionByTag(kSkillPulseTag);
    Action* pulse = Repeat::create(
        Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f)), 3);
    pulse->setTag(kSkillPulseTag);
    skillDefault->runAction(pulse);
}

// The badge and label are made on the first call; later ones change the text alone. The label
// shows the level given last: own skill 2 followed by meteor 3 in initLayer leaves 3.
void VorlakUI_ControlLayer::setSkillLv(int level)
{
    const std::string text = std::to_string(level);
    if (skillLevelLabel) {
        skillLevelLabel->setString(text.c_str());
        return;
    }
    const float w = windowWidth();
    Sprite* badge = Sprite::create("ui/skill_lv.png");
    DeviceConfig::setPosition(w - 240, 60, badge);
    if (layer) layer->addChild(badge, kBadgeZ);
    skillLevelLabel = CustomLabelBMFont::create(text.c_str(), "font/number_c.fnt");
    DeviceConfig::setPositionRetain(float(static_cast<int>(w - 220)), 34, skillLevelLabel);
    if (layer) layer->addChild(skillLevelLabel, kBadgeZ);
    skillLevelLabel->setAnchorPoint(Point(0, 0.5f));
    skillLevelLabel->setScale(0.7f);
}

void VorlakUI_ControlLayer::dashBtnOpen()
{
    Texture2D* tex = TextureCache::getInstance()->addImage("ui/bt_direction_dd_right.png");
    if (!tex) return;
    for (Sprite* arrow : {leftArrow, rightArrow}) {
        if (!arrow) continue;
        // Read before the texture changes and set again after, so the mirrored left arrow keeps
        // its direction.
        const bool flipped = arrow->isFlipX();
        arrow->setTexture(tex);
        arrow->setTextureRect(Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height));
        arrow->setFlipX(flipped);
    }
}

void VorlakUI_ControlLayer::jumpBtnOpen()
{
    if (!jumpButton) return;
    Texture2D* tex = TextureCache::getInstance()->addImage("ui/bt_doublejump.png");
    if (!tex) return;
    jumpButton->setTexture(tex);
    jumpButton->setTextureRect(Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height));
}

void VorlakUI_ControlLayer::skillBtnUsable(bool usable)
{
    showNode(skillDefault, usable);
    showNode(skillTouch, usable);
    showNode(skillDisable, !usable);
}

// The field pointer is read at the moment of the press; with no field layer the press is dropped.
void VorlakUI_ControlLayer::pressedArrow(bool left, bool fromMove)
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) field->pressedArrowButton(left, fromMove);
}

void VorlakUI_ControlLayer::pressedAction()
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) field->pressedActionButton();
}

void VorlakUI_ControlLayer::pressedSkill()
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) field->pressedSkillButton();
}
