#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/TextAlignment.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// UTF-8 text rendered with SDL_ttf into a texture and shown as a sprite. With box dimensions the
/// text wraps at spaces inside the box width (anywhere between CJK characters, and inside a word too
/// long for a line) and is aligned in the box; without, the texture is the text's size. The text is
/// rendered white and tinted by the node colour. A missing font, or one lacking a character of the
/// text, gives way to the CJK fallback font (one log line per font name); with no usable font at all
/// the label shows nothing.
class LabelTTF : public Sprite {
public:
    LabelTTF() = default;
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment,
                            VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    /// Zero width or height means "as large as the text".
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment a);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment a);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

    /// Whether the last rendering used the fallback font.
    bool isUsingFallbackFont() const { return usedFallback_; }
    /// The lines the last rendering drew, after wrapping.
    int getLineCount() const { return lineCount_; }

protected:
    void updateTexture();
    TTF_Font* chooseFont(bool& fallback) const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Left;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
    bool usedFallback_ = false;
    int lineCount_ = 0;
};

} // namespace engine
