/*
 * Owns an image as an RGBA32 surface, plus a version that rises with each replacement so the
 * renderer can tell that its device copy is stale. The create functions all end in
 * createWithSurface(), which returns an autoreleased texture or null.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine {

namespace {
SDL_Surface* toRGBA(SDL_Surface* s)
{
    // Takes ownership of s: the result is s itself or a converted copy, and the original is freed
    // even if the conversion fails.
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}
} // namespace

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& path)
{
    surface = toRGBA(surface);
    if (!surface) return nullptr;
    auto* t = new Texture2D();
    t->surface_ = surface;
    t->width_ = surface->w;
    t->height_ = surface->h;
    t->path_ = path;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createPlaceholder(const std::string& path)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    Texture2D* t = createWithSurface(s, path);
    if (t) t->placeholder_ = true;
    return t;
}

Texture2D* Texture2D::createRenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    Texture2D* t = createWithSurface(s);
    if (t) t->renderTarget_ = true;
    return t;
}

Texture2D::~Texture2D()
{
    // The renderer's entry is keyed by this address, so it has to go before the address can be
    // reused.
    if (Renderer* r = Renderer::getActive()) r->textureDestroyed(this);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture2D::replaceSurface(SDL_Surface* surface)
{
    surface = toRGBA(surface);
    // A null or unconvertible surface leaves the old image and version in place.
    if (!surface) return;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    ++version_;
}

} // namespace engine
