#pragma once

#include "engine/scene/Scene.h"

/// The first scene at start-up: the design frame, outlined, on the game's background colour.
class FirstScene : public engine::Scene {
public:
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(FirstScene)
    bool init() override;
};
