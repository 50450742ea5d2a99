// Sprite throughput of the node tree and renderer, each against hand-written code doing the same work.

#include "BenchRatio.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 1136, kHeight = 640;

// One sprite's placement and tint, read by both the scene builder and the hand-written path so
// that the two sides draw the same thing.
struct SpriteSpec {
    float x, y, rotation, scale;
    Color4B color;
};

// Values come from the index alone, so runs are repeatable. Sprite 40 gets x = 1480 % 1136 = 344,
// y = 3640 % 640 = 440, rotation 40 and scale 0.5 + 5 * 0.1 = 1.0.
std::vector<SpriteSpec> specs(int n)
{
    std::vector<SpriteSpec> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.push_back({float((i * 37) % kWidth), float((i * 91) % kHeight), float(i % 360), 0.5f + (i % 7) * 0.1f,
                       Color4B(uint8_t(i), uint8_t(255 - i % 256), 200, 255)});
    return out;
}

// A white texture leaves the sprite tints unchanged, and alpha 200 makes its pixels translucent.
// The surface is handed to the texture and not freed here.
Texture2D* makeTexture(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    return Texture2D::createWithSurface(s);
}

// The scene of `n` rotated, tinted sprites of one texture.
Scene* buildScene(const std::vector<SpriteSpec>& list, Texture2D* texture)
{
    Scene* scene = Scene::create();
    for (const SpriteSpec& s : list) {
        Sprite* sp = Sprite::createWithTexture(texture);
        sp->setPosition(s.x, s.y);
        sp->setRotation(s.rotation);
        sp->setScale(s.scale);
        // Drops the alpha, which loses nothing because specs() always sets it to 255.
        sp->setColor(Color3B(s.color.r, s.color.g, s.color.b));
        scene->addChild(sp);
    }
    return scene;
}

// What a minimal renderer must do for these sprites: transform four corners each.
void rawVertices(const std::vector<SpriteSpec>& list, float w, float h, std::vector<Vertex>& out)
{
    // The caller passes the same vector each time, so only the first call has to allocate.
    out.resize(list.size() * 4);
    Vertex* v = out.data();
    for (const SpriteSpec& s : list) {
        AffineTransform t = AffineTransform::translation(s.x, s.y)
                                .concat(AffineTransform::rotation(s.rotation))
                                .concat(AffineTransform::scale(s.scale, s.scale))
                                .concat(AffineTransform::translation(-w / 2, -h / 2));
        // Corner order is (0,0), (w,0), (0,h), (w,h), and v runs from 1 at y=0 to 0 at y=h. The
        // index pattern in RawSdl depends on this order.
        const float xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h}, us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            Point p = t.apply(Point(xs[k], ys[k]));
            *v++ = Vertex{p.x, p.y, s.color, us[k], vs[k]};
        }
    }
    // Keeps the compiler from dropping the vertex writes as unused work.
    benchmark::DoNotOptimize(out.data());
}

void sprites_submit(benchmark::State& state)
{
    auto list = specs(10000);
    RefPtr<Texture2D> texture(makeTexture(32, 32));
    RefPtr<Scene> scene(buildScene(list, texture.get()));
    // The RefPtrs above must be taken first: they keep the texture and scene alive when the pool
    // lets go of its references.
    AutoreleasePool::getInstance()->clear();
    NullRenderer renderer;
    renderer.setViewport(Size(kWidth, kHeight), Rect(0, 0, kWidth, kHeight), Size(kWidth, kHeight));
    std::vector<Vertex> raw;
    measureAgainstReference(
        state,
        [&] {
            renderer.beginFrame();
            scene->visit(renderer, AffineTransform::identity());
            renderer.endFrame();
            benchmark::DoNotOptimize(renderer.getDrawList().vertices.data());
        },
        [&] { rawVertices(list, 32, 32, raw); });
    state.counters["vertices"] = double(renderer.getDrawList().vertices.size());
}
// With manual time the library reports what is passed to SetIterationTime, not the wall time of
// the loop.
BENCHMARK(sprites_submit)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference work on its own, 40,000 vertices an iteration, to give it an absolute time as well
// as a ratio.
void sprites_submit_raw(benchmark::State& state)
{
    auto list = specs(10000);
    std::vector<Vertex> raw;
    for (auto _ : state) rawVertices(list, 32, 32, raw);
}
BENCHMARK(sprites_submit_raw)->Unit(benchmark::kMillisecond);

// The same quads straight through SDL_RenderGeometry on a software renderer.
struct RawSdl {
    // Members are initialised in declaration order, so the surface must stay above the renderer
    // that draws into it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Takes quads with y pointing up and flips them for SDL, where y points down: y = 0 becomes
    // 640. The texture is created from this object's own renderer, since SDL textures belong to
    // one renderer.
    RawSdl(Texture2D* t, const std::vector<Vertex>& quads)
    {
        texture = SDL_CreateTextureFromSurface(renderer, t->getSurface());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (const Vertex& v : quads)
            vertices.push_back(SDL_Vertex{{v.x, kHeight - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
        // Two triangles a quad, sharing the diagonal between corners 1 and 2. Quad 1 gives 4, 5,
        // 6, 6, 5, 7.
        for (int q = 0; q < int(quads.size() / 4); ++q)
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(q * 4 + k);
    }
    // Undoes the set-up in reverse: the texture goes before its renderer, and the renderer before
    // the surface it draws to.
    ~RawSdl()
    {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Clears to opaque black, then draws all the quads in a single call.
    void frame()
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    }
};

void sprites_frame_software(benchmark::State& state)
{
    auto list = specs(1000);
    RefPtr<Texture2D> texture(makeTexture(32, 32));
    RefPtr<Scene> scene(buildScene(list, texture.get()));
    AutoreleasePool::getInstance()->clear();
    auto renderer = OffscreenRenderer::create(kWidth, kHeight);
    renderer->setViewport(Size(kWidth, kHeight), Rect(0, 0, kWidth, kHeight), Size(kWidth, kHeight));
    std::vector<Vertex> quads;
    rawVertices(list, 32, 32, quads);
    // Vertices and indices are built once, outside the timing. The reference frame is therefore
    // drawing alone, while the engine side also walks the scene and builds its vertices each
    // frame.
    RawSdl raw(texture.get(), quads);
    measureAgainstReference(
        state,
        [&] {
            renderer->beginFrame();
            scene->visit(*renderer, AffineTransform::identity());
            renderer->endFrame();
        },
        [&] { raw.frame(); });
}
BENCHMARK(sprites_frame_software)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs the reference frame alone, with the quads computed straight from the specs and no scene
// built.
void sprites_frame_raw_sdl(benchmark::State& state)
{
    auto list = specs(1000);
    RefPtr<Texture2D> texture(makeTexture(32, 32));
    std::vector<Vertex> quads;
    rawVertices(list, 32, 32, quads);
    RawSdl raw(texture.get(), quads);
    for (auto _ : state) raw.frame();
}
BENCHMARK(sprites_frame_raw_sdl)->Unit(benchmark::kMillisecond);

} // namespace
