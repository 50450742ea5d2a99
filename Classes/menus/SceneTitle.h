#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class LayerTitle;

/// The title screen between the prologue and the main menu.
class SceneTitle : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(SceneTitle)
    ~SceneTitle() override;
    bool init() override;
    LayerTitle* getLayer() const { return layer.get(); }

private:
    SceneTitle();
    engine::RefPtr<LayerTitle> layer;
};
