/*
 * Renders text and single glyphs with SDL_ttf, as a dark or coloured outline with the fill on top.
 * drawCentered and renderGlyph take the mutex and then get their fonts from font(), which caches
 * one per size and outline pair. The cached fonts stay open until the destructor closes them.
 */
#include "Labeler.h"

#include <algorithm>
#include <cstdio>

namespace assetgen {

Labeler::Labeler(std::string fontPath) : path_(std::move(fontPath)) {}

Labeler::~Labeler() {
    // Fonts have to be closed before TTF_Quit, so the labeler must be destroyed before that call.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

bool Labeler::ok() const {
    TTF_Font* f = TTF_OpenFont(path_.c_str(), 12);
    if (!f) return false;
    TTF_CloseFont(f);
    return true;
}

// Does not lock: the caller must already hold the mutex, which is not recursive. The outline width
// is a setting of the font object, so each width needs its own font.
TTF_Font* Labeler::font(int size, int outline) {
    auto key = std::make_pair(size, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is not tried again.
    fonts_[key] = f;
    return f;
}

void Labeler::drawCentered(Canvas& canvas, const std::string& text, int x, int y, int w, int h, Rgba color, int maxSize) {
    if (text.empty() || w < 4 || h < 4) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Starts at 70 percent of the box height, at most maxSize and at least 6.
    int size = std::max(6, std::min(maxSize, h * 7 / 10));
    int tw = 0, th = 0;
    while (size > 6) {
        TTF_Font* f = font(size, 0);
        if (!f) return;
        TTF_SizeUTF8(f, text.c_str(), &tw, &th);
        if (tw <= w - 4) break;
        // Shrinks in proportion to the overrun and measures again: size 40 with text 200 wide in a
        // box of 104 gives 40 * 100 / 200 = 20. At size 6 the text is drawn even if it is still
        // too wide.
        size = std::max(6, size * (w - 4) / std::max(tw, 1));
        if (size <= 6) break;
    }
    int outline = size >= 14 ? 2 : 1;
    TTF_Font* fo = font(size, outline);
    TTF_Font* f = font(size, 0);
    if (!f || !fo) return;
    SDL_Surface* back = TTF_RenderUTF8_Blended(fo, text.c_str(), SDL_Color{20, 20, 30, 230});
    SDL_Surface* front = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (back && front) {
        int fx = x + (w - front->w) / 2, fy = y + (h - front->h) / 2;
        // The outlined image extends past the plain one by the outline width on each side, so it
        // starts that much further up and left.
        canvas.blit(back, fx - outline, fy - outline);
        canvas.blit(front, fx, fy);
    }
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
}

SDL_Surface* Labeler::renderGlyph(Uint32 cp, int size, int outline, Rgba color, Rgba outlineColor, int& advance, int& ascent, int& lineSkip) {
    std::lock_guard<std::mutex> lock(mutex_);
    TTF_Font* f = font(size, 0);
    TTF_Font* fo = outline > 0 ? font(size, outline) : nullptr;
    if (!f) return nullptr;
    int minx, maxx, miny, maxy;
    advance = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    ascent = TTF_FontAscent(f);
    lineSkip = TTF_FontLineSkip(f);
    SDL_Surface* front = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{color.r, color.g, color.b, 255});
    if (!front) return nullptr;
    // With no outline wanted, or no font for it, the plain glyph is the result and passes to the
    // caller.
    if (!fo) return front;
    SDL_Surface* back = TTF_RenderGlyph32_Blended(fo, cp, SDL_Color{outlineColor.r, outlineColor.g, outlineColor.b, 255});
    if (!back) return front;
    // Compose outline and fill into one glyph image, outline offset by its width.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(back->w, front->w + 2 * outline),
                                                      std::max(back->h, front->h + 2 * outline), 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        SDL_SetSurfaceBlendMode(back, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
        // The outline goes down first, because the fill has to cover its middle.
        SDL_BlitSurface(back, nullptr, out, nullptr);
        SDL_Rect dst{outline, outline, front->w, front->h};
        SDL_BlitSurface(front, nullptr, out, &dst);
    }
    // Both parts are freed even when out could not be created; the caller then gets null.
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    return out;
}

}  // namespace assetgen
