#pragma once

#include "engine/base/Color.h"
#include "engine/render/OffscreenRenderer.h"

#include <cstddef>
#include <cstdint>
#include <set>

/// Coarse facts of an offscreen picture, sampled every fourth pixel: how much of it is lit, how
/// much is the missing-file magenta, and how many colours it shows.
struct PictureFacts {
    int lit = 0;
    int magenta = 0;
    size_t colours = 0;
    int samples = 0;

    static PictureFacts of(engine::OffscreenRenderer& r, int w, int h)
    {
        PictureFacts f;
        std::set<uint32_t> colours;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4) {
                engine::Color4B c;
                if (!r.readPixel(x, y, c)) continue;
                ++f.samples;
                if (c.r + c.g + c.b > 60) ++f.lit;
                if (c.r > 240 && c.g < 16 && c.b > 240) ++f.magenta;
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        f.colours = colours.size();
        return f;
    }
};
