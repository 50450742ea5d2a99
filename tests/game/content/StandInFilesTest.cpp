#include "StandInManifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string res(const std::string& rel) { return StandInManifest::resourceDir() + "/" + rel; }

// Binary mode keeps the bytes unchanged, which the sound checks rely on. A file that cannot be
// opened yields an empty string, so the caller's search or size check then fails.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The -1 defaults mean "could not be decoded". No real picture has such a size, so a failed load
// cannot match a stated size.
struct Size {
    int w = -1, h = -1;
};

Size imageSize(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return {};
    // The size is copied out before the surface is freed; s must not be touched after that.
    Size out{s->w, s->h};
    SDL_FreeSurface(s);
    return out;
}

// Frame name -> rectangle, from a sheet plist in our format (key/integer pairs in order).
std::map<std::string, SDL_Rect> sheetFrames(const std::string& text) {
    std::map<std::string, SDL_Rect> frames;
    // A key counts as a frame only when its dict starts with x, y, w and h in exactly this order.
    // Other keys in the plist are passed over, and a frame written in another order would not be
    // found.
    const std::regex frame(R"(<key>([^<]+)</key>\s*<dict>\s*<key>x</key>\s*<integer>(\d+)</integer>\s*<key>y</key>\s*<integer>(\d+)</integer>\s*<key>w</key>\s*<integer>(\d+)</integer>\s*<key>h</key>\s*<integer>(\d+)</integer>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), frame); it != std::sregex_iterator(); ++it)
        frames[(*it)[1]] = SDL_Rect{std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
    // A map keeps one entry per name, so a frame listed twice shrinks the result and shows up in
    // the caller's comparison of counts.
    return frames;
}

// True when some bone timeline of the animation changes its value over time.
bool moves(const Json::Value& anim) {
    // An animation the skeleton lacks arrives here as a null value and counts as not moving, so
    // the caller needs no separate test for it.
    if (!anim.isObject()) return false;
    for (const auto& boneName : anim["bones"].getMemberNames())
        for (const auto& kind : anim["bones"][boneName].getMemberNames()) {
            const Json::Value& keys = anim["bones"][boneName][kind];
            // Each key is compared with the first one, not with its neighbour: angles 0, 15, 0
            // already differ at the second key. A field that is left out counts as 0, and a
            // timeline with a single key cannot move.
            for (Json::ArrayIndex i = 1; i < keys.size(); ++i)
                for (const char* field : {"angle", "x", "y"})
                    if (keys[i].get(field, 0.0).asDouble() != keys[0].get(field, 0.0).asDouble()) return true;
        }
    return false;
}

class StandInFiles : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. TearDownTestSuite shuts the libraries down in
    // reverse order after the last one.
    static void SetUpTestSuite() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        TTF_Quit();
    }
    const StandInManifest& m = StandInManifest::get();
};

}  // namespace

TEST_F(StandInFiles, EveryEntryExistsInTheResourceFolder) {
    ASSERT_TRUE(m.loaded()) << "tools/assets/manifest.json missing or broken";
    std::set<std::string> seen;
    for (const Json::Value& e : m.entries()) {
        const std::string p = e["path"].asString();
        // insert reports false in second when the path is already in the set, which is how a
        // double listing is noticed.
        EXPECT_TRUE(seen.insert(p).second) << "listed twice: " << p;
        EXPECT_TRUE(fs::is_regular_file(res(p))) << p;
        // This file_size overload throws for a missing file, so existence is checked first and a
        // missing file counts as 0 bytes. The test then goes on to the next entry.
        EXPECT_GT(fs::exists(res(p)) ? fs::file_size(res(p)) : 0, 0u) << p;
    }
}

TEST_F(StandInFiles, ImagesDecodeAtTheirStatedSize) {
    for (const Json::Value* e : m.ofKind("image")) {
        const std::string p = (*e)["path"].asString();
        // A real picture in Resources/ may have another size; only stand-ins are held to the manifest.
        if (fs::exists(StandInManifest::sourceDir() + "/Resources/" + p)) continue;
        Size s = imageSize(res(p));
        // The manifest stores size as [width, height]. A picture that does not decode reports -1
        // for both and fails both lines.
        EXPECT_EQ(s.w, (*e)["size"][0].asInt()) << p;
        EXPECT_EQ(s.h, (*e)["size"][1].asInt()) << p;
    }
}

TEST_F(StandInFiles, MapBackgroundsShowGroundBelowSky) {
    for (int n = 1; n <= 5; ++n) {
        const std::string p = res("map_" + std::to_string(n) + ".png");
        SDL_Surface* raw = IMG_Load(p.c_str());
        ASSERT_NE(raw, nullptr) << p;
        // Pictures may load in any pixel layout. RGBA32 fixes the byte order as red, green, blue,
        // alpha on every platform, so the indexing below holds.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        // Rows are stepped by pitch, because a surface row may be padded beyond its width times
        // four bytes.
        auto px = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; };
        // The ground band's top edge is 160 px above the bottom; sky and ground differ there.
        const Uint8* sky = px(5, s->h - 200);
        const Uint8* ground = px(5, s->h - 100);
        // Adds up the differences of red, green and blue and ignores alpha. A step of 20 in each
        // channel gives exactly 60 and still fails; 21 in each gives 63 and passes.
        int diff = std::abs(sky[0] - ground[0]) + std::abs(sky[1] - ground[1]) + std::abs(sky[2] - ground[2]);
        EXPECT_GT(diff, 60) << p;
        SDL_FreeSurface(s);
    }
}

TEST_F(StandInFiles, SheetFramesLieInsideTheirPage) {
    for (const Json::Value* e : m.ofKind("sheet")) {
        const std::string p = (*e)["path"].asString();
        const auto frames = sheetFrames(readFile(res(p)));
        Size page = imageSize(res((*e)["image"].asString()));
        // Without a page size the bounds checks below would mean nothing, so a page that does not
        // load ends the test here.
        ASSERT_GT(page.w, 0) << (*e)["image"].asString();
        size_t expected = 0;
        for (const Json::Value& g : (*e)["groups"]) {
            expected += g["count"].asUInt();
            for (int i = 1; i <= g["count"].asInt(); ++i) {
                // Frames are numbered from 1: a group "coin" with count 3 must give coin_1, coin_2
                // and coin_3.
                auto it = frames.find(g["name"].asString() + "_" + std::to_string(i));
                ASSERT_NE(it, frames.end()) << p << " lacks " << g["name"].asString() << "_" << i;
                const SDL_Rect r = it->second;
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= page.w && r.y + r.h <= page.h) << it->first;
            }
        }
        // The loop above proves that no listed frame is lacking; equal counts also prove that the
        // sheet has no extra ones.
        EXPECT_EQ(frames.size(), expected) << p;
    }
}

TEST_F(StandInFiles, AnimationFramesResolveInTheirSheets) {
    // Frame names per sheet path, built up front so that an animation list can be checked against
    // several sheets without parsing them again.
    std::map<std::string, std::set<std::string>> sheetNames;
    for (const Json::Value* e : m.ofKind("sheet"))
        for (auto& [name, rect] : sheetFrames(readFile(res((*e)["path"].asString())))) sheetNames[(*e)["path"].asString()].insert(name);
    for (const Json::Value* e : m.ofKind("animations")) {
        const std::string p = (*e)["path"].asString();
        const std::string text = readFile(res(p));
        // When the path has no slash, rfind returns npos and adding 1 wraps to 0, so the whole
        // path is kept. The six characters cut off below are ".plist": "fx/boom.plist" is looked
        // up as "boom".
        const std::string base = p.substr(p.rfind('/') + 1);
        // The game looks an animation up by the list file's own name.
        EXPECT_NE(text.find("<key>" + base.substr(0, base.size() - 6) + "</key>"), std::string::npos) << p;
        for (const Json::Value& a : (*e)["animations"])
            for (const Json::Value& f : a["frames"]) {
                bool found = false;
                // One sheet holding the frame is enough. A sheet name that is not in the map gets
                // an empty set from operator[], so its frames are reported as not found.
                for (const Json::Value& s : (*e)["sheets"]) found = found || sheetNames[s.asString()].count(f.asString());
                EXPECT_TRUE(found) << p << ": frame " << f.asString();
                EXPECT_NE(text.find("<string>" + f.asString() + "</string>"), std::string::npos) << p;
            }
    }
}

TEST_F(StandInFiles, BitmapFontsCoverDigitsLatinAndTheBuiltInTexts) {
    std::set<Uint32> wanted;
    // Printable ASCII, 95 code points from the space to the tilde.
    for (Uint32 c = 32; c < 127; ++c) wanted.insert(c);
    const std::string extra = m.root()["extraGlyphs"].asString();
    // Decode the manifest's extra glyphs (UTF-8) to code points.
    for (size_t i = 0; i < extra.size();) {
        unsigned char c = extra[i];
        // The lead byte tells the length of the sequence: below 0x80 one byte, 110xxxxx two,
        // 1110xxxx three, anything else is taken as four. The char goes through unsigned char
        // first, since a negative value would break these comparisons.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Each further byte adds six bits. ED 95 9C becomes 0xD, then 0x355, then
        // 0xD55C.
        Uint32 cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < extra.size(); ++k) cp = (cp << 6) | (extra[i + k] & 0x3F);
        wanted.insert(cp);
        i += n;
    }
    // The 95 ASCII code points are already in the set, so the size test passes only with more than
    // 105 others.
    ASSERT_TRUE(wanted.count(0xD55C) || wanted.count(0xAC00) || wanted.size() > 200) << "no Korean glyphs listed";
    for (const Json::Value* e : m.ofKind("font")) {
        const std::string p = (*e)["path"].asString();
        // The match objects below point into this string, so it has to be a named variable that
        // outlives them.
        const std::string text = readFile(res(p));
        std::smatch match;
        ASSERT_TRUE(std::regex_search(text, match, std::regex(R"re(page id=0 file="([^"]+)")re"))) << p;
        // The page file is named relative to the font description, so it is looked for in the same
        // folder.
        const std::string page = fs::path(res(p)).parent_path().string() + "/" + match[1].str();
        Size pageSize = imageSize(page);
        EXPECT_GT(pageSize.w, 0) << page;
        ASSERT_TRUE(std::regex_search(text, std::regex(R"(common lineHeight=\d+ base=\d+)"))) << p;
        std::set<Uint32> have;
        const std::regex ch(R"(char id=(\d+) x=(\d+) y=(\d+) width=(\d+) height=(\d+))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), ch); it != std::sregex_iterator(); ++it) {
            have.insert(static_cast<Uint32>(std::stoul((*it)[1])));
            // x plus width may equal the page width but not pass it. A glyph reaching outside
            // would sample beyond the picture.
            EXPECT_LE(std::stoi((*it)[2]) + std::stoi((*it)[4]), pageSize.w) << p;
            EXPECT_LE(std::stoi((*it)[3]) + std::stoi((*it)[5]), pageSize.h) << p;
        }
        // EXPECT lets the loop run on, so all missing code points of a font are listed in one run.
        for (Uint32 c : wanted) EXPECT_TRUE(have.count(c)) << p << " lacks U+" << std::hex << c;
    }
}

TEST_F(StandInFiles, ParticlesCarryTheKeysTheEmitterNeeds) {
    for (const Json::Value* e : m.ofKind("particle")) {
        const std::string p = (*e)["path"].asString();
        const std::string text = readFile(res(p));
        for (const char* key : {"emitterMode", "duration", "maxParticles", "life", "startColor", "endColor", "blendSource", "blendDestination", "positionType", "textureData"})
            EXPECT_NE(text.find(std::string("<key>") + key + "</key>"), std::string::npos) << p << " lacks " << key;
    }
}

TEST_F(StandInFiles, SoundsAreWavOrMp3ByTheirName) {
    for (const Json::Value* e : m.ofKind("sound")) {
        const std::string p = (*e)["path"].asString();
        const std::string bytes = readFile(res(p));
        // This has to be fatal: the header check below reads the first bytes by index and needs
        // them to be there.
        ASSERT_GT(bytes.size(), 64u) << p;
        if (p.substr(p.size() - 4) == ".wav") {
            SDL_AudioSpec spec;
            Uint8* buf = nullptr;
            Uint32 len = 0;
            // SDL allocates buf on success, and it must be given back with SDL_FreeWAV.
            ASSERT_NE(SDL_LoadWAV(res(p).c_str(), &spec, &buf, &len), nullptr) << p;
            EXPECT_GT(len, 0u);
            SDL_FreeWAV(buf);
        } else {
            // An MPEG audio frame header: 11 sync bits.
            const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
            // An MP3 may begin with an ID3 tag ahead of its first audio frame, so the tag is
            // accepted as well.
            EXPECT_TRUE((b0 == 0xFF && (b1 & 0xE0) == 0xE0) || bytes.compare(0, 3, "ID3") == 0) << p;
        }
    }
}

TEST_F(StandInFiles, TitleFontHasKoreanAndJapaneseGlyphs) {
    for (const Json::Value* e : m.ofKind("ttf")) {
        TTF_Font* f = TTF_OpenFont(res((*e)["path"].asString()).c_str(), 16);
        ASSERT_NE(f, nullptr) << (*e)["path"].asString();
        // One character per script is probed: Latin, Hangul, Hiragana and Han. The point size used
        // to open the font has no influence on which glyphs it holds.
        for (Uint32 c : {Uint32('A'), Uint32(0xD55C) /* 한 */, Uint32(0x3042) /* あ */, Uint32(0x6F22) /* 漢 */})
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << std::hex << c;
        TTF_CloseFont(f);
    }
}

TEST_F(StandInFiles, SkeletonsHaveTheirRigsSlotsSkinsAndAnimations) {
    const Json::Value& rigs = m.root()["rigs"];
    for (const Json::Value* e : m.ofKind("skeleton")) {
        const std::string p = (*e)["path"].asString();
        Json::Value skel;
        std::ifstream in(res(p), std::ios::binary);
        Json::CharReaderBuilder rb;
        std::string err;
        ASSERT_TRUE(Json::parseFromStream(rb, in, &skel, &err)) << p << ": " << err;
        const Json::Value& rig = rigs[(*e)["rig"].asString()];
        std::set<std::string> slots;
        // Slots are an array of objects in the skeleton file, so their names are collected into a
        // set first; skins and animations are objects and can be asked by key.
        for (const Json::Value& s : skel["slots"]) slots.insert(s["name"].asString());
        for (const char* list : {"bodySlots", "weaponSlots"})
            for (const Json::Value& s : rig[list]) EXPECT_TRUE(slots.count(s.asString())) << p << " lacks slot " << s.asString();
        for (const Json::Value& s : rig["skins"]) EXPECT_TRUE(skel["skins"].isMember(s.asString())) << p << " lacks skin " << s.asString();
        for (const Json::Value& a : rig["animations"]) {
            const Json::Value& anim = skel["animations"][a.asString()];
            EXPECT_TRUE(moves(anim)) << p << ": animation " << a.asString() << " missing or still";
        }
        // Every attachment's region is in every variant atlas, and each page has its stated size.
        std::set<std::string> paths;
        for (const auto& skinName : skel["skins"].getMemberNames())
            for (const auto& slotName : skel["skins"][skinName].getMemberNames())
                for (const auto& att : skel["skins"][skinName][slotName].getMemberNames()) paths.insert(skel["skins"][skinName][slotName][att]["path"].asString());
        for (const Json::Value& v : (*e)["atlases"]) {
            const std::string atlas = readFile(res("skel/" + v.asString() + ".atlas"));
            std::smatch pm;
            ASSERT_TRUE(std::regex_search(atlas, pm, std::regex(R"re(page id=0 file="([^"]+)" width=(\d+) height=(\d+))re"))) << v.asString();
            // The atlas names its page without a folder, so "skel/" is put in front. Its stated
            // width and height must equal those of the real picture, because region coordinates
            // are counted in that page.
            Size page = imageSize(res("skel/" + pm[1].str()));
            EXPECT_EQ(page.w, std::stoi(pm[2])) << v.asString();
            EXPECT_EQ(page.h, std::stoi(pm[3])) << v.asString();
            // The closing quote is part of the search text, so a region "arm" is not satisfied by
            // one called "arm_2".
            for (const std::string& r : paths) EXPECT_NE(atlas.find("region name=\"" + r + "\""), std::string::npos) << v.asString() << " lacks " << r;
        }
    }
}

TEST_F(StandInFiles, MonsterVariantsDifferInColour) {
    // Mean colour of a page's opaque pixels.
    auto meanColour = [](const std::string& path) {
        std::array<double, 3> sum{0, 0, 0};
        SDL_Surface* raw = IMG_Load(path.c_str());
        // An unreadable page returns zero sums, the same as black. Two such pages have distance 0
        // and fail the comparison below.
        if (!raw) return sum;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        long n = 0;
        for (int y = 0; s && y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // Nearly transparent and half-transparent edge pixels are left out, so that only
                // solid colour enters the mean.
                if (p[3] < 250) continue;
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
                ++n;
            }
        SDL_FreeSurface(s);
        // With no opaque pixel n is 0; dividing by at least 1 keeps the mean at zero instead of
        // producing NaN.
        for (double& v : sum) v /= std::max(n, 1L);
        return sum;
    };
    int kinds = 0;
    for (const Json::Value* e : m.ofKind("skeleton")) {
        const Json::Value& atlases = (*e)["atlases"];
        // A skeleton with a single atlas has nothing to be compared with.
        if (atlases.size() < 2) continue;
        ++kinds;
        std::vector<std::array<double, 3>> colours;
        for (const Json::Value& v : atlases) colours.push_back(meanColour(res("skel/" + v.asString() + ".png")));
        // Compares every pair once. The distance adds up the three channel differences: means of
        // (100, 80, 60) and (104, 84, 64) give 12, which is still too alike.
        for (size_t i = 0; i < colours.size(); ++i)
            for (size_t j = i + 1; j < colours.size(); ++j) {
                double d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(colours[i][c] - colours[j][c]);
                EXPECT_GT(d, 12.0) << atlases[Json::ArrayIndex(i)].asString() << " looks like " << atlases[Json::ArrayIndex(j)].asString();
            }
    }
    // Without this the test would pass when no skeleton had two variants and nothing had been
    // compared.
    EXPECT_GT(kinds, 0);
}
