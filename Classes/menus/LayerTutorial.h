#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

#include <string>

class TutorialDelegate;

/// The scripted tutorial overlay: a dimmed layer with a board on which script lines type out, a
/// bobbing finger while they type, and a pulsing cursor that can mark a touch target. The host
/// decides every step; the overlay only reports touches back to it.
class LayerTutorial : public engine::LayerColor {
public:
    static constexpr int kFingerActionTag = 7788;
    static constexpr int kArrowActionTag = 8899;
    static constexpr int kTouchPriority = -255;
    static constexpr float kTypeInterval = 0.05f;
    static constexpr float kTargetHalfSide = 50;

    ENGINE_CREATE_FUNC(LayerTutorial)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void setTutorial(int chapter, TutorialDelegate* host, int progress);
    void showScript(int chapter, int progress);
    /// Line `progress` of the chapter's script; empty when there is none to show.
    std::string getScript(int chapter, int progress);
    void showCursor(const engine::Point& p, bool keepBoard, bool isTarget);
    void closeCursor();
    void showBoard(bool visible);
    void fingerAction(bool on);
    void showScriptAction(float dt);
    void showScriptActionEnd();
    void clearProgressTouch();

    /// The longest well-formed UTF-8 start of text (typing stops there).
    static std::string wellFormedPrefix(const std::string& text);

    engine::Sprite* getBoard() const { return board.get(); }
    engine::Sprite* getFinger() const { return finger.get(); }
    engine::Sprite* getCircle() const { return circle.get(); }
    engine::Sprite* getArrow() const { return arrow.get(); }
    engine::LabelTTF* getTextLabel() const { return textLabel.get(); }
    const std::string& getCurrentText() const { return currentText; }
    bool isTyping() const;
    bool isTargetOn() const { return targetOn; }
    const engine::Point& getTargetPoint() const { return targetPoint; }
    int getTargetTouchCount() const { return targetTouchCount; }
    bool isProgressTouchArmed() const { return progressTouchArmed; }

private:
    LayerTutorial() = default;
    void stopTypingSound();

    engine::RefPtr<engine::Sprite> board;
    engine::RefPtr<engine::Sprite> finger;
    engine::RefPtr<engine::Sprite> circle;
    engine::RefPtr<engine::Sprite> arrow;
    TutorialDelegate* host = nullptr;  // not retained: the host holds this overlay
    engine::RefPtr<engine::LabelTTF> textLabel;
    int typedCount = 0;
    unsigned typingSound = 0;
    std::string currentText;
    float textSize = 0;
    bool targetOn = false;
    engine::Point targetPoint;
    int targetTouchCount = 0;
    bool progressTouchArmed = false;
    engine::Size winSize;
};
