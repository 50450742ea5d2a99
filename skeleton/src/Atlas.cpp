/*
 * Parses a line-based text atlas into pages and named regions and finds regions by name. Each line
 * is split into a kind and key=value fields, which are then range-checked and stored. A bad line
 * is logged with its number and skipped, so one mistake doesn't lose the rest. Regions refer to
 * pages by id in the text but by index once stored, so a page's line has to come before its
 * regions.
 */
#include "skeleton/Atlas.h"

#include "engine/base/Macros.h"

#include <charconv>
#include <map>
#include <optional>

namespace skeleton {

namespace {

// These bounds also keep later sums well within int: x plus width is at most 131072.
constexpr int kMaxPageSide = 65536;
constexpr int kMaxOffset = 1000000;

using Fields = std::map<std::string, std::string>;

/// Splits "kind key=value key="quoted value"..." into kind and fields; false on a malformed pair.
bool splitRecord(const std::string& line, std::string& kind, Fields& fields)
{
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipSpace();
    while (i < n && line[i] != ' ' && line[i] != '\t') kind += line[i++];
    while (true) {
        skipSpace();
        if (i >= n) return true;
        size_t eq = i;
        while (eq < n && line[eq] != '=' && line[eq] != ' ' && line[eq] != '\t') ++eq;
        // A key must be non-empty and touch its '=', so "x=1" passes and "x = 1" fails.
        if (eq >= n || line[eq] != '=' || eq == i) return false;
        std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < n && line[i] == '"') {
            // Quotes have no escapes: the value ends at the next quote, and a blank or the line's
            // end has to follow.
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
            if (i < n && line[i] != ' ' && line[i] != '\t') return false;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t') value += line[i++];
        }
        // A key repeated on one line keeps its last value.
        fields[key] = value;
    }
}

// Converts the whole string or nothing: "12px", "+5", an empty value and a number too large for
// int all give nullopt.
std::optional<int> intField(const Fields& f, const char* key)
{
    auto it = f.find(key);
    if (it == f.end()) return std::nullopt;
    const std::string& s = it->second;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

/// A required or defaulted integer in [lo, hi]; false when present but not such a number.
bool readInt(const Fields& f, const char* key, int lo, int hi, int& out, bool required)
{
    // An absent optional field leaves `out` untouched, so whatever the caller put there is the
    // default; an absent required one fails.
    if (!f.count(key)) return !required;
    auto v = intField(f, key);
    if (!v || *v < lo || *v > hi) return false;
    out = *v;
    return true;
}

// Accepts exactly "true" or "false"; an absent field succeeds and keeps the value already in
// `out`.
bool readBool(const Fields& f, const char* key, bool& out)
{
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (it->second == "true") out = true;
    else if (it->second == "false") out = false;
    else return false;
    return true;
}

} // namespace

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& source)
{
    auto atlas = std::make_shared<Atlas>();
    // Maps a page's id in the text to its index in pages_, so ids may have gaps or come in any
    // order.
    std::map<int, size_t> pageById;
    size_t lineNo = 0;
    size_t start = 0;
    // The last line needs no newline: `end` becomes the text size and `start` steps one past it,
    // which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // Text with Windows line ends would otherwise carry the '\r' into the last value and make
        // its number fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        std::string kind;
        Fields f;
        if (!splitRecord(line, kind, f)) {
            ENGINE_LOG("atlas %s:%zu: malformed line skipped", source.c_str(), lineNo);
            continue;
        }
        if (kind == "page") {
            AtlasPage page;
            auto file = f.find("file");
            // The id is read first, so the repeat test at the end of this chain sees the parsed
            // value. A repeated id keeps the first page.
            if (!readInt(f, "id", 0, 1000000, page.id, true) || file == f.end() || file->second.empty() ||
                !readInt(f, "width", 1, kMaxPageSide, page.width, true) ||
                !readInt(f, "height", 1, kMaxPageSide, page.height, true) || pageById.count(page.id)) {
                ENGINE_LOG("atlas %s:%zu: bad or repeated page skipped", source.c_str(), lineNo);
                continue;
            }
            page.file = file->second;
            pageById[page.id] = atlas->pages_.size();
            atlas->pages_.push_back(std::move(page));
        } else if (kind == "region") {
            AtlasRegion r;
            auto name = f.find("name");
            int pageId = 0;
            // The chain stops at the first failure, and the messages further down use `name` after
            // this has proved it was found.
            bool ok = name != f.end() && !name->second.empty() && readInt(f, "page", 0, 1000000, pageId, true) &&
                      readInt(f, "x", 0, kMaxPageSide, r.x, true) && readInt(f, "y", 0, kMaxPageSide, r.y, true) &&
                      readInt(f, "width", 1, kMaxPageSide, r.width, true) &&
                      readInt(f, "height", 1, kMaxPageSide, r.height, true) && readBool(f, "rotated", r.rotated) &&
                      readInt(f, "offsetX", -kMaxOffset, kMaxOffset, r.offsetX, false) &&
                      readInt(f, "offsetY", -kMaxOffset, kMaxOffset, r.offsetY, false);
            // An untrimmed size that isn't given equals the stored size, so these are set before
            // the optional reads may overwrite them.
            r.origWidth = r.width;
            r.origHeight = r.height;
            ok = ok && readInt(f, "origWidth", 1, kMaxOffset, r.origWidth, false) &&
                 readInt(f, "origHeight", 1, kMaxOffset, r.origHeight, false);
            if (!ok) {
                ENGINE_LOG("atlas %s:%zu: bad region skipped", source.c_str(), lineNo);
                continue;
            }
            auto page = pageById.find(pageId);
            if (page == pageById.end()) {
                ENGINE_LOG("atlas %s:%zu: region \"%s\" names unknown page %d, skipped", source.c_str(), lineNo,
                           name->second.c_str(), pageId);
                continue;
            }
            const AtlasPage& p = atlas->pages_[page->second];
            // width and height describe the upright image. A rotated region of 100 by 40 covers 40
            // by 100 on its page.
            const int usedW = r.rotated ? r.height : r.width;
            const int usedH = r.rotated ? r.width : r.height;
            if (r.x + usedW > p.width || r.y + usedH > p.height) {
                ENGINE_LOG("atlas %s:%zu: region \"%s\" lies outside its page, skipped", source.c_str(), lineNo,
                           name->second.c_str());
                continue;
            }
            if (atlas->regionByName_.count(name->second)) {
                ENGINE_LOG("atlas %s:%zu: region \"%s\" repeated, skipped", source.c_str(), lineNo,
                           name->second.c_str());
                continue;
            }
            r.name = name->second;
            r.page = page->second;
            // The index is taken before the push, so it is the slot the region is about to fill.
            atlas->regionByName_[r.name] = atlas->regions_.size();
            atlas->regions_.push_back(std::move(r));
        } else {
            ENGINE_LOG("atlas %s:%zu: unknown record \"%s\" skipped", source.c_str(), lineNo, kind.c_str());
        }
    }
    // A caller that gets an atlas can therefore count on at least one page and one region.
    if (atlas->pages_.empty() || atlas->regions_.empty()) {
        ENGINE_LOG("atlas %s: no page or no usable region", source.c_str());
        return nullptr;
    }
    return atlas;
}

// The result points into regions_, so it must not outlive the atlas.
const AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    auto it = regionByName_.find(name);
    return it == regionByName_.end() ? nullptr : &regions_[it->second];
}

} // namespace skeleton
