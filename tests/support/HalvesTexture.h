#pragma once

#include "engine/base/Color.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>

/// 16x16: the left half in `left`, the right half in `right` (autoreleased).
inline engine::Texture2D* halves(engine::Color4B left, engine::Color4B right)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, 8, 16}, r{8, 0, 8, 16};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return engine::Texture2D::createWithSurface(s);
}
