#pragma once

#include "../menus/MenuFixture.h"

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Layer;
}

/// The stage-select family on the null backend: a running plain scene to put screens on, taps on
/// nodes, and what the sound device says about an effect.
class ScreensFixture : public MenuFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds the screen to a fresh running scene and steps one frame.
    void putOnStage(engine::Node* screen, int z = 0);
    engine::Scene* stage() const { return stage_; }
    /// The world position of a node's anchor.
    static engine::Point worldOf(const engine::Node* node);
    void tapNode(const engine::Node* node) { tap(worldOf(node)); }
    /// The channel the last playing of an effect took; -1 when it never played.
    int channelOf(const std::string& effect) const;
    bool effectSounding(const std::string& effect) const;
    /// Builds the battle services, for screens that start a battle.
    void withBattleServices();

private:
    engine::Scene* stage_ = nullptr;
    bool battleServices_ = false;
};
