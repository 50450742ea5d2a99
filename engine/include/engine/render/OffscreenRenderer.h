#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>

struct SDL_Surface;

namespace engine {

/// Draws with SDL's software renderer into a surface: screenshots without a display.
class OffscreenRenderer : public SdlRenderer {
public:
    static std::unique_ptr<OffscreenRenderer> create(int width, int height);
    ~OffscreenRenderer() override;
    const char* getName() const override { return "offscreen"; }
    SDL_Surface* getSurface() const { return surface_; }

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
};

} // namespace engine
