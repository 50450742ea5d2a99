// A whole battle frame (field, 30 monsters, effects, HUD) drawn by the offscreen renderer, against
// raw SDL_RenderGeometry of the same draw list on the same kind of software renderer.

#include "BenchGame.h"
#include "BenchRatio.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <map>
#include <vector>

using namespace engine;

namespace {

// Measures one battle frame twice: through the engine's scene visit and as prepared SDL geometry
// calls. BattleOnStage builds the services, steps a field into a crowded fight and holds it there.
// A first draw fills the renderer's draw list, which RawSdl turns into its own vertices, indices,
// textures and runs. The benchmark then alternates the two sides, so scene traversal counts only
// on the engine's side and the conversion on neither.
constexpr int kWidth = BenchGame::kWidth, kHeight = BenchGame::kHeight;
constexpr int kMonsters = 30;
// Ground and flying monsters of the first worlds.
const int kMonsterIds[] = {1000, 1010, 1020, 1040, 1050, 1000};

/// The battle as it stands mid-fight, then held by a stop request so every frame draws the same.
struct BattleOnStage {
    // Declared first so that the services exist before the constructor body creates the field, and
    // are torn down after the other members.
    BenchGame services{"vorlak-bench-battle"};
    OffscreenRenderer* renderer = nullptr;

    BattleOnStage()
    {
        // The raw pointer is taken before the move. From then on the Director owns the renderer,
        // and this pointer is good only until the services' destructor destroys the Director.
        auto owned = OffscreenRenderer::create(kWidth, kHeight);
        renderer = owned.get();
        Director* director = Director::getInstance();
        director->setRenderer(std::move(owned));

        Scene* scene = Scene::create();
        LayerGameVorlakField* field = LayerGameVorlakField::create();
        scene->addChild(field);
        director->runWithScene(scene);
        for (int i = 0; i < 9 * 60; ++i) director->stepFrame();  // the intro and READY are over

        // The hero cannot be hurt, so the frame stays a fight however long the run lasts.
        if (VorlakPlayer* hero = field->getPlayer()) hero->addStatus(PLAYER_STATUS::VALUES(100), 0);
        // Monsters stand 30 units apart, from x = 100 to x = 970 for i = 29. The six-entry id
        // table is gone through five times, so id 1000, listed twice, makes ten of the thirty.
        for (int i = 0; i < kMonsters; ++i)
            GameVorlakSystem::npcSpawnManager->createMonster(kMonsterIds[i % 6], Point(float(100 + i * 30), 200), 0);
        VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
        for (int i = 1; effects && i <= 12; ++i) effects->playParticle(tagPARTICLE_EFFECT(i % 20), Point(float(80 * i), 300), true);
        // The particles get 20 frames to develop before the effects start, so the held frame shows
        // both part-way through.
        for (int i = 0; i < 20; ++i) director->stepFrame();
        for (int i = 1; effects && i <= 16; ++i)
            effects->playEffect(EFFECT_NUMBER(i), Point(float(60 * i), 250), false, i % 2 == 0);
        director->stepFrame();
        // Held from here on: nothing moves, each frame draws the same list.
        GameVorlakSystem::director->stopRequest(STOP_RESULT_PANEL);
        director->stepFrame();
    }
    // Visits the scene without stepping the Director, so repeated calls draw the held state and
    // game logic stays out of the timing.
    void draw()
    {
        renderer->beginFrame();
        Director::getInstance()->getRunningScene()->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
    }
};

/// The same draw list straight through SDL: one texture per run, the vertices converted once.
struct RawSdl {
    // The software renderer draws into this surface, so the surface must be created before it and
    // freed after it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::map<Texture2D*, SDL_Texture*> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int first, count;
    };
    std::vector<Run> runs;

    explicit RawSdl(const DrawList& list)
    {
        // The vertical axis is turned over for SDL, whose y grows downward: y = 0 becomes 640 and
        // y = 640 becomes 0.
        for (const Vertex& v : list.vertices)
            vertices.push_back(SDL_Vertex{{v.x, kHeight - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
        indices.assign(list.indices.begin(), list.indices.end());
        for (const DrawCommand& cmd : list.commands) {
            // Commands of other kinds and empty ones make no run, so the run count can be lower
            // than the command count.
            if (cmd.kind != DrawCommand::Kind::Triangles || cmd.indexCount == 0) continue;
            SDL_Texture* tex = nullptr;
            if (cmd.texture && cmd.texture->getSurface()) {
                // Runs that share an engine texture share one SDL texture, so the upload happens
                // once per distinct texture. A command without a texture or surface keeps null and
                // is drawn in plain vertex colours.
                auto it = textures.find(cmd.texture);
                if (it == textures.end())
                    it = textures.emplace(cmd.texture, SDL_CreateTextureFromSurface(renderer, cmd.texture->getSurface())).first;
                tex = it->second;
            }
            const SDL_BlendMode blend = cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                        : cmd.blend == BlendMode::None   ? SDL_BLENDMODE_NONE
                                                                         : SDL_BLENDMODE_BLEND;
            runs.push_back(Run{tex, blend, int(cmd.firstIndex), int(cmd.indexCount)});
        }
    }
    ~RawSdl()
    {
        // Textures go before the renderer, because destroying an SDL renderer also frees its
        // textures and would leave these pointers dangling.
        for (auto& [t, tex] : textures)
            if (tex) SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame()
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Runs keep the order of the draw list, since overlapping blended triangles depend on it.
        for (const Run& r : runs) {
            // SDL takes the blend mode from the texture when there is one and from the renderer's
            // draw state otherwise, so it is set in the matching place.
            if (r.texture)
                SDL_SetTextureBlendMode(r.texture, r.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, r.blend);
            // Indices count from the start of the whole vertex array, so that array is passed
            // entire and only the index range moves: first 6 with count 12 reads indices 6 to 17.
            SDL_RenderGeometry(renderer, r.texture, vertices.data(), int(vertices.size()), indices.data() + r.first, r.count);
        }
    }
};

void battle_frame_offscreen(benchmark::State& state)
{
    BattleOnStage battle;
    // One untimed draw is needed first, because RawSdl copies the list this draw leaves in the
    // renderer.
    battle.draw();
    const DrawList& list = battle.renderer->getDrawList();
    RawSdl raw(list);
    state.counters["vertices"] = double(list.vertices.size());
    state.counters["runs"] = double(raw.runs.size());
    state.counters["objects"] = double(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_ID(4)) +
                                       GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_ID(5)));
    measureAgainstReference(state, [&] { battle.draw(); }, [&] { raw.frame(); });
}
// Manual time is required because measureAgainstReference reports only the engine's share of an
// iteration; the default timing would include the reference too.
BENCHMARK(battle_frame_offscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
