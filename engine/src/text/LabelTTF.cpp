/*
 * Renders text through SDL_ttf into a single texture and shows it as a sprite. The setters store
 * their value and run updateTexture, which picks a font with chooseFont, splits the text with
 * wrap, draws the lines in white on a transparent surface and makes the texture from that. With no
 * font, no text or no surface, the texture is cleared but the sprite rectangle is still given a
 * size.
 */
#include "engine/text/LabelTTF.h"

#include "engine/base/Macros.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TTFFontCache.h"
#include "engine/text/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <vector>

namespace engine {

namespace {
// Keeps a hostile size or box from asking for a giant surface.
constexpr int kMaxFontPixels = 512;
constexpr int kMaxTexturePixels = 4096;

// A string that cannot be measured gives 0, which wrap treats as fitting.
int textWidth(TTF_Font* font, const std::string& s)
{
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::string trimRight(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

/// Words, runs of spaces, and single CJK characters, in order.
std::vector<std::string> tokens(const std::string& paragraph)
{
    // "ab  cd" becomes "ab", one token of two spaces, and "cd". Joined together, the tokens give
    // the paragraph back unchanged, so wrap alone decides which spaces to drop.
    std::vector<std::string> out;
    std::string word;
    enum class Kind { None, Word, Space } kind = Kind::None;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        size_t start = pos;
        uint32_t cp = utf8::next(paragraph, pos);
        std::string ch = paragraph.substr(start, pos - start);
        if (utf8::isCjk(cp)) {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before it is used
            // again.
            word.clear();
            out.push_back(ch);
            kind = Kind::None;
            continue;
        }
        Kind k = cp == ' ' ? Kind::Space : Kind::Word;
        if (k != kind && !word.empty()) {
            out.push_back(std::move(word));
            word.clear();
        }
        word += ch;
        kind = k;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// Splits at newlines first and then, for a positive maxWidth, at spaces, around CJK characters and
// at last inside words that are too long. With 10 per character and a box of 50, "abc defg" would
// need 80, so it becomes "abc" and "defg". A paragraph gives at least one line, so blank lines
// keep their height and empty text counts as one line.
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int maxWidth)
{
    std::vector<std::string> lines;
    size_t a = 0;
    while (true) {
        size_t b = text.find('\n', a);
        std::string paragraph = text.substr(a, b == std::string::npos ? std::string::npos : b - a);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            for (const std::string& tok : tokens(paragraph)) {
                if (textWidth(font, line + tok) <= maxWidth) {
                    line += tok;
                    continue;
                }
                if (tok.front() == ' ') {
                    // Spaces at a break are dropped.
                    lines.push_back(trimRight(line));
                    line.clear();
                    continue;
                }
                // A space that still fitted is trimmed now that the next word moves down, and a
                // line of nothing but spaces is not emitted.
                if (!trimRight(line).empty()) lines.push_back(trimRight(line));
                line.clear();
                if (textWidth(font, tok) <= maxWidth) {
                    line = tok;
                    continue;
                }
                // A word wider than the box breaks between characters.
                size_t pos = 0;
                while (pos < tok.size()) {
                    size_t start = pos;
                    utf8::next(tok, pos);
                    std::string ch = tok.substr(start, pos - start);
                    // The test for an empty line lets each line take at least one character, even
                    // one wider than the box.
                    if (!line.empty() && textWidth(font, line + ch) > maxWidth) {
                        lines.push_back(line);
                        line.clear();
                    }
                    // The last piece of the word stays in line, so the tokens after it can
                    // continue there.
                    line += ch;
                }
            }
            lines.push_back(trimRight(line));
        }
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return lines;
}
} // namespace

LabelTTF* LabelTTF::create()
{
    auto* label = new LabelTTF();
    label->init();
    label->autorelease();
    return label;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment)
{
    auto* label = new LabelTTF();
    label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    label->autorelease();
    return label;
}

bool LabelTTF::init()
{
    Sprite::init();
    return true;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment)
{
    init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // The fields are all set before this call, so the text is rendered once here, whereas going
    // through the setters would render it for each value.
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    // Unchanged text is skipped only while a texture exists, so a label that has none tries again.
    if (text == text_ && texture_) return;
    text_ = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& name)
{
    fontName_ = name;
    updateTexture();
}

void LabelTTF::setFontSize(float size)
{
    fontSize_ = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions)
{
    dimensions_ = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextAlignment a)
{
    hAlignment_ = a;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment a)
{
    vAlignment_ = a;
    updateTexture();
}

// One font serves the whole text: a single character the primary font lacks switches all of it to
// the fallback. Without a fallback the primary is returned even if it has gaps, and the result is
// null only when neither font is available.
TTF_Font* LabelTTF::chooseFont(bool& fallback) const
{
    fallback = false;
    TTFFontCache* fonts = TTFFontCache::getInstance();
    // The size becomes a whole number of pixels from 1 to 512: 17.6 gives 18 and 0 gives 1.
    int px = std::clamp(int(std::lround(fontSize_)), 1, kMaxFontPixels);
    TTF_Font* primary = fonts->font(fontName_, px);
    if (primary) {
        bool covered = true;
        size_t pos = 0;
        while (covered && pos < text_.size()) {
            uint32_t cp = utf8::next(text_, pos);
            // Spaces and control characters such as newlines are not looked up, so they cannot
            // force the fallback.
            if (cp > ' ' && !TTF_GlyphIsProvided32(primary, cp)) covered = false;
        }
        if (covered) return primary;
    }
    if (TTF_Font* f = fonts->fallback(px)) {
        fallback = true;
        return f;
    }
    return primary;
}

void LabelTTF::updateTexture()
{
    bool fallback = false;
    TTF_Font* font = chooseFont(fallback);
    usedFallback_ = fallback;
    // Reset here so that a return for want of a font does not leave the count of an earlier text.
    lineCount_ = 0;
    if (!font) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, std::max(0.0f, dimensions_.width), std::max(0.0f, dimensions_.height)));
        return;
    }
    // A dimension of zero or less becomes 0 and means automatic size on that axis. For the width
    // it also turns wrapping off, so only newlines start a new line.
    int boxW = std::clamp(int(std::lround(dimensions_.width)), 0, kMaxTexturePixels);
    int boxH = std::clamp(int(std::lround(dimensions_.height)), 0, kMaxTexturePixels);
    std::vector<std::string> lines = wrap(font, text_, boxW);
    lineCount_ = int(lines.size());
    const int lineSkip = TTF_FontLineSkip(font);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, textWidth(font, l));
    const int textH = lineSkip * int(lines.size());
    const int w = boxW > 0 ? boxW : std::min(widest, kMaxTexturePixels);
    const int h = boxH > 0 ? boxH : std::min(textH, kMaxTexturePixels);
    // Empty text still counts as one line, so without a box the rectangle is 0 wide and one line
    // skip high.
    if (w <= 0 || h <= 0 || text_.empty()) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, float(w), float(h)));
        return;
    }

    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!box) {
        ENGINE_LOG("TTF label: no surface of %dx%d (%s)", w, h, SDL_GetError());
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, float(w), float(h)));
        return;
    }
    // Transparent white, so blending the glyph edges in keeps them white.
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 255, 255, 255, 0));
    int y = 0;
    // Text taller than the box gives a negative start: 60 of text in a height of 40 begins at -10,
    // and the blit clips what falls outside.
    if (vAlignment_ == VerticalTextAlignment::Center) y = (h - textH) / 2;
    else if (vAlignment_ == VerticalTextAlignment::Bottom) y = h - textH;
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& l : lines) {
        if (!l.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, l.c_str(), white)) {
                int x = 0;
                if (hAlignment_ == TextAlignment::Center) x = (w - s->w) / 2;
                else if (hAlignment_ == TextAlignment::Right) x = w - s->w;
                // SDL_BlitSurface writes the clipped rectangle back into dst, so it is built anew
                // for each line and y is kept apart from it.
                SDL_Rect dst{x, y, s->w, s->h};
                // Blending lets a line that overlaps the one above add to it, where a plain copy
                // would overwrite it with transparent pixels.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(s, nullptr, box, &dst);
                SDL_FreeSurface(s);
            }
        }
        // This moves on even after an empty line or one that failed to render, so the lines below
        // keep their place.
        y += lineSkip;
    }
    Texture2D* texture = Texture2D::createWithSurface(box);
    setTexture(texture);
    setTextureRect(Rect(0, 0, float(w), float(h)));
}

} // namespace engine
