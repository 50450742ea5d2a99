#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Open SDL_ttf fonts by file and size, with a CJK fallback font; starts SDL_ttf the first time it is used.
class TTFFontCache {
public:
    /// The Noto CJK collection (face 0) of the Debian package fonts-noto-cjk.
    static constexpr const char* kDefaultFallbackFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    static TTFFontCache* getInstance();
    /// Closes every font and stops SDL_ttf.
    static void destroyInstance();

    /// The font a label names: a name without extension means ".ttf", looked up through FileUtils.
    /// Null (one log line per name) when it is missing or unreadable.
    TTF_Font* font(const std::string& name, int pixelSize);
    /// The fallback font at that size; null (one log line) when it is missing too.
    TTF_Font* fallback(int pixelSize);
    void setFallbackFontPath(const std::string& path);
    const std::string& getFallbackFontPath() const { return fallbackPath_; }
    bool isReady() const { return ready_; }

private:
    TTFFontCache();
    ~TTFFontCache();
    TTF_Font* open(const std::string& path, int pixelSize);

    bool ready_ = false;
    bool ownsInit_ = false;
    std::string fallbackPath_ = kDefaultFallbackFont;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // owned; null entries remember failures
    std::set<std::string> reported_;
};

} // namespace engine
