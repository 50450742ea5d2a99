// Writes stand-in content for every file in the asset manifest into a resource folder.
// Usage: assetgen <manifest.json> <output folder> [--jobs N] [--only PATH-PREFIX]

#include "AnimationWriter.h"
#include "FontWriter.h"
#include "ImageWriter.h"
#include "Labeler.h"
#include "Output.h"
#include "ParticleWriter.h"
#include "SheetWriter.h"
#include "SkeletonWriter.h"
#include "SoundWriter.h"
#include "TtfWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace assetgen;

namespace {

// Gives the sort key for an entry: lower numbers are started earlier, and kinds not named here
// share 4.
int cost(const std::string& kind) {
    // Heavy kinds first so the pool drains evenly.
    if (kind == "font") return 0;
    if (kind == "sheet") return 1;
    if (kind == "skeleton") return 2;
    if (kind == "sound") return 3;
    return 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <manifest.json> <output folder> [--jobs N] [--only PREFIX]\n", argv[0]);
        return 2;
    }
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // forced.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string only;
    // Options are read as flag and value pairs from argument 3 on; a last flag without a value is
    // ignored, and an unknown flag is skipped with its value.
    for (int i = 3; i + 1 < argc; i += 2) {
        // atoi gives 0 for text that is not a number, so "--jobs abc" runs one thread.
        if (!std::strcmp(argv[i], "--jobs")) jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    const auto start = std::chrono::steady_clock::now();

    std::ifstream in(argv[1], std::ios::binary);
    Json::Value manifest;
    Json::CharReaderBuilder rb;
    std::string errors;
    if (!in || !Json::parseFromStream(rb, in, &manifest, &errors) || !manifest["entries"].isArray()) {
        std::fprintf(stderr, "assetgen: cannot read manifest %s: %s\n", argv[1], errors.c_str());
        return 1;
    }
    // Const access matters: looking up a missing key here yields null, while a non-const lookup
    // would insert it and change data the workers share.
    const Json::Value& entries = manifest["entries"];

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: TTF_Init failed: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);

    // Labels and bitmap fonts are drawn from the same CJK face the TTF entry copies.
    std::string fontPath;
    // Scans the full list, so the font is found even when --only leaves the ttf entry out; with
    // several ttf entries the last one decides.
    for (const Json::Value& e : entries)
        if (e["kind"].asString() == "ttf") fontPath = TtfWriter::findSource(e);
    if (fontPath.empty()) {
        std::fprintf(stderr, "assetgen: no CJK font source found (install fonts-noto-cjk)\n");
        TTF_Quit();
        return 1;
    }

    int failures = 0;
    {
        // This block ends the lifetime of the labeler and the writers before IMG_Quit and TTF_Quit
        // run below.
        Output out(argv[2]);
        Labeler labeler(fontPath);
        ImageWriter images(out, labeler);
        SheetWriter sheets(out, labeler);
        AnimationWriter animations(out);
        FontWriter fonts(out, labeler, manifest["extraGlyphs"].asString());
        ParticleWriter particles(out);
        SoundWriter sounds(out);
        TtfWriter ttf(out);
        SkeletonWriter skeletons(out, labeler, manifest["rigs"]);

        std::vector<Json::ArrayIndex> order;
        for (Json::ArrayIndex i = 0; i < entries.size(); ++i)
            if (only.empty() || entries[i]["path"].asString().rfind(only, 0) == 0) order.push_back(i);
        // Being stable, the sort keeps manifest order within a kind; order holds indices, so the
        // entries themselves do not move.
        std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return cost(entries[a]["kind"].asString()) < cost(entries[b]["kind"].asString()); });

        std::atomic<size_t> next{0};
        std::atomic<int> failed{0};
        // Every thread calls write on the same writer objects, so any state a writer changes there
        // must be guarded.
        auto worker = [&] {
            // fetch_add returns the old value, so no two threads get the same k. With 3 entries
            // and 2 threads, 0, 1 and 2 are handed out, then 3 and 4 end the loops.
            for (size_t k; (k = next.fetch_add(1)) < order.size();) {
                const Json::Value& e = entries[order[k]];
                const std::string kind = e["kind"].asString();
                // Stays false for an unknown kind, which therefore counts as a failure.
                bool ok = false;
                if (kind == "image") ok = images.write(e);
                else if (kind == "sheet") ok = sheets.write(e);
                else if (kind == "animations") ok = animations.write(e);
                else if (kind == "font") ok = fonts.write(e);
                else if (kind == "particle") ok = particles.write(e);
                else if (kind == "sound") ok = sounds.write(e);
                else if (kind == "ttf") ok = ttf.write(e);
                else if (kind == "skeleton") ok = skeletons.write(e);
                else std::fprintf(stderr, "assetgen: unknown kind '%s' for %s\n", kind.c_str(), e["path"].asString().c_str());
                if (!ok) {
                    std::fprintf(stderr, "assetgen: failed: %s\n", e["path"].asString().c_str());
                    ++failed;
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < jobs; ++t) pool.emplace_back(worker);
        // The workers hold references to locals of this block, so all must finish before it ends
        // and before the failure count is read.
        for (auto& t : pool) t.join();
        failures = failed.load();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("assetgen: %zu files from %s in %.1f s on %u threads, %d failed\n", order.size(), argv[1], secs, jobs, failures);
    }
    IMG_Quit();
    TTF_Quit();
    return failures ? 1 : 0;
}
