/*
 * Creates bitmap-font labels and passes the letter spacing to the engine's glyph layout. The
 * create overloads with text fill in defaults and end in the one with five parameters, which turns
 * null text or a null font name into an empty string. The setString overloads hand their text to
 * the base class.
 */
#include "Framework/CustomLabelBMFont.h"

using namespace engine;

CustomLabelBMFont* CustomLabelBMFont::create(const char* text, const char* fontFile, float width,
                                             TextAlignment alignment, const Point& imageOffset)
{
    auto* label = new CustomLabelBMFont();
    label->initWithString(text ? text : "", fontFile ? fontFile : "", width, alignment, imageOffset);
    label->autorelease();
    return label;
}

CustomLabelBMFont* CustomLabelBMFont::create(const char* text, const char* fontFile, float width,
                                             TextAlignment alignment)
{
    return create(text, fontFile, width, alignment, Point());
}

CustomLabelBMFont* CustomLabelBMFont::create(const char* text, const char* fontFile, float width)
{
    return create(text, fontFile, width, TextAlignment::Left, Point());
}

CustomLabelBMFont* CustomLabelBMFont::create(const char* text, const char* fontFile)
{
    return create(text, fontFile, kAutomaticWidth, TextAlignment::Left, Point());
}

CustomLabelBMFont* CustomLabelBMFont::create()
{
    auto* label = new CustomLabelBMFont();
    label->init();
    label->autorelease();
    return label;
}

void CustomLabelBMFont::setString(const char* text) { setString(text, true); }

void CustomLabelBMFont::setString(const char* text, bool updateLabel) { LabelBMFont::setString(text, updateLabel); }

void CustomLabelBMFont::setString(const std::u16string& text, bool updateLabel)
{
    LabelBMFont::setString(text, updateLabel);
}

// Copies code units up to the terminating zero, so the array must have one: 0x41, 0x42, 0 becomes
// "AB".
void CustomLabelBMFont::setString(const unsigned short* text, bool updateLabel)
{
    std::u16string s;
    if (text)
        for (const unsigned short* p = text; *p; ++p) s.push_back(static_cast<char16_t>(*p));
    // The argument is a std::u16string, so this picks the overload above and does not call itself.
    setString(s, updateLabel);
}

// Overrides the engine's layout step, so the spacing is read at each layout and not stored per
// glyph.
void CustomLabelBMFont::createFontChars() { layoutGlyphs(spaceBTWLetters); }
