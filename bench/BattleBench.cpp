// A battle on the null backend: one director tick over a full field against the 60 Hz frame
// budget, and the memory of a long seeded battle that keeps spawning and killing.
#include "core/ComponentSystem.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakGameDataMonster.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/FieldLayerMonster.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "objects/VorlakFieldObject.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"

#include "BenchRatio.h"
#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <vector>

namespace {

const int kMonsterKinds[] = {1000, 1012, 1021, 1033, 1040, 1052, 1061, 1071};
const int kBossKinds[] = {6000, 6010, 6020, 6030, 6040};
const int kItemKinds[] = {10000, 10001, 10002, 10006, 10008};
const int kProjectileKinds[] = {3000, 3002, 3005, 3006, 3010};

/// The battle services of the composition root around one running scene, seeded.
class BattleWorld {
public:
    BattleWorld()
    {
        engine::Director::getInstance();
        engine::FileUtils::getInstance()->setResourceRoot(VORLAK_BENCH_RESOURCE_DIR);
        engine::GLView::sharedOpenGLView()->setFrameSize(1136, 640);
        engine::GLView::sharedOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
        audio = engine::AudioEngine::getInstance()->useRecordingBackend();
        DeviceConfig::isHd = 1;
        DeviceConfig::winSize = engine::Size(1136, 640);
        DeviceConfig::rightEdge = 1136;
        Random::seedGlobal = 424242;
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->stepFrame();
        GameVorlakSystem::Init();
        engine::LayerColor* field = GameVorlakSystem::getFieldNode();
        scene->addChild(field);
        field->addChild(GameVorlakSystem::fieldMonster->getLayer(), 2);
        // What the field layer hangs under the field node: effects, labels and particles must run
        // in the scene, or they never end.
        for (engine::SpriteBatchNode* sheet : GameVorlakSystem::batchNodeEffect->getBatchNode())
            field->addChild(sheet, 5);
        labels = engine::Layer::create();
        field->addChild(labels, 4);
        GameVorlakSystem::coinLabelLayer = labels;
        particles = engine::Layer::create();
        field->addChild(particles, 5);
        GameVorlakSystem::registParticleLayer(particles);
        GameVorlakSystem::npcSpawnManager->setParentNode(scene);
        GameVorlakSystem::projectileSpawnManager->setParentNode(scene);
        scene->addChild(GameVorlakSystem::director);
        startBattle();
    }

    ~BattleWorld()
    {
        endBattle();
        engine::AutoreleasePool::getInstance()->clear();
        GameVorlakSystem::fieldMonster->getLayer()->removeFromParentAndCleanup(true);
        GameVorlakSystem::coinLabelLayer = nullptr;
        GameVorlakSystem::registParticleLayer(nullptr);
        GameVorlakSystem::Release();
        engine::Director::destroyInstance();
    }

    void startBattle()
    {
        hero = GameVorlakSystem::playerSpawnManager->getPlayer(0);
        GameVorlakSystem::itemSpawnManager->prepareFeverCoins();
        GameVorlakSystem::director->gamePlaying(false);
    }

    void endBattle()
    {
        GameVorlakSystem::playerSpawnManager->deletePlayer(hero);
        hero = nullptr;
        GameVorlakSystem::npcSpawnManager->clearObjects();
        GameVorlakSystem::projectileSpawnManager->clearObjects();
        GameVorlakSystem::itemSpawnManager->clearObjects();
        GameVorlakSystem::playerSpawnManager->clearObjects();
    }

    size_t monsters() const { return GameVorlakSystem::npcSpawnManager->getObjects().size(); }
    size_t items() const { return GameVorlakSystem::itemSpawnManager->getObjects().size(); }
    size_t projectiles() const { return GameVorlakSystem::projectileSpawnManager->getObjects().size(); }

    void addMonster()
    {
        int kind = kMonsterKinds[Random::randGlobal(1000) % std::size(kMonsterKinds)];
        GameVorlakSystem::npcSpawnManager->addMonster(kind, engine::Point(400, 0));
    }
    bool bossOnField() const
    {
        for (const auto& entry : GameVorlakSystem::npcSpawnManager->getObjects())
            if (VorlakGameDataMonster::isBoss(static_cast<int>(entry.second->getType())))
                return true;
        return false;
    }
    /// A full field has one boss among its monsters; the next one is the next boss of the stages.
    void addBoss()
    {
        int kind = kBossKinds[nextBoss++ % std::size(kBossKinds)];
        GameVorlakSystem::npcSpawnManager->addMonster(kind, engine::Point(800, 0));
    }
    void addItem()
    {
        int kind = kItemKinds[Random::randGlobal(1000) % std::size(kItemKinds)];
        float x = static_cast<float>(100 + Random::randGlobal(900));
        GameVorlakSystem::itemSpawnManager->spawnItem(kind, engine::Point(x, 200), false);
    }
    void addProjectile()
    {
        int kind = kProjectileKinds[Random::randGlobal(1000) % std::size(kProjectileKinds)];
        float x = static_cast<float>(100 + Random::randGlobal(900));
        GameVorlakSystem::projectileSpawnManager->lunch(kind, engine::Point(x, 300), engine::Point(1136 - x, 160), 0,
                                                        60, 10);
    }

    /// Tops the field up to the given counts.
    void fill(size_t monsterCount, size_t itemCount, size_t projectileCount)
    {
        if (!hero)
            hero = GameVorlakSystem::playerSpawnManager->getPlayer(0);
        if (monsterCount > 0 && !bossOnField())
            addBoss();
        for (int guard = 0; monsters() < monsterCount && guard < 100; ++guard)
            addMonster();
        for (int guard = 0; items() < itemCount && guard < 200; ++guard)
            addItem();
        for (int guard = 0; projectiles() < projectileCount && guard < 100; ++guard)
            addProjectile();
    }

    /// What the screens of a played battle would do: leave the shop, let banners and freezes end,
    /// and start again when the hero has fallen.
    void playOn()
    {
        GameVorlakDirector* director = GameVorlakSystem::director;
        if (director->isStoping(STOP_PLAY_SHOP))
            director->closePlayShop();
        std::vector<unsigned> holds(director->getStopList().begin(), director->getStopList().end());
        for (unsigned code : holds)
            director->stopDelete(code);
        if (director->getState() == GAME_STATE_FAILING || director->getState() == GAME_STATE_FAILED) {
            endBattle();
            startBattle();
        } else if (director->getState() != GAME_STATE_PLAYING) {
            director->resumeGame();
        }
    }

    /// Loads what a long run meets only now and then (every monster, trap and visitor kind, every
    /// effect and particle), so that a first meeting late in the run is not counted as growth.
    void meetEverything()
    {
        for (int type = 1000; type < 8000; ++type) {
            if (!VorlakGameDataMonster::hasClass(type))
                continue;
            const engine::Point at(600, 0);
            if (VorlakGameDataMonster::isObstacle(type))
                GameVorlakSystem::npcSpawnManager->addObstacle(type, at);
            else if (VorlakGameDataMonster::isSpecialmon(type))
                GameVorlakSystem::npcSpawnManager->addSpecialmon(type, at);
            else
                GameVorlakSystem::npcSpawnManager->addMonster(type, at);
        }
        if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
            for (int n = EFFECT_NUMBER_FIRST; n <= EFFECT_NUMBER_LAST; ++n)
                effects->playEffect(static_cast<EFFECT_NUMBER>(n), engine::Point(500, 300), false, false);
            for (int k = 0; k < PARTICLE_EFFECT_COUNT; ++k)
                effects->playParticle(static_cast<tagPARTICLE_EFFECT>(k), engine::Point(500, 300), false);
        }
        for (int frame = 0; frame < 120; ++frame) {
            engine::Director::getInstance()->stepFrame();
            playOn();
        }
        endBattle();
        startBattle();
    }

    /// Marks one registered monster for deletion, as a kill does.
    void killOne()
    {
        const auto& npcs = GameVorlakSystem::npcSpawnManager->getObjects();
        if (npcs.empty())
            return;
        auto it = npcs.begin();
        std::advance(it, Random::randGlobal(1000) % static_cast<int>(npcs.size()));
        it->second->SetWaitDelete();
    }

    engine::Scene* scene = nullptr;
    VorlakPlayer* hero = nullptr;
    size_t nextBoss = 0;
    engine::RecordingAudioBackend* audio = nullptr;
    engine::Layer* labels = nullptr;     // owned by the field node
    engine::Layer* particles = nullptr;  // owned by the field node
};

/// Resident memory after handing freed heap pages back, so the figure follows what is still held.
long trimmedResidentBytes()
{
    malloc_trim(0);
    return residentBytes();
}

void battle_tick_full_field(benchmark::State& state)
{
    BattleWorld world;
    world.fill(30, 100, 20);
    GameVorlakDirector* director = GameVorlakSystem::director;
    engine::Director* engineDirector = engine::Director::getInstance();
    using clock = std::chrono::steady_clock;
    double ticking = 0;
    long frames = 0;
    long held = 0;
    for (auto _ : state) {
        // One engine frame: the director's tick with the actions and timers the field runs.
        auto t0 = clock::now();
        engineDirector->stepFrame();
        ticking += std::chrono::duration<double>(clock::now() - t0).count();
        ++frames;
        if (!director->getStopList().empty() || director->getState() != GAME_STATE_PLAYING)
            ++held;
        world.playOn();
        // Outside the measured frame: the field kept full, a fresh battle now and then.
        if (frames % 60 == 0)
            world.fill(30, 100, 20);
        if (frames % 3600 == 0) {
            world.endBattle();
            world.startBattle();
            world.fill(30, 100, 20);
        }
    }
    state.counters["monsters"] = static_cast<double>(world.monsters());
    state.counters["boss"] = world.bossOnField() ? 1 : 0;
    state.counters["items"] = static_cast<double>(world.items());
    state.counters["projectiles"] = static_cast<double>(world.projectiles());
    state.counters["held_frames"] = static_cast<double>(held);
    reportFrameShare(state, frames ? ticking / static_cast<double>(frames) : 0.0);
}
BENCHMARK(battle_tick_full_field)->Unit(benchmark::kMicrosecond);

void battle_memory_100k(benchmark::State& state)
{
    constexpr int kFrames = 100000;
    // Every kind met once, then two battles: they load what every later battle reuses (sheets,
    // skeletons, sounds, stages).
    constexpr int kWarmUp = 12000;
    constexpr int kBattleFrames = 6000;
    for (auto _ : state) {
        BattleWorld world;
        world.meetEverything();
        long before = 0;
        for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
            if (frame == kWarmUp)
                before = trimmedResidentBytes();
            if (frame % 20 == 0)
                world.fill(30, 60, 12);
            if (frame % 9 == 0)
                world.killOne();
            if (frame % 5 == 0)
                world.addItem();
            GameVorlakSystem::componentSystem->deleteFieldObjectsWaiting();
            engine::Director::getInstance()->stepFrame();
            world.playOn();
            // The test device's call log and the file-miss list are instruments, not the game's memory.
            if (frame % 600 == 0) {
                world.audio->clearCalls();
                engine::FileUtils::getInstance()->clearMisses();
            }
            if (frame % kBattleFrames == kBattleFrames - 1) {
                world.endBattle();
                world.startBattle();
            }
        }
        long after = trimmedResidentBytes();
        state.counters["rss_before_mb"] = static_cast<double>(before) / (1024.0 * 1024.0);
        state.counters["rss_after_mb"] = static_cast<double>(after) / (1024.0 * 1024.0);
        state.counters["rss_growth"] = before ? static_cast<double>(after - before) / static_cast<double>(before) : 0.0;
    }
}
BENCHMARK(battle_memory_100k)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
