#pragma once

#include "EngineFixture.h"

class LayerGameVorlakField;
class VorlakPlayer;

/// A battle field on the null backend through the game's own services: the game's search paths,
/// a fresh profile, the battle services and a recording audio device.
class BattleFieldFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds a field layer into `field` and runs it on a fresh scene; no frame is stepped.
    void runField();

    LayerGameVorlakField* field = nullptr;
    VorlakPlayer* hero = nullptr;
};
