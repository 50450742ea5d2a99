#include "engine/render/WindowRenderer.h"

#include "engine/base/Macros.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::create(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG("no display: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        ENGINE_LOG("could not open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        ENGINE_LOG("could not make a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, r));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer) : SdlRenderer(renderer), window_(window) {}

WindowRenderer::~WindowRenderer()
{
    invalidateDeviceObjects();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowRenderer::getOutputSize(int& w, int& h) const
{
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void WindowRenderer::present()
{
    SDL_RenderPresent(renderer_);
}

} // namespace engine
