#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

/// Text drawn from a bitmap font: one glyph sprite per character, children tagged by character index.
/// Layout: the pair's kerning moves the pen, the glyph sits at the pen plus its xoffset, then the pen
/// moves by xadvance; height = lineHeight x lines; "\n" breaks; an optional width wraps at spaces
/// (or anywhere with setLineBreakWithoutSpace), lines aligned left/centre/right within the longest.
/// Colour and opacity reach every glyph. A missing or broken .fnt logs once and gives an empty label
/// that shows nothing (getConfiguration() is null); create never returns null.
class LabelBMFont : public Node {
public:
    static constexpr float kAutomaticWidth = -1;

    LabelBMFont() = default;
    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = kAutomaticWidth,
                               TextAlignment alignment = TextAlignment::Left, const Point& imageOffset = Point());
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment,
                        const Point& imageOffset);
    ~LabelBMFont() override;

    /// The three text setters; a null text counts as "".
    /// setString(text) is setString(text, true).
    virtual void setString(const char* text);
    /// With updateLabel the text is also the initial (unwrapped) text and wrapping/alignment run.
    virtual void setString(const char* text, bool updateLabel);
    /// Stores the text, hides every glyph, lays the glyphs out again, then wraps and aligns when updateLabel.
    virtual void setString(const std::u16string& text, bool updateLabel);
    void setString(const std::string& text) { setString(text.c_str()); }
    void setCString(const char* text) { setString(text); }
    /// The initial text, UTF-8.
    std::string getString() const;
    const std::u16string& getInitialString() const { return initialString_; }
    /// What is laid out now: the initial text with the wrapping's line breaks.
    const std::u16string& getCurrentString() const { return string_; }

    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    void setLineBreakWithoutSpace(bool on);
    /// Switches font; false (label unchanged) when the new one cannot be loaded.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    BMFontConfiguration* getConfiguration() const { return config_.get(); }

    /// Lays out the current string's glyphs and sets the content size.
    virtual void createFontChars();
    /// The wrapping and alignment pass over the initial text.
    virtual void updateLabel();

    void setColor(const Color3B& c) override;
    void setOpacity(uint8_t o) override;

    /// The glyph sprite of the character at `index` of the current string (null for "\n", unknown
    /// characters or an index past the end).
    Sprite* glyphAt(size_t index) const;

protected:
    /// The glyph layout with every advance shortened by `spacingReduction` pixels (the letter spacing
    /// a subclass may add); the glyph itself sits where the pen was before its reduction.
    void layoutGlyphs(int spacingReduction);
    void hideGlyphs();
    void alignLines();

    /// Per character of the current string: where it sits and its pen before and after.
    struct CharPlace {
        float penBefore = 0, penAfter = 0;
        int line = 0;
        bool glyph = false;
    };

    RefPtr<BMFontConfiguration> config_;
    std::vector<RefPtr<Texture2D>> pages_;
    std::string fntFile_;
    std::u16string initialString_;
    std::u16string string_;
    // Children, held here too: a glyph someone else removed must not leave a dangling pointer.
    std::vector<RefPtr<Sprite>> glyphs_;  // null where no glyph was ever needed
    std::vector<CharPlace> places_;
    float width_ = kAutomaticWidth;
    TextAlignment alignment_ = TextAlignment::Left;
    Point imageOffset_;
    bool lineBreakWithoutSpace_ = false;
};

} // namespace engine
