/*
 * Parses text-format bitmap font descriptions into a line height, page images, glyphs and kerning
 * pairs, and caches the results by resolved path. getOrLoad finds the file, has createWithString
 * parse it and then calls resolvePages, so a configuration enters the cache only when its page
 * images were found. Files that failed are remembered too and are not read again until purgeCache.
 * Parsing skips bad page, char and kerning entries, but rejects the font if the common line is bad
 * or missing or a declared page has no file.
 */
#include "engine/text/BMFontConfiguration.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"

#include <charconv>
#include <filesystem>
#include <set>

namespace engine {

namespace {
// Bounds that keep a hostile file from asking for absurd sizes.
constexpr long kMaxCoordinate = 65536;
constexpr long kMaxPages = 256;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

std::map<std::string, RefPtr<BMFontConfiguration>>& cache()
{
    static std::map<std::string, RefPtr<BMFontConfiguration>> c;
    return c;
}

// Holds two kinds of key: requested names that were not found, which only limits how often the
// miss is recorded, and resolved paths that could not be used, which stops further loading.
std::set<std::string>& failures()
{
    static std::set<std::string> f;
    return f;
}

/// One line of the file: its tag and key=value pairs (values may be quoted).
struct Line {
    // The views point into the text being parsed, so a Line must not outlive it; a page file name
    // that is kept gets copied into a string.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;

    const std::string_view* find(std::string_view key) const
    {
        // If a key is repeated, the first one wins.
        for (const auto& p : pairs)
            if (p.first == key) return &p.second;
        return nullptr;
    }
    /// False when the key is present but not a number in [lo, hi]; `out` keeps its default when absent.
    bool number(std::string_view key, long lo, long hi, long& out, bool required = false) const
    {
        const std::string_view* v = find(key);
        if (!v) return !required;
        long n = 0;
        auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
        // The whole value has to be consumed, so "12px" and an empty value are refused, as are
        // numbers that overflow or fall outside the range.
        if (ec != std::errc() || end != v->data() + v->size() || n < lo || n > hi) return false;
        out = n;
        return true;
    }
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// For example, the line page id=0 file="my font.png" gives the tag page and the pairs id, 0 and
// file, my font.png; the quotes keep the space inside the value.
Line splitLine(std::string_view s)
{
    Line line;
    size_t i = 0, n = s.size();
    while (i < n && isSpace(s[i])) ++i;
    size_t start = i;
    while (i < n && !isSpace(s[i])) ++i;
    line.tag = s.substr(start, i - start);
    while (i < n) {
        while (i < n && isSpace(s[i])) ++i;
        size_t keyStart = i;
        while (i < n && !isSpace(s[i]) && s[i] != '=') ++i;
        std::string_view key = s.substr(keyStart, i - keyStart);
        std::string_view value;
        if (i < n && s[i] == '=') {
            ++i;
            if (i < n && s[i] == '"') {
                size_t close = s.find('"', i + 1);
                // An unclosed quote takes the rest of the line as its value.
                if (close == std::string_view::npos) close = n;
                value = s.substr(i + 1, close - i - 1);
                i = close < n ? close + 1 : n;
            } else {
                size_t valueStart = i;
                while (i < n && !isSpace(s[i])) ++i;
                value = s.substr(valueStart, i - valueStart);
            }
        }
        // A key without '=' is kept with an empty value, while a value without a key is dropped.
        if (!key.empty()) line.pairs.emplace_back(key, value);
    }
    return line;
}
} // namespace

BMFontConfiguration* BMFontConfiguration::createWithString(std::string_view text, const std::string& nameForLog)
{
    auto* config = new BMFontConfiguration();
    std::string error;
    if (!config->parse(text, nameForLog, error)) {
        ENGINE_LOG("bitmap font \"%s\" is broken: %s", nameForLog.c_str(), error.c_str());
        // The object is not autoreleased yet, so it is deleted directly.
        delete config;
        return nullptr;
    }
    config->autorelease();
    return config;
}

BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile)
{
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->findFile(fntFile);
    if (path.empty()) {
        // The lookup is repeated on the next call; only recording the miss is limited to the first
        // time.
        if (failures().insert(fntFile).second) files->recordMiss(fntFile);
        return nullptr;
    }
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second.get();
    if (failures().count(path)) return nullptr;
    bool ok = false;
    std::string text = files->getStringFromFile(path, &ok);
    BMFontConfiguration* config = nullptr;
    if (!ok)
        ENGINE_LOG("bitmap font \"%s\" could not be read", path.c_str());
    else
        config = createWithString(text, path);
    // A configuration whose pages do not resolve is dropped without a delete, because
    // createWithString has already autoreleased it.
    if (config && !config->resolvePages(path)) config = nullptr;
    if (!config) {
        failures().insert(path);
        return nullptr;
    }
    // The RefPtr in the cache keeps the configuration alive after the autorelease reference is
    // gone.
    c[path] = config;
    return config;
}

void BMFontConfiguration::purgeCache()
{
    cache().clear();
    failures().clear();
}

bool BMFontConfiguration::resolvePages(const std::string& fntPath)
{
    FileUtils* files = FileUtils::getInstance();
    pagePaths_.clear();
    for (const std::string& page : pageFiles_) {
        // Beside the .fnt first, then through the search paths.
        std::string found = files->findFile((std::filesystem::path(fntPath).parent_path() / page).string());
        if (found.empty()) found = files->findFile(page);
        if (found.empty()) {
            files->recordMiss(page);
            return false;
        }
        // The order of pageFiles_ is kept, so a glyph's page number indexes this list directly.
        pagePaths_.push_back(found);
    }
    return true;
}

bool BMFontConfiguration::parse(std::string_view text, const std::string& name, std::string& error)
{
    bool haveCommon = false;
    long pageCount = 1;
    std::map<long, std::string> pages;
    size_t badLines = 0;
    size_t lineNumber = 0, firstBad = 0;
    auto bad = [&] {
        if (badLines++ == 0) firstBad = lineNumber;
    };

    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        Line line = splitLine(text.substr(pos, end - pos));
        // When no newline is left, end is the text size and pos becomes one more than that, which
        // ends the loop.
        pos = end + 1;
        ++lineNumber;

        if (line.tag == "common") {
            // These defaults stand for optional keys, so a font that gives no pages value has one
            // page. lineHeight must be present and at least 1.
            long lh = 0, base = 0, n = 1;
            if (!line.number("lineHeight", 1, kMaxCoordinate, lh, true) || !line.number("base", -kMaxCoordinate, kMaxCoordinate, base) ||
                !line.number("pages", 1, kMaxPages, n)) {
                error = "line " + std::to_string(lineNumber) + ": bad common line";
                return false;
            }
            lineHeight_ = int(lh);
            base_ = int(base);
            pageCount = n;
            haveCommon = true;
        } else if (line.tag == "page") {
            long id = -1;
            const std::string_view* file = line.find("file");
            if (!line.number("id", 0, kMaxPages - 1, id, true) || !file || file->empty()) {
                bad();
                continue;
            }
            // A repeated id replaces the earlier entry, and the same goes for glyphs and kerning
            // pairs.
            pages[id] = std::string(*file);
        } else if (line.tag == "char") {
            long id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, xa = 0, page = 0;
            if (!line.number("id", 0, kMaxCodePoint, id, true) || !line.number("x", 0, kMaxCoordinate, x) ||
                !line.number("y", 0, kMaxCoordinate, y) || !line.number("width", 0, kMaxCoordinate, w) ||
                !line.number("height", 0, kMaxCoordinate, h) ||
                !line.number("xoffset", -kMaxCoordinate, kMaxCoordinate, xo) ||
                !line.number("yoffset", -kMaxCoordinate, kMaxCoordinate, yo) ||
                !line.number("xadvance", -kMaxCoordinate, kMaxCoordinate, xa) ||
                !line.number("page", 0, kMaxPages - 1, page)) {
                bad();
                continue;
            }
            Glyph g;
            g.rect = Rect(float(x), float(y), float(w), float(h));
            g.xOffset = int(xo);
            g.yOffset = int(yo);
            g.xAdvance = int(xa);
            g.page = int(page);
            glyphs_[uint32_t(id)] = g;
        } else if (line.tag == "kerning") {
            long first = 0, second = 0, amount = 0;
            if (!line.number("first", 0, kMaxCodePoint, first, true) || !line.number("second", 0, kMaxCodePoint, second, true) ||
                !line.number("amount", -kMaxCoordinate, kMaxCoordinate, amount, true)) {
                bad();
                continue;
            }
            // Both code points are packed into one key, the first in the upper 32 bits, so 65 then
            // 86 differs from 86 then 65. kerning() has to build its key the same way.
            kernings_[(uint64_t(first) << 32) | uint64_t(second)] = int(amount);
        }
        // info, chars, kernings and unknown tags carry nothing we need.
    }

    if (!haveCommon) {
        error = "no common line with a lineHeight";
        return false;
    }
    // Page ids have to run from 0 to pageCount - 1 without a gap: with pages=2, a font listing ids
    // 0 and 2 fails on page 1. Ids beyond the count are ignored.
    for (long id = 0; id < pageCount; ++id) {
        auto it = pages.find(id);
        if (it == pages.end()) {
            error = "no file for page " + std::to_string(id);
            return false;
        }
        pageFiles_.push_back(it->second);
    }
    // This check waits until the end because the page count may be read after the char lines.
    // Afterwards the page of a remaining glyph is below pageCount, which LabelBMFont relies on
    // when it indexes its textures without a test.
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        if (it->second.page >= pageCount) {
            bad();
            it = glyphs_.erase(it);
        } else {
            ++it;
        }
    }
    if (badLines > 0)
        ENGINE_LOG("bitmap font \"%s\": %zu malformed entries skipped (first at line %zu)", name.c_str(), badLines,
                   firstBad);
    return true;
}

// The result points into glyphs_, so it must not be used after this configuration is gone.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(uint32_t codePoint) const
{
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// A pair that is not listed gives 0, so callers can add the result without a test.
int BMFontConfiguration::kerning(uint32_t first, uint32_t second) const
{
    if (kernings_.empty()) return 0;
    auto it = kernings_.find((uint64_t(first) << 32) | uint64_t(second));
    return it == kernings_.end() ? 0 : it->second;
}

} // namespace engine
