/*
 * Builds a bitmap font from a sorted set of code points. The labeler renders each one to its own
 * surface, then a first pass places them in rows and so fixes the page height. A second pass
 * copies them to the page, adds their text records and frees the surfaces. The page is saved
 * before the descriptor.
 */
#include "FontWriter.h"

#include <algorithm>
#include <set>

namespace assetgen {

std::vector<Uint32> FontWriter::decodeUtf8(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A stray or cut-off sequence costs one byte, and decoding resumes at the next.
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. For E4 B8 AD, n is 3 and the mask
        // 0x0F, giving 4, then 0x4E2D.
        Uint32 cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

bool FontWriter::write(const Json::Value& e) {
    const int size = e.get("pixelSize", 28).asInt();
    const int outline = e.get("outline", 2).asInt();
    const Rgba color = Rgba::parse(e.get("color", "#ffffff").asString());
    std::set<Uint32> codes;
    for (Uint32 c = 32; c < 127; ++c) codes.insert(c);
    for (Uint32 c : decodeUtf8(extra_)) codes.insert(c);

    struct Glyph {
        Uint32 id;
        SDL_Surface* s;
        int advance, x = 0, y = 0;
    };
    std::vector<Glyph> glyphs;
    // These values stand if the font cannot be opened, as renderGlyph then returns before setting
    // them.
    int ascent = size, lineSkip = size;
    for (Uint32 cp : codes) {
        int adv = 0;
        SDL_Surface* s = labeler_.renderGlyph(cp, size, outline, color, Rgba{40, 30, 30, 255}, adv, ascent, lineSkip);
        if (s) glyphs.push_back({cp, s, adv});
    }
    // Every glyph image is one line high, so all rows share a height.
    int cellH = 0;
    for (auto& g : glyphs) cellH = std::max(cellH, g.s->h);
    const int pageW = 1024;
    int x = 1, y = 1;
    for (auto& g : glyphs) {
        // Keeps a one-pixel gap between glyphs: at x = 1000 a glyph 30 wide would need 1031, so it
        // starts a new row.
        if (x + g.s->w + 1 > pageW) x = 1, y += cellH + 1;
        g.x = x, g.y = y;
        x += g.s->w + 1;
    }
    // Doubles until the last row fits: y = 101 with cells 40 high needs 142, so the page becomes
    // 256 high.
    int pageH = 64;
    while (pageH < y + cellH + 1) pageH *= 2;
    Canvas page(pageW, pageH);
    const std::string pagePath = e["page"].asString();
    // With no slash, rfind returns npos and adding 1 wraps to 0, so the whole path is kept.
    const std::string pageName = pagePath.substr(pagePath.rfind('/') + 1);
    std::string fnt;
    fnt += "info face=\"stand-in\" size=" + std::to_string(size) + " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    fnt += "common lineHeight=" + std::to_string(lineSkip + 2 * outline) + " base=" + std::to_string(ascent + outline) +
           " scaleW=" + std::to_string(pageW) + " scaleH=" + std::to_string(pageH) + " pages=1 packed=0\n";
    fnt += "page id=0 file=\"" + pageName + "\"\n";
    fnt += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (auto& g : glyphs) {
        page.blit(g.s, g.x, g.y);
        fnt += "char id=" + std::to_string(g.id) + " x=" + std::to_string(g.x) + " y=" + std::to_string(g.y) + " width=" + std::to_string(g.s->w) +
               " height=" + std::to_string(g.s->h) + " xoffset=0 yoffset=0 xadvance=" + std::to_string(g.advance + outline) + " page=0 chnl=15\n";
        SDL_FreeSurface(g.s);
    }
    fnt += "kernings count=0\n";
    return page.savePng(out_.path(pagePath)) && out_.writeText(e["path"].asString(), fnt);
}

}  // namespace assetgen
