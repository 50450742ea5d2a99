#pragma once

#include "battle/hud/VorlakUI_LayerBase.h"

namespace engine {
class Sprite;
class Touch;
}
class CustomLabelBMFont;

/// The battle's on-screen controls: a two-part direction pad, the action button, the jump button
/// (heroes 0 and 2) and the skill button once a skill is bought. It takes no touches itself: the
/// field layer hands it every touch and it answers with the field layer's press operations.
class VorlakUI_ControlLayer : public VorlakUI_LayerBase {
public:
    /// Control areas of isTouchInside.
    enum AREA { AREA_LEFT_PAD = 1, AREA_RIGHT_PAD = 2, AREA_ACTION = 3, AREA_SKILL = 4 };

    VorlakUI_ControlLayer();
    ~VorlakUI_ControlLayer() override;

    void initLayer() override;
    void endGame() override;

    virtual bool getBlockedAction() const { return blockedAction; }
    virtual void setBlockedAction(bool blocked) { blockedAction = blocked; }

    /// Shows or hides the pad, arrows, action and jump buttons (not the skill button).
    void openUI(bool open);
    /// A touch that starts, or (fromMove) a finger that moves onto a control. Always true.
    bool touchBegan(engine::Touch* touch, bool fromMove);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    bool isTouchInside(engine::Touch* touch, int area) const;
    void stopController(bool stop);
    /// Shows the skill button for in-battle shop good `kind` (1 own skill, 11 meteor) once bought.
    void skillBtnOpen(int kind);
    void dashBtnOpen();
    void jumpBtnOpen();
    void skillBtnUsable(bool usable);
    void setSkillLv(int level);

    bool isStopped() const { return stopped; }
    bool isUIOpened() const { return uiOpened; }
    bool isSkillOpened() const { return skillOpened; }
    bool isLeftPressed() const { return leftPressed; }
    bool isRightPressed() const { return rightPressed; }
    engine::Sprite* getLeftPadDefault() const { return leftPadDefault; }
    engine::Sprite* getRightPadDefault() const { return rightPadDefault; }
    engine::Sprite* getLeftArrow() const { return leftArrow; }
    engine::Sprite* getRightArrow() const { return rightArrow; }
    engine::Sprite* getActionDefault() const { return actionDefault; }
    engine::Sprite* getJumpButton() const { return jumpButton; }
    engine::Sprite* getSkillDefault() const { return skillDefault; }
    engine::Sprite* getSkillTouch() const { return skillTouch; }
    engine::Sprite* getSkillDisable() const { return skillDisable; }
    CustomLabelBMFont* getSkillLevelLabel() const { return skillLevelLabel; }

    /// Tag of the skill button's pulse.
    static constexpr int kSkillPulseTag = 0x534B;

private:
    engine::Sprite* addControl(const char* image, float x, float y);
    void releaseNodes();
    // The presses go to the battle's field layer.
    void pressedArrow(bool left, bool fromMove);
    void pressedAction();
    void pressedSkill();

    // Every sprite and the label: retained, released (and taken off the HUD) on destruction.
    engine::Sprite* leftPadTouch = nullptr;
    engine::Sprite* leftPadDefault = nullptr;
    engine::Sprite* leftArrow = nullptr;
    engine::Sprite* rightPadTouch = nullptr;
    engine::Sprite* rightPadDefault = nullptr;
    engine::Sprite* rightArrow = nullptr;
    engine::Sprite* actionDefault = nullptr;
    engine::Sprite* actionTouch = nullptr;
    engine::Sprite* jumpButton = nullptr;
    engine::Sprite* skillDefault = nullptr;
    engine::Sprite* skillTouch = nullptr;
    engine::Sprite* skillDisable = nullptr;
    CustomLabelBMFont* skillLevelLabel = nullptr;
    bool leftPressed = false;
    bool rightPressed = false;
    bool stopped = true;
    bool skillOpened = false;
    bool uiOpened = false;
    bool blockedAction = false;
    int skillButtonX = 0;
};
