/*
 * Rasterises simple shapes into one SDL RGBA surface and encodes the result as PNG. Shape methods
 * limit their loops to the canvas, and most work out how much of each pixel the shape covers. They
 * pass that to blendPixel, directly or through another shape method, which does the compositing
 * and the final bounds check. If the surface could not be created, drawing does nothing, savePng
 * returns false and pngBytes returns an empty vector.
 */
#include "Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Rgba Rgba::scaled(float k) const {
    // Clamping before the cast keeps a bright channel from wrapping: 200 scaled by 1.4 is 280 and
    // is stored as 255.
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * k, 0.f, 255.f)); };
    return {f(r), f(g), f(b), a};
}

Rgba Rgba::withAlpha(int alpha) const {
    return {r, g, b, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))};
}

Rgba Rgba::parse(const std::string& hex, Rgba fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    unsigned v = 0;
    if (std::sscanf(hex.c_str() + 1, "%6x", &v) != 1) return fallback;
    // The casts keep the low byte of each shift, so "#ff8000" gives 255, 128, 0. The result is
    // opaque.
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
}

// A width or height below 1 is raised to 1. The new surface starts fully transparent.
Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) SDL_FillRect(surface_, nullptr, 0);
}

Canvas::~Canvas() { SDL_FreeSurface(surface_); }

void Canvas::clear(Rgba c) { fillRect(0, 0, w_, h_, c.withAlpha(c.a)); }

// Source-over blending with colours not premultiplied by alpha, hence the division by the
// resulting alpha. White at coverage 0.5 over opaque black gives oa = 1 and channels of 128.
void Canvas::blendPixel(int x, int y, Rgba c, float coverage) {
    if (!surface_ || x < 0 || y < 0 || x >= w_ || y >= h_) return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    float sa = c.a / 255.f * std::clamp(coverage, 0.f, 1.f);
    // Besides saving work, this keeps oa above zero for the division in mix.
    if (sa <= 0.f) return;
    float da = p[3] / 255.f;
    float oa = sa + da * (1.f - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1.f - sa)) / oa));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.f));
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) blendPixel(i, j, c);
}

// Measures from the pixel centre to the nearest point of the rectangle inset by r, then ramps over
// one pixel at the edge. With r = 8, a distance of 7.5 gives 1, 8 gives 0.5 and 8.5 gives 0. The
// radius must not exceed half of either side, or the bounds passed to clamp would cross.
static float roundRectCoverage(float px, float py, float x, float y, float w, float h, float r) {
    float cx = std::clamp(px, x + r, x + w - r);
    float cy = std::clamp(py, y + r, y + h - r);
    float d = std::hypot(px - cx, py - cy);
    return std::clamp(r - d + 0.5f, 0.f, 1.f);
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, Rgba c) {
    // Caps the radius at half the shorter side: 20 asked for on a 30 by 16 box becomes 8.
    float r = std::min<float>(radius, std::min(w, h) / 2.f);
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i)
            blendPixel(i, j, c, roundRectCoverage(i + 0.5f, j + 0.5f, x, y, w, h, r));
}

void Canvas::strokeRoundRect(int x, int y, int w, int h, int radius, int t, Rgba c) {
    float r = std::min<float>(radius, std::min(w, h) / 2.f);
    // The inner corner shares its centre with the outer one, so its radius is smaller by the
    // thickness: 10 with t = 3 leaves 7.
    float ri = std::max(0.f, r - t);
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
            float outer = roundRectCoverage(i + 0.5f, j + 0.5f, x, y, w, h, r);
            float inner = roundRectCoverage(i + 0.5f, j + 0.5f, x + t, y + t, w - 2 * t, h - 2 * t, ri);
            blendPixel(i, j, c, outer - inner);
        }
}

void Canvas::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row reach the bottom colour exactly; five rows use 0,
        // 0.25, 0.5, 0.75 and 1. A single row takes the top colour and avoids dividing by zero.
        float t = h > 1 ? j / float(h - 1) : 0.f;
        auto lerp = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
        fillRect(x, y + j, w, 1, {lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), lerp(top.a, bottom.a)});
    }
}

void Canvas::fillCircle(float cx, float cy, float r, Rgba c) { fillEllipse(cx, cy, r, r, c); }

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = std::max(0, int(cy - ry - 1)); j <= std::min(h_ - 1, int(cy + ry + 1)); ++j)
        for (int i = std::max(0, int(cx - rx - 1)); i <= std::min(w_ - 1, int(cx + rx + 1)); ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // The edge lies at d = 1, and the shorter radius turns the rest back into approximate
            // pixels, exact for a circle. With radius 10, a pixel centre 9.5 away gets 0.05 * 10 +
            // 0.5 = 1.
            blendPixel(i, j, c, (1.f - d) * std::min(rx, ry) + 0.5f);
        }
}

void Canvas::ring(float cx, float cy, float r, float t, Rgba c) {
    for (int j = std::max(0, int(cy - r - 1)); j <= std::min(h_ - 1, int(cy + r + 1)); ++j)
        for (int i = std::max(0, int(cx - r - 1)); i <= std::min(w_ - 1, int(cx + r + 1)); ++i) {
            float d = std::hypot(i + 0.5f - cx, j + 0.5f - cy);
            // The band runs inwards from r, and the nearer edge decides the coverage. With r = 20
            // and t = 4, distance 18 is fully covered and 16 gets 0.5.
            float cov = std::min(r - d + 0.5f, d - (r - t) + 0.5f);
            blendPixel(i, j, c, cov);
        }
}

void Canvas::line(float x0, float y0, float x1, float y1, float t, Rgba c) {
    float minx = std::min(x0, x1) - t, maxx = std::max(x0, x1) + t;
    float miny = std::min(y0, y1) - t, maxy = std::max(y0, y1) + t;
    float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    for (int j = std::max(0, int(miny)); j <= std::min(h_ - 1, int(maxy)); ++j)
        for (int i = std::max(0, int(minx)); i <= std::min(w_ - 1, int(maxx)); ++i) {
            float px = i + 0.5f - x0, py = j + 0.5f - y0;
            // u is the position along the segment nearest to the pixel. Clamping it gives round
            // ends, and a segment of no length becomes a dot.
            float u = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.f, 1.f) : 0.f;
            float d = std::hypot(px - u * vx, py - u * vy);
            blendPixel(i, j, c, t / 2.f - d + 0.5f);
        }
}

void Canvas::fillPolygon(const std::vector<float>& xy, Rgba c) {
    size_t n = xy.size() / 2;
    if (n < 3) return;
    float miny = xy[1], maxy = xy[1];
    for (size_t k = 0; k < n; ++k) miny = std::min(miny, xy[2 * k + 1]), maxy = std::max(maxy, xy[2 * k + 1]);
    for (int j = std::max(0, int(miny)); j <= std::min(h_ - 1, int(maxy)); ++j) {
        float py = j + 0.5f;
        std::vector<float> xs;
        for (size_t k = 0; k < n; ++k) {
            float ax = xy[2 * k], ay = xy[2 * k + 1], bx = xy[2 * ((k + 1) % n)], by = xy[2 * ((k + 1) % n) + 1];
            // The half-open test counts a vertex lying on the scan line once for an edge passing
            // through it, which keeps crossings paired. It also leaves out horizontal edges, so by
            // - ay is never zero here.
            if ((ay <= py && by > py) || (by <= py && ay > py)) xs.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        // Fills between successive pairs of crossings, the even-odd rule. Crossings at 2.4 and 5.6
        // fill pixels 2 to 5, without soft edges.
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int i = std::max(0, int(std::lround(xs[k]))); i < std::min(w_, int(std::lround(xs[k + 1]))); ++i) blendPixel(i, j, c);
    }
}

void Canvas::blit(SDL_Surface* src, int x, int y) {
    if (!src || !surface_) return;
    // The conversion fixes the byte order read below as r, g, b, a. Only this copy is freed; src
    // stays with the caller.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) return;
    for (int j = 0; j < conv->h; ++j) {
        auto* row = static_cast<std::uint8_t*>(conv->pixels) + j * conv->pitch;
        for (int i = 0; i < conv->w; ++i) {
            auto* p = row + i * 4;
            if (p[3]) blendPixel(x + i, y + j, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(conv);
}

bool Canvas::savePng(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

namespace {
// Carries the output vector through the stream's user data pointer, so that SDL_image can write a
// PNG into memory.
struct Sink {
    std::vector<std::uint8_t>* out;
};
size_t sinkWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* sink = static_cast<Sink*>(ctx->hidden.unknown.data1);
    auto* b = static_cast<const std::uint8_t*>(ptr);
    sink->out->insert(sink->out->end(), b, b + size * num);
    return num;
}
Sint64 sinkSize(SDL_RWops*) { return -1; }
// Ignores the requested offset and reports the bytes collected so far, so the stream suits only
// writing in order.
Sint64 sinkSeek(SDL_RWops* ctx, Sint64, int) {
    return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->out->size());
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int sinkClose(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}
}  // namespace

std::vector<std::uint8_t> Canvas::pngBytes() const {
    std::vector<std::uint8_t> out;
    if (!surface_) return out;
    Sink sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The last argument closes the stream, which runs sinkClose and frees rw. It must not be freed
    // again here.
    IMG_SavePNG_RW(surface_, rw, 1);
    return out;
}

}  // namespace assetgen
