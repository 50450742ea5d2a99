/*
 * Draws a string with a child sprite for each character the font has, cut from the page textures
 * of a bitmap font. initialString_ holds the text as it was set, while string_ holds it with the
 * line breaks that wrapping added; places_ and glyphs_ are indexed like string_, in UTF-16 units.
 * Setting a string lays it out unwrapped first, because updateLabel needs the measured pen
 * positions to find lines that are too wide. If it adds breaks, the text is laid out once more,
 * and alignment comes last.
 */
#include "engine/text/LabelBMFont.h"

#include "engine/cache/TextureCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace engine {

namespace {
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Joins a surrogate pair into one code point: in hex, D83D DE00 gives 10000 + (3D << 10) + 200 =
// 1F600. A lone surrogate comes back unchanged.
uint32_t codePointAt(const std::u16string& s, size_t i)
{
    char16_t c = s[i];
    if (isHighSurrogate(c) && i + 1 < s.size() && isLowSurrogate(s[i + 1]))
        return 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(s[i + 1]) - 0xDC00);
    return c;
}
} // namespace

LabelBMFont* LabelBMFont::create()
{
    auto* label = new LabelBMFont();
    label->init();
    label->autorelease();
    return label;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, const Point& imageOffset)
{
    auto* label = new LabelBMFont();
    label->initWithString(text, fntFile, width, alignment, imageOffset);
    label->autorelease();
    return label;
}

LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::init()
{
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, const Point& imageOffset)
{
    init();
    width_ = width;
    alignment_ = alignment;
    imageOffset_ = imageOffset;
    // The font is set while string_ is still empty, which avoids a second layout. If it does not
    // load, the text is kept and gets laid out by a later setFntFile that succeeds.
    if (!fntFile.empty()) setFntFile(fntFile);
    setString(text.c_str(), true);
    return true;
}

bool LabelBMFont::setFntFile(const std::string& fntFile)
{
    BMFontConfiguration* config = BMFontConfiguration::getOrLoad(fntFile);
    if (!config) return false;
    // Textures are gathered here before a member changes, so a failure on one page leaves the
    // previous font in use.
    std::vector<RefPtr<Texture2D>> pages;
    for (const std::string& path : config->getPagePaths()) {
        Texture2D* texture = TextureCache::getInstance()->addImage(path);
        if (!texture) return false;  // the cache has logged the broken image
        pages.emplace_back(texture);
    }
    fntFile_ = fntFile;
    config_ = config;
    pages_ = std::move(pages);
    if (!string_.empty()) {
        hideGlyphs();
        createFontChars();
        updateLabel();
    }
    return true;
}

void LabelBMFont::setString(const char* text) { setString(text, true); }

void LabelBMFont::setString(const char* text, bool updateLabelToo)
{
    std::u16string s = utf8::toUtf16(text ? text : "");
    setString(s, updateLabelToo);
}

void LabelBMFont::setString(const std::u16string& text, bool updateLabelToo)
{
    // With updateLabelToo false only string_ changes. updateLabel depends on this to install
    // restored or wrapped text without losing the original and without calling itself again.
    if (updateLabelToo) initialString_ = text;
    string_ = text;
    hideGlyphs();
    createFontChars();
    if (updateLabelToo) updateLabel();
}

// Gives the text as it was set, without the breaks added by wrapping.
std::string LabelBMFont::getString() const { return utf8::fromUtf16(initialString_); }

void LabelBMFont::setWidth(float width)
{
    width_ = width;
    updateLabel();
}

void LabelBMFont::setAlignment(TextAlignment alignment)
{
    alignment_ = alignment;
    updateLabel();
}

void LabelBMFont::setLineBreakWithoutSpace(bool on)
{
    lineBreakWithoutSpace_ = on;
    updateLabel();
}

// Sprites are hidden, not removed, so the next layout can reuse the ones it needs while the
// surplus stays invisible.
void LabelBMFont::hideGlyphs()
{
    for (const RefPtr<Sprite>& g : glyphs_)
        if (g) g->setVisible(false);
}

void LabelBMFont::createFontChars() { layoutGlyphs(0); }

void LabelBMFont::layoutGlyphs(int spacingReduction)
{
    const size_t n = string_.size();
    places_.assign(n, CharPlace{});
    if (!config_) {
        setContentSize(Size());
        return;
    }
    const float lineHeight = float(config_->getLineHeight());
    // Lines are counted first because y grows upwards and the first line sits at the top of the
    // full height.
    int lines = 1;
    for (char16_t c : string_)
        if (c == u'\n') ++lines;
    const float totalHeight = lineHeight * float(lines);
    // The list only grows; slots past the end of a shorter text keep their hidden sprites.
    if (glyphs_.size() < n) glyphs_.resize(n);

    float pen = 0, longest = 0;
    int line = 0;
    bool havePrev = false;
    uint32_t prev = 0;
    const BMFontConfiguration::Glyph* last = nullptr;
    for (size_t i = 0; i < n; ++i) {
        CharPlace& place = places_[i];
        if (string_[i] == u'\n') {
            longest = std::max(longest, pen);
            place = CharPlace{pen, pen, line, false};
            pen = 0;
            ++line;
            havePrev = false;
            last = nullptr;
            continue;
        }
        place = CharPlace{pen, pen, line, false};
        // The sprite of a surrogate pair belongs to its first unit. The second keeps a place
        // without a glyph, so wrapping does not split the pair.
        if (isLowSurrogate(string_[i]) && i > 0 && isHighSurrogate(string_[i - 1])) continue;
        uint32_t cp = codePointAt(string_, i);
        const BMFontConfiguration::Glyph* g = config_->glyph(cp);
        if (!g) continue;  // characters the font lacks are left out
        // A character the font lacks does not touch prev, so the characters on either side of it
        // are kerned as neighbours; a line break resets the pair.
        if (havePrev) pen += float(config_->kerning(prev, cp));
        RefPtr<Sprite>& sprite = glyphs_[i];
        Texture2D* page = pages_[size_t(g->page)].get();
        Rect rect(g->rect.origin + imageOffset_, g->rect.size);
        // A sprite that no longer belongs to this label is replaced by a new one.
        if (!sprite || sprite->getParent() != this) {
            sprite = Sprite::createWithTexture(page, rect);
            addChild(sprite.get(), 0, int(i));
        } else {
            sprite->setTexture(page);
            sprite->setTextureRect(rect);
        }
        sprite->setVisible(true);
        sprite->setColor(color_);
        sprite->setOpacity(opacity_);
        float left = pen + float(g->xOffset);
        float top = totalHeight - float(line) * lineHeight - float(g->yOffset);
        sprite->setPosition(Point(left + rect.size.width / 2, top - rect.size.height / 2));
        pen += float(g->xAdvance - spacingReduction);
        place = CharPlace{place.penBefore, pen, line, true};
        prev = cp;
        havePrev = true;
        last = g;
    }
    longest = std::max(longest, pen);
    float width = longest;
    // A last glyph whose image overhangs its advance would stick out of the box.
    if (last && float(last->xAdvance) < last->rect.size.width) width += last->rect.size.width - float(last->xAdvance);
    setContentSize(Size(width, totalHeight));
}

void LabelBMFont::updateLabel()
{
    // Wrapping has to start from the original text, otherwise breaks made for an earlier width
    // would remain.
    if (string_ != initialString_) setString(initialString_, false);
    if (width_ > 0 && config_) {
        const size_t n = string_.size();
        // 1: a line break goes before the character; 2: the space becomes the line break.
        std::vector<uint8_t> mark(n, 0);
        size_t a = 0;
        while (a < n) {
            size_t b = string_.find(u'\n', a);
            if (b == std::u16string::npos) b = n;
            size_t start = a, lastSpace = std::u16string::npos;
            for (size_t j = a; j < b; ++j) {
                if (string_[j] == u' ') {
                    lastSpace = j;
                    continue;
                }
                if (!places_[j].glyph) continue;
                bool cjk = utf8::isCjk(codePointAt(string_, j));
                // A line's width is the pen distance from its first character. With advances of 10
                // and width_ 35, the c of "ab cd" ends at 40, so the space becomes the break and
                // start moves to c. The test then repeats, because the part after the space may
                // still be too wide and need a break before the current character.
                while (j > start && places_[j].penAfter - places_[start].penBefore > width_) {
                    // A CJK character breaks directly before itself. A space at the line start is
                    // not used, since breaking there would leave an empty line.
                    if (!lineBreakWithoutSpace_ && !cjk && lastSpace != std::u16string::npos && lastSpace > start) {
                        mark[lastSpace] = 2;
                        start = lastSpace + 1;
                        lastSpace = std::u16string::npos;
                    } else {
                        mark[j] = 1;
                        start = j;
                    }
                }
            }
            a = b + 1;
        }
        std::u16string wrapped;
        wrapped.reserve(n + 8);
        bool changed = false;
        for (size_t j = 0; j < n; ++j) {
            if (mark[j] == 1) {
                wrapped += u'\n';
                changed = true;
            }
            if (mark[j] == 2) {
                wrapped += u'\n';
                changed = true;
                continue;
            }
            wrapped += string_[j];
        }
        if (changed) setString(wrapped, false);
    }
    if (alignment_ != TextAlignment::Left) alignLines();
}

void LabelBMFont::alignLines()
{
    const size_t n = std::min(string_.size(), places_.size());
    const float boxWidth = contentSize_.width;
    size_t a = 0;
    while (a < n) {
        // A line's width is where its pen stops, as the content width is measured.
        size_t b = a;
        float lineWidth = 0;
        bool any = false;
        for (; b < n && string_[b] != u'\n'; ++b) {
            if (!places_[b].glyph) continue;
            lineWidth = places_[b].penAfter;
            any = true;
        }
        if (any) {
            float shift = boxWidth - lineWidth;
            if (alignment_ == TextAlignment::Center) shift = std::floor(shift / 2);
            for (size_t j = a; j < b; ++j)
                if (places_[j].glyph) glyphs_[j]->setPositionX(glyphs_[j]->getPositionX() + shift);
        }
        a = b + 1;
    }
}

// Existing glyph sprites are recoloured here, hidden ones included; layoutGlyphs applies color_ to
// those it shows later.
void LabelBMFont::setColor(const Color3B& c)
{
    Node::setColor(c);
    for (const RefPtr<Sprite>& g : glyphs_)
        if (g) g->setColor(c);
}

void LabelBMFont::setOpacity(uint8_t o)
{
    Node::setOpacity(o);
    for (const RefPtr<Sprite>& g : glyphs_)
        if (g) g->setOpacity(o);
}

Sprite* LabelBMFont::glyphAt(size_t index) const
{
    // The index counts UTF-16 units of the wrapped text, so an inserted break moves later
    // characters up by one. Line breaks, characters the font lacks and the second half of a
    // surrogate pair give nullptr.
    if (index >= string_.size() || index >= places_.size() || !places_[index].glyph) return nullptr;
    return glyphs_[index].get();
}

} // namespace engine
