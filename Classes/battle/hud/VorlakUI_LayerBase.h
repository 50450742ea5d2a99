#pragma once

namespace engine {
class LayerColor;
}

/// One group of HUD nodes; each group adds its nodes to the HUD's shared colour layer.
class VorlakUI_LayerBase {
public:
    virtual ~VorlakUI_LayerBase() = default;

    /// The shared colour layer; used, not retained (the HUD manager holds it).
    void setLayer(engine::LayerColor* shared) { layer = shared; }
    engine::LayerColor* getLayer() const { return layer; }

    /// Creates the group's nodes and adds them to the shared layer.
    virtual void initLayer() = 0;
    /// The end of a battle.
    virtual void endGame() = 0;

protected:
    engine::LayerColor* layer = nullptr;  // not retained
};
