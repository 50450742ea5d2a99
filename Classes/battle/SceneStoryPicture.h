#pragma once

#include "engine/scene/Scene.h"

class LayerStoryPicture;

/// The picture shown over the battle after the boss of a story stage; it leaves for the menu.
class SceneStoryPicture : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(SceneStoryPicture)
    ~SceneStoryPicture() override;
    bool init() override;

    LayerStoryPicture* getPictureLayer() const { return pictureLayer; }

    /// The choice handed on to the battle when the picture ends.
    static int _value;

private:
    SceneStoryPicture() = default;
    LayerStoryPicture* pictureLayer = nullptr;  // retained
};
