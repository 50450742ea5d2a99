#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A parsed text .fnt file (format in docs/formats.md, "Bitmap fonts"): line height, pages, glyphs
/// by code point and kerning pairs. Loaded configurations are cached per .fnt file.
class BMFontConfiguration : public Ref {
public:
    struct Glyph {
        Rect rect;  // in the page image, pixels, origin top left
        int xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    /// The cached configuration of a .fnt file, loading it the first time. Null (one log line per file,
    /// until purgeCache) when the file or its page image is missing or the text is broken.
    static BMFontConfiguration* getOrLoad(const std::string& fntFile);
    static void purgeCache();
    /// Parses .fnt text without looking for page images; autoreleased, null (one log line) when broken.
    static BMFontConfiguration* createWithString(std::string_view text, const std::string& nameForLog);

    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    /// Page image names as written in the file, by page id (0..pages-1).
    const std::vector<std::string>& getPageFiles() const { return pageFiles_; }
    /// Page image full paths once found (getOrLoad only).
    const std::vector<std::string>& getPagePaths() const { return pagePaths_; }
    const Glyph* glyph(uint32_t codePoint) const;
    int kerning(uint32_t first, uint32_t second) const;
    size_t glyphCount() const { return glyphs_.size(); }
    size_t kerningCount() const { return kernings_.size(); }

private:
    BMFontConfiguration() = default;
    bool parse(std::string_view text, const std::string& name, std::string& error);
    bool resolvePages(const std::string& fntPath);

    int lineHeight_ = 0;
    int base_ = 0;
    std::vector<std::string> pageFiles_;
    std::vector<std::string> pagePaths_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, int> kernings_;
};

} // namespace engine
