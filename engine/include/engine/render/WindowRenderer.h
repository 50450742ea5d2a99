#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Draws into a desktop window.
class WindowRenderer : public SdlRenderer {
public:
    /// Opens a resizable window; null when there is no display (SDL's offscreen and dummy drivers
    /// count as none): with one log line, or with the reason in whyNot when given.
    static std::unique_ptr<WindowRenderer> create(const std::string& title, int width, int height,
                                                  std::string* whyNot = nullptr);
    ~WindowRenderer() override;
    const char* getName() const override { return "window"; }
    SDL_Window* getWindow() const { return window_; }
    /// The drawable size in pixels (differs from the window size on high-density screens).
    void getOutputSize(int& w, int& h) const;

protected:
    void present() override;

private:
    WindowRenderer(SDL_Window* window, SDL_Renderer* renderer);
    SDL_Window* window_;
};

} // namespace engine
