#pragma once

#include "Canvas.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <string>

namespace assetgen {

// Draws UTF-8 text from the CJK font. SDL_ttf is not safe to share between
// threads, so every call holds one lock; text is a small part of the work.
class Labeler {
public:
    explicit Labeler(std::string fontPath);
    ~Labeler();
    Labeler(const Labeler&) = delete;
    Labeler& operator=(const Labeler&) = delete;

    bool ok() const;
    // Centres the text in the box, shrinking it until it fits; draws a dark outline under it.
    void drawCentered(Canvas& canvas, const std::string& text, int x, int y, int w, int h, Rgba color, int maxSize);
    // Renders one code point (with outline) as a new surface; caller frees it.
    SDL_Surface* renderGlyph(Uint32 codepoint, int size, int outline, Rgba color, Rgba outlineColor, int& advance, int& ascent, int& lineSkip);

private:
    TTF_Font* font(int size, int outline);

    std::string path_;
    std::mutex mutex_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace assetgen
