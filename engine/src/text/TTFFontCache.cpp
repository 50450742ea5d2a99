/*
 * Opens fonts through SDL_ttf and keeps each handle in one shared cache, keyed by path and pixel
 * size. A caller asks by name first; a null answer leaves it to ask for the fallback, which goes
 * through the same table. The cache owns the handles, so a font pointer must not be used after
 * destroyInstance.
 */
#include "engine/text/TTFFontCache.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace engine {

namespace {
TTFFontCache* gFonts = nullptr;
}

TTFFontCache* TTFFontCache::getInstance()
{
    if (!gFonts) gFonts = new TTFFontCache();
    return gFonts;
}

void TTFFontCache::destroyInstance()
{
    delete gFonts;
    gFonts = nullptr;
}

TTFFontCache::TTFFontCache()
{
    // Only a start made here is undone in the destructor; if SDL_ttf was already running,
    // ownsInit_ is not set and TTF_Quit is left to others.
    if (TTF_WasInit() > 0) {
        ready_ = true;
    } else {
        ready_ = TTF_Init() == 0;
        ownsInit_ = ready_;
    }
    if (!ready_) ENGINE_LOG("SDL_ttf could not start (%s); TTF labels stay empty", TTF_GetError());
}

TTFFontCache::~TTFFontCache()
{
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ownsInit_) TTF_Quit();
}

TTF_Font* TTFFontCache::open(const std::string& path, int pixelSize)
{
    auto key = std::make_pair(path, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = ready_ ? TTF_OpenFontIndex(path.c_str(), pixelSize, 0) : nullptr;
    if (!f && ready_ && reported_.insert(path).second)
        ENGINE_LOG("font \"%s\" could not be opened: %s", path.c_str(), TTF_GetError());
    // A null is stored too, so a path and size that failed is not tried again.
    fonts_[key] = f;
    return f;
}

TTF_Font* TTFFontCache::font(const std::string& name, int pixelSize)
{
    if (name.empty() || !ready_) return nullptr;
    std::string file = name;
    if (std::filesystem::path(name).extension().empty()) file += ".ttf";
    std::string path = FileUtils::getInstance()->findFile(file);
    if (path.empty()) {
        if (reported_.insert(file).second)
            ENGINE_LOG("font \"%s\" not found; using the fallback font", file.c_str());
        return nullptr;
    }
    return open(path, pixelSize);
}

TTF_Font* TTFFontCache::fallback(int pixelSize)
{
    if (!ready_) return nullptr;
    return open(fallbackPath_, pixelSize);
}

void TTFFontCache::setFallbackFontPath(const std::string& path) { fallbackPath_ = path; }

} // namespace engine
