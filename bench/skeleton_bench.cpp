// The battle's worst field: 40 skeletons of 20 bones and 15 slots, updated and drawn each frame.

#include "BenchRatio.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "skeleton/SkeletonCache.h"
#include "skeleton/SkeletonNode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Slots hang on the last kSlots bones, so kBones must not be smaller than kSlots.
constexpr int kSkeletons = 40, kBones = 20, kSlots = 15;
constexpr int kWidth = 1136, kHeight = 640;

// Writes the skeleton as text. Bones form a binary tree, bone i under (i - 1) / 2, so b4 hangs on
// b1 and a parent is always listed before its children.
std::string benchJson()
{
    std::ostringstream j;
    j << R"({"bones": [{"name": "b0"})";
    for (int i = 1; i < kBones; ++i)
        j << R"(, {"name": "b)" << i << R"(", "parent": "b)" << (i - 1) / 2 << R"(", "x": 12, "y": 4, "rotation": )"
          << (i * 17) % 90 << "}";
    j << R"(], "slots": [)";
    // Slot i sits on bone i + 5: s0 on b5, s14 on b19.
    for (int i = 0; i < kSlots; ++i)
        j << (i ? ", " : "") << R"({"name": "s)" << i << R"(", "bone": "b)" << i + kBones - kSlots << R"(", "attachment": "a)"
          << i << R"("})";
    j << R"(], "skins": {"default": {)";
    // The path "r" plus i must match a region name written by benchAtlas().
    for (int i = 0; i < kSlots; ++i)
        j << (i ? ", " : "") << R"("s)" << i << R"(": {"a)" << i << R"(": {"path": "r)" << i
          << R"(", "x": 6, "width": 24, "height": 16}})";
    j << R"(}}, "animations": {"run": {"bones": {)";
    // Every bone has both rotate and translate keys, so no bone is idle in "run". The angle peaks
    // at 10 + i, which is 29 for b19, and is back at 0 after one second.
    for (int i = 0; i < kBones; ++i)
        j << (i ? ", " : "") << R"("b)" << i << R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": )"
          << 10 + i << R"(}, {"time": 1, "angle": 0}], "translate": [{"time": 0}, {"time": 1, "x": 3, "y": 2}]})";
    j << R"(}, "slots": {"s0": {"color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 1, "color": "FF8080FF"}]}}}}})";
    return j.str();
}

// Places regions on a 32-pixel grid, eight to a row: r9 is at x=32, y=32. The sizes match the
// attachments in the JSON.
std::string benchAtlas()
{
    std::ostringstream a;
    a << "page id=0 file=\"bench_page.png\" width=256 height=256\n";
    for (int i = 0; i < kSlots; ++i)
        a << "region name=\"r" << i << "\" page=0 x=" << (i % 8) * 32 << " y=" << (i / 8) * 32
          << " width=24 height=16\n";
    return a.str();
}

/// The content folder, a director and 40 nodes playing "run" in one scene.
struct Field {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorlak-skeleton-bench";
    std::vector<engine::RefPtr<skeleton::SkeletonNode>> nodes;

    // The files and the resource root must be in place before the first node is created, because
    // nodes load them by bare name.
    Field()
    {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "bench.json") << benchJson();
        std::ofstream(dir / "bench.atlas") << benchAtlas();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 220, 180, 90, 255));
        IMG_SavePNG(s, (dir / "bench_page.png").string().c_str());
        SDL_FreeSurface(s);
        engine::Director::getInstance();
        engine::FileUtils::getInstance()->setResourceRoot(dir.string());
        for (int i = 0; i < kSkeletons; ++i) {
            skeleton::SkeletonNode* n = skeleton::SkeletonNode::createWithFile("bench.json", "bench.atlas", 1.0f);
            // A node that fails to load is left out, and the "skeletons" counter then shows fewer
            // than 40.
            if (!n) continue;
            n->setPosition(float(40 + (i % 10) * 100), float(100 + (i / 10) * 120));
            n->setFlipX(i % 2 == 1);
            n->setAnimation("run", true);
            // Speeds run from 0.85 to 1.14 and repeat after 30 nodes, so most skeletons drift into
            // different poses.
            n->setTimeScale(0.85f + float(i % 30) * 0.01f);
            nodes.emplace_back(n);
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~Field()
    {
        // Nodes go first, while the cache and director still exist. Left to the member destructor,
        // they would be released only after both were gone.
        nodes.clear();
        skeleton::SkeletonCache::destroyInstance();
        engine::Director::destroyInstance();
        std::filesystem::remove_all(dir);
    }

    // Advances by a fixed 1/60 second whatever the real time, so the animation steps don't depend
    // on the machine's speed.
    void frame(engine::Renderer& renderer)
    {
        renderer.beginFrame();
        for (auto& n : nodes) {
            n->advance(1.0f / 60.0f);
            n->visit(renderer, engine::AffineTransform::identity());
        }
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.getDrawList().vertices.data());
    }
};

// Times each frame and reports the mean, for whichever renderer it is given.
void run(benchmark::State& state, engine::Renderer& renderer, Field& field)
{
    renderer.setViewport(engine::Size(kWidth, kHeight), engine::Rect(0, 0, kWidth, kHeight),
                         engine::Size(kWidth, kHeight));
    using clock = std::chrono::steady_clock;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        field.frame(renderer);
        seconds += std::chrono::duration<double>(clock::now() - t0).count();
    }
    if (state.iterations() > 0) reportFrameShare(state, seconds / double(state.iterations()));
    state.counters["skeletons"] = double(field.nodes.size());
    // Read from the last frame's draw list at four vertices a quad. Forty skeletons with one quad
    // for each of 15 slots would make 600.
    state.counters["quads"] = double(renderer.getDrawList().vertices.size() / 4);
}

void skeleton_update_draw(benchmark::State& state)
{
    // Declared before the renderer, so it is destroyed after it: the renderer is gone by the time
    // the director is torn down.
    Field field;
    engine::NullRenderer renderer;
    run(state, renderer, field);
}
BENCHMARK(skeleton_update_draw)->Unit(benchmark::kMillisecond);

void skeleton_update_draw_offscreen(benchmark::State& state)
{
    Field field;
    auto renderer = engine::OffscreenRenderer::create(kWidth, kHeight);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        // Field's destructor still runs here and removes the temporary folder.
        return;
    }
    run(state, *renderer, field);
}
BENCHMARK(skeleton_update_draw_offscreen)->Unit(benchmark::kMillisecond);

} // namespace
