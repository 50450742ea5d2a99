/*
 * Draws with SDL's software renderer into an RGBA32 surface in memory, so a frame needs no window;
 * create() returns null when the size isn't positive or SDL refuses.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/base/Macros.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        ENGINE_LOG("could not make an offscreen surface: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        ENGINE_LOG("could not make a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(s, r));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer), surface_(surface)
{
}

OffscreenRenderer::~OffscreenRenderer()
{
    // The device textures belong to the renderer and the renderer draws into the surface, so they
    // go in that order.
    invalidateDeviceObjects();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

} // namespace engine
