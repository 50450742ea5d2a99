#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
class Sprite;
}

/// White full-screen layer with the story picture; hands the stored choice on after 5 s.
class LayerStoryPicture : public engine::LayerColor {
public:
    static constexpr float kShowSeconds = 5.0f;

    ENGINE_CREATE_FUNC(LayerStoryPicture)
    ~LayerStoryPicture() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void popThis();
    engine::Sprite* getPicture() const { return picture; }

private:
    LayerStoryPicture() = default;
    engine::Sprite* picture = nullptr;  // retained
};
