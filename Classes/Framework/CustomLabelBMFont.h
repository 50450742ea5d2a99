#pragma once

#include "engine/render/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"

/// The engine's bitmap-font label with a letter spacing: every glyph after the first is pulled
/// `spaceBTWLetters` pixels closer to the previous one (negative spreads them apart).
class CustomLabelBMFont : public engine::LabelBMFont {
public:
    static CustomLabelBMFont* create(const char* text, const char* fontFile, float width,
                                     engine::TextAlignment alignment, const engine::Point& imageOffset);
    static CustomLabelBMFont* create(const char* text, const char* fontFile, float width,
                                     engine::TextAlignment alignment);
    static CustomLabelBMFont* create(const char* text, const char* fontFile, float width);
    static CustomLabelBMFont* create(const char* text, const char* fontFile);
    static CustomLabelBMFont* create();

    /// Truncated toward zero; takes effect at the next text change.
    void setSpaceBTWLetters(float spacing) { spaceBTWLetters = static_cast<int>(spacing); }
    int getSpaceBTWLetters() const { return spaceBTWLetters; }

    using engine::LabelBMFont::setString;
    void setString(const char* text) override;
    void setString(const char* text, bool updateLabel) override;
    void setString(const std::u16string& text, bool updateLabel) override;
    /// UTF-16 text as the platform hands it; null counts as "".
    void setString(const unsigned short* text, bool updateLabel);

    void createFontChars() override;

protected:
    CustomLabelBMFont() = default;
    int spaceBTWLetters = 0;
};
