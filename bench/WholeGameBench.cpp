// The memory of the whole game over a long session on the null backend: seeded battles stage after
// stage, each built afresh, its phases spawning, the hero killing, effects, the merchant's shop and
// the run-over panel, for 100,000 frames after a warm-up. RSS growth over those frames is reported.

#include "BenchGame.h"
#include "ResidentMemory.h"

#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/panels/LayerPlayShop.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "objects/VorlakFieldObject.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

constexpr int kBattleFrames = 5000;     // one battle, then the next stage's
// Every stage, its map and its monsters met once, and the heap settled: the first twelve battles.
constexpr int kWarmUpBattles = 12;
constexpr int kFrames = kWarmUpBattles * kBattleFrames + 100000;
constexpr int kShopAt = 2400;           // the merchant's shop opens mid-battle
constexpr int kShopFrames = 240;
constexpr int kPanelAt = kBattleFrames - 400;  // the run-over panel closes each battle

/// The game as it starts, with a plain scene on stage; battles replace it.
class WholeGame {
public:
    WholeGame()
    {
        Director::getInstance()->runWithScene(Scene::create());
        Director::getInstance()->stepFrame();
    }

    /// A new battle of the given stage, replacing the one on stage.
    void startBattle(int stage)
    {
        CharacterData::sharedCharacterData()->currentStage = stage % CharacterData::STAGE_MAX;
        Random::seedGlobal = 1000 + stage;
        // The last battle leaves first and hands its hero back, as a battle ends in the main menu.
        Director::getInstance()->replaceScene(Scene::create());
        Director::getInstance()->stepFrame();
        Scene* scene = Scene::create();
        field = LayerGameVorlakField::create();
        scene->addChild(field);
        Director::getInstance()->replaceScene(scene);
        protectedHero = false;
    }

    /// One frame of the battle: the hero turns toward the nearest monster, as a thumb on the pad would.
    void step(int battleFrame)
    {
        VorlakPlayer* hero = field ? field->peekPlayer() : nullptr;
        if (hero && !protectedHero) {
            // The run must last: hits take no HP.
            hero->addStatus(PLAYER_STATUS::PLAYER_TUTORIAL, 0);
            protectedHero = true;
        }
        if (hero && battleFrame % 6 == 0) {
            const float x = hero->getBoundingBox().getMidX();
            float nearest = 0;
            bool any = false;
            for (const auto& [id, monster] : GameVorlakSystem::npcSpawnManager->getObjects()) {
                const float dx = monster->getBoundingBox().getMidX() - x;
                if (!any || std::abs(dx) < std::abs(nearest)) nearest = dx;
                any = true;
            }
            if (any && std::abs(nearest) > 5 && (nearest < 0) != hero->isFlipX()) field->pressedArrowButton(nearest < 0, false);
        }
        if (battleFrame == kShopAt) GameVorlakSystem::director->showPlayShop();
        if (battleFrame == kShopAt + kShopFrames) closeShop();
        if (battleFrame == kPanelAt) field->showResult(false);
        TextureCache::getInstance()->deliverAsyncResults();
        Director::getInstance()->stepFrame();
        // The recording device's log and the miss list are instruments, not the game's memory.
        if (battleFrame % 600 == 0) {
            services.audio->clearCalls();
            FileUtils::getInstance()->clearMisses();
        }
    }

    void closeShop()
    {
        std::vector<Node*> open{Director::getInstance()->getRunningScene()};
        while (!open.empty()) {
            Node* n = open.back();
            open.pop_back();
            if (auto* shop = dynamic_cast<LayerPlayShop*>(n)) {
                const Point exit = shop->convertToWorldSpace(shop->exitCentre());
                Director::getInstance()->getTouchDispatcher()->touchesBegan({{9, exit}});
                Director::getInstance()->getTouchDispatcher()->touchesEnded({{9, exit}});
                return;
            }
            for (Node* c : n->getChildren()) open.push_back(c);
        }
    }

    BenchGame services{"vorlak-bench-whole-" + std::to_string(getpid())};
    LayerGameVorlakField* field = nullptr;
    bool protectedHero = false;
};

void whole_game_memory(benchmark::State& state)
{
    for (auto _ : state) {
        WholeGame game;
        long before = 0;
        int battles = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const int battleFrame = frame % kBattleFrames;
            if (battleFrame == 0) {
                if (battles == kWarmUpBattles) before = residentBytes();
                if (std::getenv("VORLAK_BENCH_TRACE"))
                    std::fprintf(stderr, "battle %d: rss %.2f MB, %ld engine objects\n", battles,
                                 static_cast<double>(residentBytes()) / (1024.0 * 1024.0), Ref::liveCount());
                game.startBattle(battles++);
            }
            game.step(battleFrame);
        }
        const long after = residentBytes();
        state.counters["battles"] = battles;
        state.counters["rss_before_mb"] = static_cast<double>(before) / (1024.0 * 1024.0);
        state.counters["rss_after_mb"] = static_cast<double>(after) / (1024.0 * 1024.0);
        // The goal: at most 0.01.
        state.counters["rss_growth"] = before ? static_cast<double>(after - before) / static_cast<double>(before) : 0.0;
    }
}
BENCHMARK(whole_game_memory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
