#pragma once

#include "engine/scene/Scene.h"

/// Straight into a battle: reads the profile (a first start makes the writable save), builds the
/// battle services and starts a battle with the profile's hero at once, without the menus.
class BattleFirstScene : public engine::Scene {
public:
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(BattleFirstScene)
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    /// Runs from the scheduler, never from inside a scene change.
    void startBattle(float dt);
};
