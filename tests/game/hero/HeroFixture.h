#pragma once

#include "EngineFixture.h"

#include "core/GameVorlakBattleManager.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class RecordingAudioBackend;
} // namespace engine
class VorlakBatchNodeEffet;

namespace herotest {

/// A monster with a box the test chooses; it does nothing on its own.
class FakeMonster : public VorlakMonster {
public:
    static FakeMonster* spawn(FAMILY_ID family, engine::Node* parent, const engine::Rect& box, int hp, int type = 1000);
    engine::Rect getBoundingBox() override { return box; }
    void setSpawnPositionY() override {}
    void setEntity(Entity* e) override { fileEntity(e, ownFamily); }

    engine::Rect box;

protected:
    explicit FakeMonster(FAMILY_ID family) : VorlakMonster(family), ownFamily(family) {}
    void act(float) override {}
    FAMILY_ID ownFamily;
};

/// The battle manager without its spawners: nothing it sends in reaches the field.
class QuietBattleManager : public GameVorlakBattleManager {
public:
    static QuietBattleManager* create();
    std::vector<int> sentIn;

protected:
    void createNpc(NPC_KIND, int id, const engine::Point&, float) override { sentIn.push_back(id); }
    void createItem(int, const engine::Point&) override {}
};

/// The battle services on the null backend with a hero of the chosen type on a plain layer; the
/// field layer and the HUD are absent unless a test builds them. Movement is driven frame by frame.
class HeroFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The hero of a type, with its stand-in skeleton, standing on the base line at x.
    VorlakPlayer* makeHero(int type, float x = 400);
    FakeMonster* addMonster(FAMILY_ID family, const engine::Rect& box, int hp = 1000, int type = 1000);
    /// Whether the monster base takes hits (it lands apart from the hero).
    bool monstersReady();
    /// One frame of the hero alone (what the component system does for family 0).
    void heroFrame(float dt = 1.0f / 60.0f);
    /// The real frame: the engine's step (actions, timers) plus the hero's update.
    void frame(float dt = 1.0f / 60.0f);
    /// How many times a sound was played since the last clear.
    int played(const std::string& file) const;
    int& shop(int good);
    float dp(float v) const;

    VorlakPlayer* hero = nullptr;
    engine::Node* layer = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
    QuietBattleManager* battle = nullptr;
    long long clockSeconds = 1000;

private:
    /// The effect sheets, when the composition root does not build them.
    VorlakBatchNodeEffet* ownEffects = nullptr;
    float savedRightEdge = 0;
};

} // namespace herotest
