/*
 * Measures how long it takes to change many bitmap-font labels and run the director frame that
 * follows. A font page and its description are first written to a temporary folder, labels are
 * created from them, and one frame runs untimed. Each iteration then sets every label's text and
 * steps the director. Teardown goes from the director to the font and texture caches, and then to
 * the files.
 */
#include "BenchRatio.h"

#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

using namespace engine;

namespace {

/// A digits-and-letters font of 16x20 cells on one 256x64 page, written to a temporary folder.
std::string writeFont(const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    IMG_SavePNG(page, (dir / "bench.png").string().c_str());
    SDL_FreeSurface(page);
    std::ofstream fnt(dir / "bench.fnt");
    fnt << "common lineHeight=20 base=16 scaleW=256 scaleH=64 pages=1\npage id=0 file=\"bench.png\"\n";
    const std::string chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Sixteen cells to a row: 'A' is index 10 and lands at x=160, y=0, while 'G' is index 16 and
    // starts the second row at x=0, y=20. The 36 characters take three rows, 60 of the page's 64
    // pixels.
    for (size_t i = 0; i < chars.size(); ++i)
        fnt << "char id=" << int(chars[i]) << " x=" << (i % 16) * 16 << " y=" << (i / 16) * 20
            << " width=14 height=18 xoffset=1 yoffset=1 xadvance=15 page=0\n";
    // Code 49 is '1', so each "11" in a label also takes the kerning path.
    fnt << "kerning first=49 second=49 amount=-2\n";
    return (dir / "bench.fnt").string();
}

} // namespace

// 1,000 labels each given a new 8-character text, then one frame drawn on the null renderer.
static void label_bmfont_set_string(benchmark::State& state)
{
    // The process id keeps two runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("vorlak-label-bench-" + std::to_string(getpid()));
    std::string font = writeFont(dir);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    std::vector<LabelBMFont*> labels;
    for (int i = 0; i < 1000; ++i) {
        LabelBMFont* label = LabelBMFont::create("00000000", font);
        label->setPosition(float(i % 40) * 28, float(i / 40) * 25);
        scene->addChild(label);
        labels.push_back(label);
    }
    director->stepFrame();
    // After SkipWithError the loop below runs no iterations, but the function goes on, so the
    // clean-up at its end still happens.
    if (!labels.front()->getConfiguration()) state.SkipWithError("bench font did not load");
    unsigned frame = 0;
    char text[16];
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (size_t i = 0; i < labels.size(); ++i) {
            // Gives every label a different text from the frame before: label 0 goes from
            // "00000000" to "00007919", and label 1 starts at "00104729". The modulo holds it to
            // eight digits.
            std::snprintf(text, sizeof text, "%08u", (frame * 7919u + unsigned(i) * 104729u) % 100000000u);
            labels[i]->setString(text);
        }
        director->stepFrame();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * int64_t(labels.size()));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (state.iterations() > 0) reportFrameShare(state, seconds / double(state.iterations()));
    Director::destroyInstance();
    BMFontConfiguration::purgeCache();
    TextureCache::destroyInstance();
    std::error_code ec;
    // The error_code overload reports a failed delete in ec instead of throwing.
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(label_bmfont_set_string)->Unit(benchmark::kMillisecond);
