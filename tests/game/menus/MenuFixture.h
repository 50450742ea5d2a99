#pragma once

#include "EngineFixture.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Geometry.h"

#include <string>

class ButtonLayer;
class CharacterData;
namespace engine {
class Node;
class Scene;
}

/// Screens outside the battle on the null backend: a fresh profile in the test's writable folder,
/// the recording audio backend, a settable calendar clock and finger helpers.
class MenuFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    CharacterData& profile();
    engine::RecordingAudioBackend& audio() { return *audio_; }
    /// Counts the recorded calls that contain `text`.
    int audioCalls(const std::string& text) const;

    /// A press and release of one finger at a world point.
    void tap(const engine::Point& at, int finger = 0);
    void press(const engine::Point& at, int finger = 0);
    void release(const engine::Point& at, int finger = 0);
    /// The world position of a registered button of a screen.
    engine::Point buttonAt(ButtonLayer& layer, int id);
    void tapButton(ButtonLayer& layer, int id) { tap(buttonAt(layer, id)); }
    /// Steps game time; images asked for load before each frame.
    void stepSeconds(float seconds);
    void settleImageLoads();
    engine::Scene* runningScene();
    /// Runs the scene, replacing the one running, and steps into it.
    void showScene(engine::Scene* scene);

    int64_t clockNow = 1'800'000'000;

private:
    engine::RecordingAudioBackend* audio_ = nullptr;
};
