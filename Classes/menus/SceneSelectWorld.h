#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class LayerStageSelect2;

/// The plain stage list as a scene of its own.
class SceneSelectWorld : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(SceneSelectWorld)
    ~SceneSelectWorld() override;
    bool init() override;
    LayerStageSelect2* getLayer() const { return layer.get(); }

private:
    SceneSelectWorld() = default;
    engine::RefPtr<LayerStageSelect2> layer;
};
