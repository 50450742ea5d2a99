#pragma once

#include "BattleFakes.h"

#include "EngineFixture.h"

#include <utility>
#include <vector>

namespace battlecore {

/// A composed battle on the null backend: the real composition root, director and component
/// system, the battle manager with recording spawners, a fake hero that runs the collision pass.
class BattleCoreFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts a battle at the profile's stage and runs it past the READY countdown.
    void startBattle(int stage = 0);
    /// The battle scene closes.
    void endBattle();
    /// Reports `n` kills of ordinary monsters (as the hero would).
    void killMonsters(int n, int type = 1000);
    /// Entities filed under families 1 to 10.
    int fieldEntityCount() const;

    GameVorlakDirector* director = nullptr;
    RecordingBattleManager* battle = nullptr;
    ComponentSystem* components = nullptr;
    engine::Node* field = nullptr;
    FakeFieldObject* hero = nullptr;
    /// Every clear effect asked for: (effect number, position).
    std::vector<std::pair<int, engine::Point>> clearEffects;
};

} // namespace battlecore
