// Data tables and the component system against the 16.7 ms frame budget.
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/JsonClient.h"
#include "core/MonsterAiDataManager.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakGameStage.h"
#include "core/VorlakObjectManager.h"
#include "core/VorlakObjectName.h"
#include "objects/VorlakFieldObject.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times two kinds of data work and expresses each as a share of a 60 Hz frame. One benchmark
// parses the script tables from memory; the other updates a component system over a field of
// minimal objects. Both prepare their input first and hand only the repeated work to
// runAgainstFrameBudget, which averages it over the iterations.
constexpr double kFrameSeconds = 1.0 / 60.0;

/// Runs body once per benchmark iteration and reports its share of the frame budget.
template <class Body>
void runAgainstFrameBudget(benchmark::State& state, Body&& body)
{
    using clock = std::chrono::steady_clock;
    // One clock reading spans the whole loop, so short bodies are not swamped by timer calls. A
    // mean of 1 ms gives a share of 0.06, and a run with no iterations reports 0.
    auto start = clock::now();
    for (auto _ : state)
        body();
    double seconds = std::chrono::duration<double>(clock::now() - start).count();
    reportFrameShare(state, state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0.0);
}

// A file that cannot be opened gives an empty string rather than an error, which is what the
// caller tests for.
std::string readScript(const char* name)
{
    std::ifstream in(std::string(VORLAK_BENCH_RESOURCE_DIR) + "/scripts/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void load_all_tables(benchmark::State& state)
{
    // The scripts are read before timing starts, so the figure covers parsing and table building
    // but not the disk.
    const std::string profile = readScript("player.json");
    const std::string levels = readScript("playerlevel.xml");
    const std::string stages = readScript("stage.xml");
    const std::string heroes = readScript("player.xml");
    const std::string monsters = readScript("monster.xml");
    const std::string groups = readScript("spawnGroup.xml");
    const std::string ai = readScript("monsterAi.xml");
    const std::string names = readScript("objectName.json");
    if (profile.empty() || stages.empty() || monsters.empty() || ai.empty()) {
        state.SkipWithError("scripts not found in the build's resources");
        return;
    }
    runAgainstFrameBudget(state, [&] {
        auto p = CharacterData::createDetached();
        p->readProfileBuffer(profile.data(), profile.size());
        p->loadExpTableBuffer(levels.data(), levels.size());
        VorlakGameStage::loadScriptBuffer(stages.data(), stages.size(), 0);
        // These tables are static and outlive an iteration, so they are emptied before reloading;
        // otherwise later iterations would start from filled tables and measure different work.
        VorlakGameDataPlayer::_playerStatsUniq.clear();
        VorlakGameDataPlayer::loadScriptBuffer(heroes.data(), heroes.size());
        VorlakGameDataMonster::clearTables();
        VorlakGameDataMonster::loadMonsterBuffer(monsters.data(), monsters.size());
        VorlakGameDataMonster::loadSpawnGroupBuffer(groups.data(), groups.size());
        MonsterAiDataManager::destroyData();
        MonsterAiDataManager::loadBuffer(ai.data(), ai.size());
        Json::Value root;
        JsonClient::parseJson(names.data(), names.size(), root);
        VorlakObjectName table;
        table.readNames(root);
        // Using sizes from the results keeps the optimiser from discarding the loads as unused.
        benchmark::DoNotOptimize(p->expTable.size() + VorlakGameStage::_phases.size() + table.getNames().size());
    });
}
BENCHMARK(load_all_tables);

/// A field object as small as the component system allows: it moves a little each frame.
class BenchObject : public VorlakFieldObject {
public:
    // The family is set in the initialiser list because setEntity, called in the body, passes it
    // on to fileEntity. The call reaches this class's own override, as the object under
    // construction is already a BenchObject.
    BenchObject(VorlakObjectManager& manager, FAMILY_ID family, unsigned t) : family(family)
    {
        type = t;
        setEntity(manager.createEntity());
    }
    void update(float dt) override
    {
        // With dt = 1/60 the object moves 2 units. From 100 it reaches 1138 on the 519th step and
        // turns; the next step brings it back to 1136, inside the range, so it does not turn again
        // at once.
        x += speed * dt;
        if (x > 1136 || x < 0)
            speed = -speed;
    }
    engine::Node* getBodyNode() override { return nullptr; }
    void setEntity(Entity* e) override { fileEntity(e, family); }
    engine::Rect getBoundingBox() override { return engine::Rect(); }
    bool isNodeFlipX() override { return false; }
    void flipX(bool) override {}
    float getBaseY() override { return 160; }
    float getSkyY() override { return 500; }
    void removeEntityCustom() override {}
    engine::Point getCenterPosition() override { return engine::Point(x, 160); }
    void setSpawnPositionY() override {}

private:
    FAMILY_ID family;
    float x = 100;
    float speed = 120;
};

void component_step_full_field(benchmark::State& state)
{
    // Declared before the objects so that it is destroyed after them; their entities come from
    // this manager.
    VorlakObjectManager manager;
    std::vector<std::unique_ptr<BenchObject>> field;
    auto add = [&](FAMILY_ID family, unsigned type, int count) {
        for (int i = 0; i < count; ++i)
            field.push_back(std::make_unique<BenchObject>(manager, family, type));
    };
    // The calls add up to 151 objects: one player, 30 monsters, 100 items and 20 projectiles.
    add(FAMILY_PLAYER, 0, 1);
    add(FAMILY_MONSTER_FLY, 1040, 15);
    add(FAMILY_MONSTER_GROUND, 1000, 15);
    add(FAMILY_ITEM, 10000, 100);
    add(FAMILY_PLAYER_PROJECTILE, 3010, 10);
    add(FAMILY_ENEMY_PROJECTILE, 3000, 10);
    ComponentSystem* system = new ComponentSystem(&manager);
    runAgainstFrameBudget(state, [system] { system->update(kFrameSeconds); });
    // The system holds a pointer to the local manager, so it is released before the objects and
    // the manager leave scope.
    system->release();
}
BENCHMARK(component_step_full_field);

} // namespace
