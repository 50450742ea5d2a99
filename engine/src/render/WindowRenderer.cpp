/*
 * Opens a resizable window and an SDL renderer on it, or says why it can't, through whyNot if
 * given and the log if not. The base class does the drawing, and present() shows the finished
 * frame.
 */
#include "engine/render/WindowRenderer.h"

#include "engine/base/Macros.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::create(const std::string& title, int width, int height,
                                                      std::string* whyNot)
{
    auto fail = [whyNot](const std::string& why) {
        if (whyNot)
            *whyNot = why;
        else
            ENGINE_LOG("%s", why.c_str());
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing: no window, however it looks.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        // The text is built while the video subsystem is still up, because it uses the driver's
        // name.
        std::string why = std::string("no display (SDL video driver \"") + (driver ? driver : "none") + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(why);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail(std::string("could not open a window: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The fallback may lack custom blending, which flush() handles by writing alpha by hand.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        // The error text is copied first, since destroying the window could change it.
        std::string why = std::string("could not make a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return fail(why);
    }
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, r));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer) : SdlRenderer(renderer), window_(window) {}

WindowRenderer::~WindowRenderer()
{
    // Textures depend on the renderer and the renderer on the window, so they are destroyed in
    // that order.
    invalidateDeviceObjects();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowRenderer::getOutputSize(int& w, int& h) const
{
    // Pixels, which can outnumber the window's own units on a high-density display.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void WindowRenderer::present()
{
    SDL_RenderPresent(renderer_);
}

} // namespace engine
