#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

struct SDL_Surface;

namespace engine {

/// An image in memory (RGBA, 8 bits a channel); backends make their own device copy on first draw.
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };
    /// The format new textures are made in; every image is kept as RGBA8888 here, the setting is recorded.
    static void setDefaultAlphaPixelFormat(PixelFormat f) { defaultFormat_ = f; }
    static PixelFormat getDefaultAlphaPixelFormat() { return defaultFormat_; }

    /// Takes ownership of the surface (converted to RGBA32 if needed). Autoreleased; null on failure.
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& path = "");
    /// A 4x4 magenta stand-in for a missing image.
    static Texture2D* createPlaceholder(const std::string& path = "");
    /// An empty texture the renderer can draw into (render textures).
    static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    const std::string& getPath() const { return path_; }
    SDL_Surface* getSurface() const { return surface_; }
    bool isPlaceholder() const { return placeholder_; }
    bool isRenderTarget() const { return renderTarget_; }
    /// Bumped when the pixels change, so backends refresh their device copy.
    unsigned getVersion() const { return version_; }
    /// Replaces the pixels (a texture-cache reload after a lost context).
    void replaceSurface(SDL_Surface* surface);

private:
    Texture2D() = default;
    SDL_Surface* surface_ = nullptr;  // owned
    int width_ = 0, height_ = 0;
    std::string path_;
    bool placeholder_ = false;
    bool renderTarget_ = false;
    unsigned version_ = 1;
    static inline PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
};

} // namespace engine
