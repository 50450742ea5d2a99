#pragma once

#include "core/System.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace engine {
class LayerColor;
class Ref;
}

class VorlakUI_ControlLayer;
class VorlakUI_DynamicLayer;
class VorlakUI_MenuLayer;
class VorlakUI_StaticLayer;

/// The battle HUD: owns the shared colour layer and its four groups of nodes (controls, gauges and
/// counters, pause menu, fixed frame). The battle director steps, pauses and resumes it; its own
/// node is never on stage. Building it makes its dynamic layer the hero's gauge listener.
class VorlakUIManager : public System {
public:
    /// Autoreleased; the field layer retains it and adds getLayerUI() to itself.
    static VorlakUIManager* create();
    VorlakUIManager();
    ~VorlakUIManager() override;

    /// The HUD's frame step: the dynamic layer's updateFrame.
    void update(float dt) override;
    /// Play and exit shown, pad stopped, combo frozen.
    void pause() override;
    /// Pause button shown, pad released, combo running.
    void resume() override;

    /// Slides the HUD in (true) or back above the screen (false) over 0.3 s; opening shows the combo
    /// widget and opens the controls once the slide has ended.
    void openLayer(bool open);
    /// Callback of openLayer: a boxed 0 shows the combo widget and opens the controls, 1 hides the
    /// combo widget, anything else does nothing.
    void showCombo(engine::Ref* object);
    void startGame();
    void endGame();

    virtual engine::LayerColor* getLayerUI() const { return layerUI.get(); }
    virtual VorlakUI_ControlLayer* getControl() const { return controlLayer.get(); }
    virtual VorlakUI_MenuLayer* getMenu() const { return menuLayer.get(); }
    virtual VorlakUI_StaticLayer* getStatic() const { return staticLayer.get(); }
    virtual VorlakUI_DynamicLayer* getDynamic() const { return dynamicLayer.get(); }

    /// Tag of the slide action on the colour layer.
    static constexpr int kSlideActionTag = 0x5544;

protected:
    void initLayers();

    engine::RefPtr<engine::LayerColor> layerUI;
    std::unique_ptr<VorlakUI_ControlLayer> controlLayer;
    engine::RefPtr<VorlakUI_MenuLayer> menuLayer;  // a Ref: it is the target of its menu items
    std::unique_ptr<VorlakUI_StaticLayer> staticLayer;
    std::unique_ptr<VorlakUI_DynamicLayer> dynamicLayer;
};
