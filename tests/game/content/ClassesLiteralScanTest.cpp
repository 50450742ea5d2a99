/*
 * Checks a scanner that pulls string literals out of C++ source and decides which of them name
 * game content. The first two tests feed it fixed samples; the last one reads the .cpp and .h
 * files under Classes and asks whether each asset literal is known. A scan has to be given its
 * names through addName before resolves can answer, and scanWithManifest does that from the
 * manifest and the Resources folder.
 */
#include "AssetLiteralScan.h"
#include "StandInManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

AssetLiteralScan scanWithManifest() {
    AssetLiteralScan scan;
    // Manifest names and real files share one set, so a literal resolves whichever of the two
    // supplies it.
    for (const std::string& n : StandInManifest::get().providedNames()) scan.addName(n);
    // Real content in the repository counts as provided too.
    const fs::path res = fs::path(StandInManifest::sourceDir()) / "Resources";
    std::error_code ec;
    // Resources may be absent: the error_code overload of exists reports that without throwing,
    // and the scan then holds manifest names only. Files are added relative to Resources with
    // forward slashes, the form the code's literals use.
    if (fs::exists(res, ec))
        for (auto& f : fs::recursive_directory_iterator(res, ec))
            if (f.is_regular_file()) scan.addName(fs::relative(f.path(), res).generic_string());
    return scan;
}

}  // namespace

TEST(AssetLiteralScan, FindsLiteralsOutsideCommentsAndCharacters) {
    const std::string src = R"(// "commented.png"
        auto a = "ui/go.png"; char q = '"'; /* "block.png" */
        auto b = "say \"hi\"";
        auto c = "mainUI/QD/ready_%d.png";)";
    // The raw string keeps its backslashes while the expected text has plain quotes, so literals()
    // must also undo escapes. The '"' character constant must not open a string, or everything
    // after it would be read inside out.
    EXPECT_EQ(AssetLiteralScan::literals(src), (std::vector<std::string>{"ui/go.png", "say \"hi\"", "mainUI/QD/ready_%d.png"}));
}

TEST(AssetLiteralScan, ClassifiesAndResolvesAgainstKnownNames) {
    AssetLiteralScan scan;
    for (const char* n : {"ui/go.png", "mainUI/font/number_b.fnt", "mainUI/QD/ready_0.png", "effect_boom_1", "skel/slime_01.json", "weapon1"}) scan.addName(n);
    struct Case {
        const char* literal;
        // resolves is read only for rows whose asset flag is true; in the other rows it is just a
        // filler.
        bool asset, resolves;
    } cases[] = {
        {"ui/go.png", true, true},
        {"ui/gone.png", true, false},
        {"font/number_b.fnt", true, true},           // found through the "mainUI" search path
        {"mainUI/QD/ready_%d.png", true, true},
        {"mainUI/QD/steady_%d.png", true, false},
        {"effect_%s_1", true, true},
        {"weapon%d", true, true},
        {"skel/%s.json", true, true},
        {"scripts/stage.xml", false, false},        // data tables are not stand-ins
        {".png", false, false},                      // a suffix joined at run time
        {"%d-%d", false, false},
        {"Hello world.png", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scan.isAssetLiteral(c.literal), c.asset) << c.literal;
        if (c.asset) {
            EXPECT_EQ(scan.resolves(c.literal), c.resolves) << c.literal;
        }
    }
}

// Every content name the game's code spells out must be in the manifest, so a
// new screen cannot forget its files.
TEST(StandInContent, EveryAssetLiteralInClassesIsProvided) {
    ASSERT_TRUE(StandInManifest::get().loaded());
    const AssetLiteralScan scan = scanWithManifest();
    const fs::path classes = fs::path(StandInManifest::sourceDir()) / "Classes";
    std::vector<std::string> missing;
    int checked = 0;
    std::error_code ec;
    for (auto& f : fs::recursive_directory_iterator(classes, ec)) {
        const std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        for (const std::string& lit : AssetLiteralScan::literals(ss.str())) {
            // Literals such as messages or format strings are skipped before counting, so checked
            // holds asset literals only.
            if (!scan.isAssetLiteral(lit)) continue;
            ++checked;
            if (!scan.resolves(lit)) missing.push_back(fs::relative(f.path(), classes).generic_string() + ": \"" + lit + "\"");
        }
    }
    std::string list;
    // Misses are gathered first and reported together, so one run lists every file and literal to
    // fix.
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "content names used in Classes/ but missing from tools/assets/manifest.json:" << list;
    RecordProperty("checkedLiterals", checked);
}
