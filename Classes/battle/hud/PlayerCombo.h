#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class CustomLabelBMFont;
class SimpleProgressB;

/// The HUD's combo widget: the kill count with its caption sliding in from the left, a gauge that
/// drains over the combo window (the combo timer itself) and a combo text that lights and pulses.
class PlayerCombo : public engine::Node {
public:
    /// Combo window in frames; consumable item 4 lengthens it.
    static constexpr int kWindowFrames = 90;
    static constexpr int kLongWindowFrames = 110;
    /// From this count on the combo text pulses.
    static constexpr int kPulseCount = 15;

    /// Autoreleased; the dynamic HUD layer retains it and adds it to the HUD.
    static PlayerCombo* create();
    ~PlayerCombo() override;
    bool init() override;

    /// One battle frame: drains the window and slides the count in or out. Frozen during a skill
    /// cut-in.
    virtual void upateCombo(float dt);

    /// Shows a new count and restarts the window.
    void setCombo(int count);
    void comboTextAction(int count);
    void pause(bool paused);
    void comboHwalWhal(bool on) {}

    /// The window length this widget was built with.
    int getWindowFrames() const { return windowFrames; }
    bool isShown() const { return shown; }
    SimpleProgressB* getComboGauge() const { return comboGauge; }
    CustomLabelBMFont* getCountLabel() const { return countLabel; }
    engine::Sprite* getComboCaption() const { return comboCaption; }
    engine::Sprite* getComboTextOn() const { return comboTextOn; }
    engine::Sprite* getGaugeBack() const { return gaugeBack; }
    engine::Node* getSlideNode() const { return slideNode; }

    /// Tag of the combo gauge among the widget's children.
    static constexpr int kGaugeTag = 1;

protected:
    PlayerCombo() = default;

private:
    // Retained, released on destruction.
    engine::Sprite* comboTextOn = nullptr;
    engine::Sprite* gaugeBack = nullptr;
    engine::Sprite* comboCaption = nullptr;
    SimpleProgressB* comboGauge = nullptr;
    CustomLabelBMFont* countLabel = nullptr;
    engine::Node* slideNode = nullptr;
    bool shown = false;
    int windowFrames = kWindowFrames;
};
