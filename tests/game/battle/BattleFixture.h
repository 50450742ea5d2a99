#pragma once

#include "EngineFixture.h"

#include <ctime>
#include <string>
#include <vector>

namespace engine {
class RecordingAudioBackend;
class Scene;
}
class LayerGameVorlakField;

/// A battle on the null backend: the game's search paths, a fresh profile, the battle services,
/// a recording audio device and clocks the test moves by hand.
class BattleFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A field layer built and entered on a running scene, as the battle scene would show it.
    LayerGameVorlakField* enterField();
    /// Steps frames until `seconds` of engine time have passed.
    void runSeconds(float seconds);
    /// Plays the intro and the READY letters until the battle is playing.
    void playUntilBattleRuns();
    /// Whether the recorded audio calls contain a line with every given piece.
    bool heard(const std::vector<std::string>& pieces) const;

    engine::RecordingAudioBackend* audio = nullptr;
    engine::Scene* scene = nullptr;  // the running scene holding the field layer
    std::time_t wallSeconds = 1000000;
    double pressSeconds = 100;
};
