#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class LayerProlog;

/// The first scene of every start: rating marks, logos and, unless seen, the illustrated story.
class SceneProlog : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(SceneProlog)
    ~SceneProlog() override;
    bool init() override;
    LayerProlog* getLayer() const { return layer.get(); }

private:
    SceneProlog();
    engine::RefPtr<LayerProlog> layer;
};
