/*
 * Paints a placeholder picture by its look name, then adds the label through the labeler. All
 * geometry is derived from the canvas size, so one look serves many sizes. Within a look, later
 * shapes cover earlier ones, so the order of the calls matters. write makes the canvas from a JSON
 * entry, calls draw and saves the PNG.
 */
#include "ImageWriter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void ImageWriter::draw(Canvas& c, const std::string& look, Rgba col, const std::string& label, int groundTop) {
    const int w = c.width(), h = c.height();
    const Rgba white{255, 255, 255, 255};
    if (look == "map") {
        // Sky above, ground band below: its top sits groundTop pixels above the bottom edge.
        int gy = h - groundTop;
        c.verticalGradient(0, 0, w, gy, col.scaled(0.6f), col.scaled(1.25f));
        for (int k = 0; k < 4; ++k) {
            // Four hills centred at 15, 40, 65 and 90 percent of the width, with radii alternating
            // between 0.18 and 0.22 of the height.
            float cx = w * (0.15f + 0.25f * k), r = h * (0.18f + 0.04f * (k % 2));
            c.fillEllipse(cx, gy, r * 1.6f, r, col.scaled(0.45f).withAlpha(200));
        }
        c.fillCircle(w * 0.82f, h * 0.16f, h * 0.07f, Rgba{255, 240, 180, 230});
        // Must follow the hills: they are centred on the ground line, and this opaque band hides
        // their lower halves.
        c.verticalGradient(0, gy, w, groundTop, Rgba{110, 80, 50, 255}, Rgba{60, 40, 25, 255});
        c.fillRect(0, gy, w, 6, Rgba{90, 170, 60, 255});
        labeler_.drawCentered(c, label, 0, h / 14, w, h / 8, white, 48);
    } else if (look == "ground") {
        c.verticalGradient(0, 0, w, h, Rgba{120, 90, 55, 255}, Rgba{55, 38, 22, 255});
        c.fillRect(0, 0, w, 8, Rgba{90, 175, 60, 255});
        // The remainder breaks up the even spacing: x = 20, 90 and 160 shift by 18, 0 and 9
        // pixels.
        for (int x = 20; x < w; x += 70) c.fillEllipse(x + (x % 3) * 9.f, h * 0.55f, 14, 6, Rgba{80, 60, 40, 255});
        labeler_.drawCentered(c, label, 0, h / 3, w, h / 3, white, 28);
    } else if (look == "button" || look == "button_pressed" || look == "button_disabled") {
        Rgba face = look == "button_pressed" ? col.scaled(0.6f) : col;
        if (look == "button_disabled") face = Rgba{120, 120, 120, 255};
        int r = std::min(w, h) / 4, off = look == "button_pressed" ? 3 : 0;
        // A darker base lies under the face. The unpressed face leaves 4 pixels of it showing at
        // the bottom; pressed, it moves down 3 and leaves 1.
        c.fillRoundRect(0, 4, w, h - 4, r, face.scaled(0.5f));
        c.fillRoundRect(0, off, w, h - 4, r, face);
        c.strokeRoundRect(0, off, w, h - 4, r, std::max(2, std::min(w, h) / 20), look == "button_pressed" ? Rgba{255, 255, 120, 255} : face.scaled(1.4f));
        labeler_.drawCentered(c, label, 4, off, w - 8, h - 4, look == "button_pressed" ? Rgba{255, 255, 160, 255} : white, 40);
    } else if (look == "panel") {
        // The cap of 40 keeps the corner radius of large panels at 13, and the border below stops
        // growing at 4.
        int r = std::min({w, h, 40}) / 3;
        c.fillRoundRect(0, 0, w, h, r, col.scaled(0.55f).withAlpha(235));
        c.strokeRoundRect(0, 0, w, h, r, std::max(1, std::min({w, h, 120}) / 30), col.scaled(1.3f));
        // The label keeps to the top 60 pixels, like a title, and panels under 16 high get none.
        if (h >= 16) labeler_.drawCentered(c, label, 0, 0, w, std::min(h, 60), Rgba{255, 255, 255, 200}, 28);
    } else if (look == "frame") {
        c.strokeRoundRect(0, 0, w, h, std::min(w, h) / 8, std::max(3, std::min(w, h) / 18), col.scaled(1.3f));
    } else if (look == "bar") {
        c.fillRoundRect(0, 0, w, h, h / 2, col);
        // A highlight on the upper half: a bar 20 high gets a strip 8 high. Below 6 the strip's
        // height falls to zero or less and nothing is drawn.
        c.fillRoundRect(2, 2, w - 4, h / 2 - 2, h / 4, col.scaled(1.3f).withAlpha(160));
    } else if (look == "icon" || look == "letter") {
        float cx = w / 2.f, cy = h / 2.f, r = std::min(w, h) / 2.f - 1;
        if (look == "letter") {
            c.fillRoundRect(0, 0, w, h, w / 5, col.scaled(0.7f));
            c.strokeRoundRect(0, 0, w, h, w / 5, 3, Rgba{255, 230, 120, 255});
        } else {
            c.fillCircle(cx, cy, r, col.scaled(0.5f));
            // Smaller and slightly raised, so the dark rim is 0.04 r wide at the top and 0.20 r at
            // the bottom.
            c.fillCircle(cx, cy - r * 0.08f, r * 0.88f, col);
        }
        labeler_.drawCentered(c, label, 1, 0, w - 2, h, white, look == "letter" ? 56 : 22);
    } else if (look == "portrait") {
        c.fillRoundRect(0, 0, w, h, std::min(w, h) / 8, col.scaled(0.45f));
        float cx = w / 2.f;
        c.fillEllipse(cx, h * 0.88f, w * 0.36f, h * 0.28f, col);
        c.fillCircle(cx, h * 0.40f, std::min(w, h) * 0.22f, col.scaled(1.25f));
        // The minimum radius keeps the eyes visible in small portraits.
        c.fillCircle(cx - w * 0.07f, h * 0.38f, std::max(1.5f, w * 0.025f), Rgba{30, 30, 40, 255});
        c.fillCircle(cx + w * 0.07f, h * 0.38f, std::max(1.5f, w * 0.025f), Rgba{30, 30, 40, 255});
        labeler_.drawCentered(c, label, 0, h - h / 5, w, h / 5, white, 26);
    } else {  // text banner
        // A look that matches no name above also ends here.
        c.fillRoundRect(0, 0, w, h, h / 4, col.scaled(0.35f).withAlpha(170));
        labeler_.drawCentered(c, label, 4, 0, w - 8, h, Rgba{255, 250, 220, 255}, 64);
    }
}

bool ImageWriter::write(const Json::Value& e) {
    const Json::Value& size = e["size"];
    // A missing size reads as 0 by 0, which Canvas raises to one pixel.
    Canvas c(size[0].asInt(), size[1].asInt());
    draw(c, e["look"].asString(), Rgba::parse(e["color"].asString()), e["label"].asString(), e.get("groundTop", 160).asInt());
    return c.savePng(out_.path(e["path"].asString()));
}

}  // namespace assetgen
