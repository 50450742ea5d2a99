// A battle's worth of effect churn: 1,000 effect plays (and their removals) per simulated second,
// with some particles, for 60 s on the null renderer. The figure is the resident memory's growth
// over the measured minute, after a warm-up that fills the caches.
#include "ResidentMemory.h"

#include "Framework/DeviceConfig.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"

#include "engine/Engine.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"

#include <benchmark/benchmark.h>


namespace {

// Plays effects and particles at a fixed rate on a small hand-built scene and compares resident
// memory before and after the measured part. The benchmark sets up the engine, the services, a
// particle layer and the effect sheets, then calls churnSecond for each simulated second. One
// counter runs through warm-up and measurement, so the sequence of effects and positions continues
// instead of restarting.
constexpr int kFramesPerSecond = 60;
constexpr int kPlaysPerSecond = 1000;
constexpr int kParticlesPerSecond = 30;
constexpr int kWarmUpSeconds = 5;
constexpr int kMeasuredSeconds = 60;

/// One simulated second of plays spread over its frames, each frame stepped.
void churnSecond(VorlakBatchNodeEffet& effects, engine::Director& director, int& counter)
{
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        // Taking the difference of two rounded-down running totals spreads 1,000 plays over 60
        // frames without losing the remainder: frame 0 gets 16 - 0 = 16, frame 1 gets 33 - 16 =
        // 17, and the sum is exactly 1,000.
        const int plays = (kPlaysPerSecond * (frame + 1)) / kFramesPerSecond - (kPlaysPerSecond * frame) / kFramesPerSecond;
        for (int i = 0; i < plays; ++i, ++counter) {
            const auto n = static_cast<EFFECT_NUMBER>(EFFECT_NUMBER_FIRST + counter % EFFECT_NUMBER_LAST);
            effects.playEffect(n, engine::Point(float(counter % 1100), float(counter % 600)), false, counter % 2 == 0);
        }
        // 60 / 30 gives 2, so even frames play one particle each, 30 in a second.
        if (frame % (kFramesPerSecond / kParticlesPerSecond) == 0)
            effects.playParticle(static_cast<tagPARTICLE_EFFECT>(counter % PARTICLE_EFFECT_COUNT), engine::Point(300, 300),
                                 false);
        // Only the sheets are added to the scene here, not the effects object itself, so it is
        // advanced by hand before the Director's step.
        effects.update(1.0f / kFramesPerSecond);
        director.stepFrame();
    }
}

void effects_churn(benchmark::State& state)
{
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(VORLAK_BENCH_RESOURCE_DIR);
    engine::GLView::sharedOpenGLView()->setFrameSize(1136, 640);
    engine::GLView::sharedOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
    DeviceConfig::winSize = engine::Size(1136, 640);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    GameVorlakSystem::Init();
    engine::Layer* particles = engine::Layer::create();
    scene->addChild(particles, 4);
    // The services are pointed at a layer that is in the running scene. Its order of 4 puts
    // particles beneath the sheets, which are added at 5.
    GameVorlakSystem::particleLayer = particles;
    engine::RefPtr<VorlakBatchNodeEffet> effects(VorlakBatchNodeEffet::create());
    for (engine::SpriteBatchNode* sheet : effects->getBatchNode())
        scene->addChild(sheet, 5);
    director->stepFrame();

    int counter = 0;
    double growth = 0;
    size_t mostEffects = 0;
    for (auto _ : state) {
        for (int s = 0; s < kWarmUpSeconds; ++s)
            churnSecond(*effects, *director, counter);
        const long before = residentBytes();
        for (int s = 0; s < kMeasuredSeconds; ++s) {
            churnSecond(*effects, *director, counter);
            // Sampled at the end of each simulated second, so a higher peak inside a second does
            // not show.
            mostEffects = std::max(mostEffects, effects->getPlayingEffectCount());
        }
        const long after = residentBytes();
        // A fraction of the starting size: 100 MB growing to 101 MB gives 0.01, reported below as
        // 1 percent. An unreadable or zero start gives 0.
        growth = before > 0 ? double(after - before) / double(before) : 0;
    }
    state.counters["rss_growth_percent"] = growth * 100.0;
    state.counters["effects_alive_max"] = double(mostEffects);
    state.counters["particle_records_left"] = double(effects->getParticleRecordCount());
    // Warm-up plays count as well: one iteration is 65 seconds times 1,000, or 65,000 items.
    state.SetItemsProcessed(int64_t(state.iterations()) * (kWarmUpSeconds + kMeasuredSeconds) * kPlaysPerSecond);

    // The effects are cleared and released while the services and engine still exist, and the
    // layer pointer is reset before the engine is purged.
    effects->clearBatchNode();
    effects.reset();
    GameVorlakSystem::particleLayer = nullptr;
    GameVorlakSystem::Release();
    engine::purgeEngine();
}

} // namespace

// One iteration already simulates 65 seconds, or 3,900 frames, and a repeat would start with the
// memory already grown.
BENCHMARK(effects_churn)->Iterations(1)->Unit(benchmark::kMillisecond);
