// The async texture cache against a bare decode loop over the same screen's worth of PNGs.
#include "BenchRatio.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
// Compares loading a set of generated images through the asynchronous cache with decoding the same
// files directly on the calling thread. The images are made on first use and shared by both
// benchmarks, so neither times their creation. The asynchronous side queues the files, pumps
// main-thread tasks until nothing is pending, then empties the cache so that the next iteration
// decodes again.
constexpr int kImages = 20;
constexpr int kSide = 256;

/// Twenty 256x256 PNGs with some detail, written once per run into a temporary folder
/// that goes away at exit.
struct ScreenImages {
    std::string dir;
    std::vector<std::string> files;
    ScreenImages()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "vorlak-cache-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's writable
        // buffer. On failure dir and files stay empty, and the destructor then removes nothing.
        if (!mkdtemp(templ.data())) return;
        dir = templ;
        for (int i = 0; i < kImages; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
            auto* px = static_cast<uint32_t*>(s->pixels);
            // The pitch is in bytes, so dividing by 4 gives pixels per row, including any padding.
            // Colour values wrap at 256: x = 200 in image 19 gives red 447, stored as 191. Alpha
            // stays between 128 and 255.
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, uint8_t(x + i * 13), uint8_t(y * 3 + i),
                                                             uint8_t((x ^ y) + i), uint8_t(128 + (x & 127)));
            std::string path = dir + "/image" + std::to_string(i) + ".png";
            IMG_SavePNG(s, path.c_str());
            SDL_FreeSurface(s);
            files.push_back(path);
        }
    }
    ~ScreenImages()
    {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

const std::vector<std::string>& screenImages()
{
    // Built on the first call and destroyed at program exit, so the returned reference stays good
    // across benchmarks.
    static ScreenImages images;
    return images.files;
}

void decodeAllBare(const std::vector<std::string>& files)
{
    for (const std::string& f : files) {
        SDL_Surface* s = IMG_Load(f.c_str());
        // Surfaces in another layout are converted, so the loop ends with RGBA32 pixels whatever
        // format the PNG loader chose. A failed load stays null, which SDL_FreeSurface accepts.
        if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            s = c;
        }
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}

void bare_image_decode(benchmark::State& state)
{
    const auto& files = screenImages();
    for (auto _ : state) decodeAllBare(files);
}
BENCHMARK(bare_image_decode)->Unit(benchmark::kMillisecond)->UseRealTime();

void async_texture_load(benchmark::State& state)
{
    const auto& files = screenImages();
    // Fetched anew in each run, because the end of this function destroys the Director and the
    // library may call the function several times.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    bool failed = false;
    measureAgainstReference(
        state,
        [&] {
            // The callbacks write to this local by reference, so the lambda must not return while
            // a load is pending.
            int done = 0;
            for (const std::string& f : files)
                engine::TextureCache::getInstance()->addImageAsync(f, [&](engine::Texture2D* t) { done += t ? 1 : 0; });
            // What the main loop does, with frames much shorter than real ones: run the main-thread
            // tasks until every completion arrived, leaving the core to the decoder in between.
            while (engine::TextureCache::getInstance()->pendingAsync() > 0) {
                scheduler->runMainThreadTasks();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // Failure is remembered across iterations: one null texture leaves done at 19 instead
            // of 20, and a later good pass does not hide it.
            failed = failed || done != kImages;
            // This lies inside the timed part, so the engine's figure includes dropping the
            // textures.
            engine::TextureCache::getInstance()->removeAllTextures();
        },
        [&] { decodeAllBare(files); });
    if (failed) state.SkipWithError("an image did not load");
    engine::TextureCache::destroyInstance();
    engine::Director::destroyInstance();
}
BENCHMARK(async_texture_load)->Unit(benchmark::kMillisecond)->UseManualTime();
} // namespace
