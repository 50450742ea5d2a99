/*
 * Turns one JSON entry into a PNG page and a plist that says where each frame lies on it. The
 * groups are first expanded into a flat list of frames, then positions are chosen, and drawing
 * starts once the page size is known. Drawing and plist output share one loop and the same
 * coordinates, so the picture and its description agree. The looks are procedural: a frame's place
 * in its group sets how far the effect has run.
 */
#include "SheetWriter.h"

#include "Plist.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kPad = 2;

// One frame to draw. Packing fills x and y later; index and count place it within its group, not
// within the whole sheet.
struct Frame {
    std::string name, look, label;
    Rgba color;
    int w, h, x = 0, y = 0, index, count;
};
}  // namespace

// Paints one frame into the box at ox, oy. R stays one pixel inside the shorter side, and fade
// drops from 255 in the first frame to 38 in the last. A group of one frame is drawn at t = 0.
void SheetWriter::drawFrame(Canvas& c, int ox, int oy, int w, int h, const std::string& look, Rgba col, const std::string& label, int i, int n) {
    // t runs 0..1 over the frames: effects grow and fade.
    float t = n > 1 ? float(i) / float(n - 1) : 0.f;
    float cx = ox + w / 2.f, cy = oy + h / 2.f, R = std::min(w, h) / 2.f - 1;
    int fade = static_cast<int>(255 * (1.f - 0.85f * t));
    if (look == "burst") {
        c.fillCircle(cx, cy, R * (0.25f + 0.6f * t), col.withAlpha(fade * 2 / 3));
        c.ring(cx, cy, R * (0.35f + 0.6f * t), std::max(2.f, R * 0.12f), col.scaled(1.3f).withAlpha(fade));
        // Eight rays 45 degrees apart; adding t turns them slightly as they move outwards.
        for (int k = 0; k < 8; ++k) {
            float a = k * kPi / 4 + t, r0 = R * (0.2f + 0.5f * t), r1 = R * (0.45f + 0.55f * t);
            c.line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a), std::max(1.5f, R * 0.06f), Rgba{255, 255, 220, 255}.withAlpha(fade));
        }
    } else if (look == "puff") {
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * kPi / 5, d = R * (0.15f + 0.45f * t);
            c.fillCircle(cx + d * std::cos(a), cy + d * std::sin(a) * 0.6f + R * 0.2f, R * (0.22f + 0.2f * t), col.scaled(0.9f + 0.05f * k).withAlpha(fade * 3 / 4));
        }
    } else if (look == "slash") {
        // The arc is 14 short segments of 0.09 radians that thicken towards the leading end, and
        // its start angle advances 108 degrees over the group.
        float a0 = -kPi * 0.8f + t * kPi * 0.6f;
        for (int k = 0; k < 14; ++k) {
            float a = a0 + k * 0.09f, b = a + 0.09f;
            float r = R * (0.55f + 0.35f * t);
            c.line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b), std::max(2.f, R * (0.05f + 0.012f * k)), col.scaled(1.2f).withAlpha(fade));
        }
    } else if (look == "bolt") {
        float x = cx, y = oy + 1.f;
        for (int k = 0; k < 6; ++k) {
            // The zigzag swings left and right in six equal steps down the box, and widens with t.
            float nx = cx + ((k % 2) ? 1 : -1) * R * 0.35f * (0.6f + t), ny = oy + (k + 1) * (h - 2) / 6.f;
            c.line(x, y, nx, ny, std::max(2.f, R * 0.14f), col.withAlpha(fade));
            c.line(x, y, nx, ny, std::max(1.f, R * 0.05f), Rgba{255, 255, 255, 255}.withAlpha(fade));
            x = nx, y = ny;
        }
    } else if (look == "shadow") {
        c.fillEllipse(cx, cy + R * 0.2f, R * 0.45f, R * 0.75f, Rgba{30, 20, 50, 255}.withAlpha(200 - int(120 * t)));
        c.fillCircle(cx, cy - R * 0.6f, R * 0.28f, Rgba{30, 20, 50, 255}.withAlpha(200 - int(120 * t)));
    } else if (look == "spin") {
        // Projectiles loop, so they turn instead of fading.
        float a = t * 2 * kPi * (n - 1) / n;
        // The angle works out to 2*pi*i/n, so the last frame stops one step short of a full turn
        // and the loop has no doubled pose: 4 frames give 0, 90, 180 and 270 degrees.
        c.fillCircle(cx, cy, R * 0.7f, col);
        c.line(cx - R * 0.8f * std::cos(a), cy - R * 0.8f * std::sin(a), cx + R * 0.8f * std::cos(a), cy + R * 0.8f * std::sin(a), std::max(2.f, R * 0.2f), col.scaled(1.4f));
        c.fillCircle(cx, cy, R * 0.25f, Rgba{255, 255, 255, 230});
    } else if (look == "coin") {
        // The width follows a half turn, from full to edge-on and back. The label is skipped while
        // the face is too narrow for it.
        float sx = std::fabs(std::cos(t * kPi));
        c.fillEllipse(cx, cy, std::max(2.f, R * sx), R, col.scaled(0.7f));
        c.fillEllipse(cx, cy, std::max(1.f, R * 0.8f * sx), R * 0.8f, col);
        if (sx > 0.5f) labeler_.drawCentered(c, label, ox, oy, w, h, Rgba{90, 60, 0, 255}, 18);
    } else if (look == "potion") {
        float bob = std::sin(t * 2 * kPi) * 2.f;
        c.fillRect(int(cx - R * 0.18f), int(oy + 3 + bob), int(R * 0.36f), int(R * 0.5f), Rgba{220, 220, 230, 255});
        c.fillCircle(cx, cy + R * 0.25f + bob, R * 0.68f, col);
        labeler_.drawCentered(c, label, ox, int(oy + R * 0.5f + bob), w, int(h - R * 0.5f), Rgba{255, 255, 255, 255}, 16);
    } else {  // card and anything else: a labelled tile that pulses
        // At g = 3 the tile's fill reaches one pixel past its box, which the kPad gap absorbs.
        int g = int(3 * std::sin(t * 2 * kPi));
        c.fillRoundRect(ox + 2 - g, oy + 2 - g, w - 4 + 2 * g, h - 4 + 2 * g, 6, col);
        c.strokeRoundRect(ox + 2 - g, oy + 2 - g, w - 4 + 2 * g, h - 4 + 2 * g, 6, 2, Rgba{255, 255, 255, 255});
        labeler_.drawCentered(c, label, ox, oy, w, h, Rgba{255, 255, 255, 255}, 16);
    }
}

bool SheetWriter::write(const Json::Value& e) {
    std::vector<Frame> frames;
    for (const Json::Value& g : e["groups"]) {
        // A missing or zero count still yields one frame. Frame names count from 1.
        int n = std::max(1, g["count"].asInt());
        for (int i = 0; i < n; ++i)
            frames.push_back({g["name"].asString() + "_" + std::to_string(i + 1), g["look"].asString(), g["label"].asString(),
                              Rgba::parse(g["color"].asString()), g["size"][0].asInt(), g["size"][1].asInt(), 0, 0, i, n});
    }
    // Shelf packing, tallest first, into the narrowest power-of-two page that keeps it roughly square.
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, not frames, so the plist keeps the entry's order; the stable sort keeps equal
    // heights in that order too.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].h > frames[b].h; });
    long area = 0;
    int widest = 0;
    for (auto& f : frames) area += long(f.w + kPad) * (f.h + kPad), widest = std::max(widest, f.w + 2 * kPad);
    // Eight 64x64 frames have a padded area of 34848. A width of 128 is too small for that, so 256
    // is taken; three frames fit on a shelf, and three shelves need 200 rows, giving a height of
    // 256.
    int pageW = 64;
    while (pageW < widest || long(pageW) * pageW * 2 < area * 3) pageW *= 2;  // pages up to about 2:1 tall
    int x = kPad, y = kPad, shelf = 0;
    for (size_t k : order) {
        Frame& f = frames[k];
        // widest included both margins, so a frame fits on a fresh shelf.
        if (x + f.w + kPad > pageW) x = kPad, y += shelf + kPad, shelf = 0;
        f.x = x, f.y = y;
        x += f.w + kPad;
        shelf = std::max(shelf, f.h);
    }
    int pageH = 64;
    while (pageH < y + shelf + kPad) pageH *= 2;

    Canvas page(pageW, pageH);
    Plist p;
    p.key("frames").beginDict();
    for (const Frame& f : frames) {
        drawFrame(page, f.x, f.y, f.w, f.h, f.look, f.color, f.label, f.index, f.count);
        p.key(f.name).beginDict();
        p.key("x").integer(f.x).key("y").integer(f.y).key("w").integer(f.w).key("h").integer(f.h);
        p.key("rotated").boolean(false).key("offsetX").real(0).key("offsetY").real(0);
        p.key("sourceW").integer(f.w).key("sourceH").integer(f.h);
        p.endDict();
    }
    p.endDict();
    const std::string image = e["image"].asString();
    // Keeps just the file name; without a slash, rfind gives npos, and adding 1 wraps to 0, which
    // keeps the whole string.
    p.key("metadata").beginDict().key("image").string(image.substr(image.rfind('/') + 1));
    p.key("width").integer(pageW).key("height").integer(pageH).endDict();
    return page.savePng(out_.path(image)) && out_.writeText(e["path"].asString(), p.finish());
}

}  // namespace assetgen
