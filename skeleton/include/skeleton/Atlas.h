#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace skeleton {

/// One page image of an atlas.
struct AtlasPage {
    int id = 0;
    std::string file;      // as written in the atlas
    std::string fullPath;  // resolved by the loader; empty when parsed from text alone
    int width = 0, height = 0;
};

/// A named rectangle of a page, in pixels with the origin at the page's top-left corner.
struct AtlasRegion {
    std::string name;
    size_t page = 0;  // index into Atlas::getPages()
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
    int offsetX = 0, offsetY = 0;  // trimmed rect's left and bottom margins, y up
    int origWidth = 0, origHeight = 0;
};

/// A text atlas: page images and the named regions cut from them.
class Atlas {
public:
    /// Parses atlas text; `source` names the file in log lines. Null (logged) when nothing usable.
    static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& source);

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    std::vector<AtlasPage>& getPages() { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::unordered_map<std::string, size_t> regionByName_;
};

} // namespace skeleton
