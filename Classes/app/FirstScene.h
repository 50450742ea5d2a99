#pragma once

#include "engine/scene/Scene.h"

/// The first scene at start-up: reads the profile, builds the battle services and starts a
/// battle with the profile's hero. (The menus take its place later.)
class FirstScene : public engine::Scene {
public:
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(FirstScene)
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    /// Runs from the scheduler, never from inside a scene change.
    void startBattle(float dt);
};
