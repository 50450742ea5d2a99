/*
 * Declares a colour value and a canvas that owns one SDL surface, draws shapes on it and encodes
 * it as PNG.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    Rgba scaled(float k) const;      // brighter above 1, darker below
    Rgba withAlpha(int alpha) const;
    // Text of another length than "#rrggbb", or without the leading "#", gives the fallback.
    static Rgba parse(const std::string& hex, Rgba fallback = {200, 200, 200, 255});
};

// A 32-bit RGBA picture with the few shapes the stand-ins are made of.
class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    // A copy would hold the same surface pointer, and both destructors would free it.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    // The canvas keeps ownership; null if the surface could not be created.
    SDL_Surface* surface() const { return surface_; }

    void clear(Rgba c);
    // Coverage is clamped to 0 to 1 and multiplies the colour's alpha. Positions outside the
    // canvas are ignored.
    void blendPixel(int x, int y, Rgba c, float coverage = 1.f);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void fillRoundRect(int x, int y, int w, int h, int radius, Rgba c);
    void strokeRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgba c);
    void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void fillCircle(float cx, float cy, float r, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void ring(float cx, float cy, float r, float thickness, Rgba c);
    void line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    // Takes x, y pairs and closes the outline itself; fewer than three points draw nothing.
    void fillPolygon(const std::vector<float>& xy, Rgba c);
    // Alpha-blends another surface with its top-left corner at (x, y).
    void blit(SDL_Surface* src, int x, int y);

    bool savePng(const std::string& path) const;
    std::vector<std::uint8_t> pngBytes() const;

private:
    int w_, h_;
    SDL_Surface* surface_;
};

}  // namespace assetgen
