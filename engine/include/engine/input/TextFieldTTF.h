#pragma once

#include "engine/input/IMEDelegate.h"
#include "engine/text/LabelTTF.h"

#include <string>

namespace engine {

class TextFieldDelegate;

/// A one-field text input shown as a TTF label: the typed text, or the placeholder (in its own
/// colour) while empty. attachWithIME opens the keyboard and takes its text; Enter ("\n") ends the
/// entry by detaching. A field that leaves the stage while attached detaches itself (the delegate
/// hears it; a refusal cannot keep it). The delegate hears of one detach once: a detach asked
/// inside that callback (handing the keyboard to the next field) lets go without recursing.
/// The delegate pointer is not retained.
class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    TextFieldTTF() = default;
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);
    ~TextFieldTTF() override;

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    /// The typed text (not the placeholder).
    void setString(const std::string& text) override;
    const std::string& getString() const { return input_; }
    /// Characters (not bytes) typed.
    size_t getCharCount() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(const Color3B& c);
    const Color3B& getColorSpaceHolder() const { return placeholderColor_; }
    bool isShowingPlaceHolder() const { return input_.empty(); }
    void setColor(const Color3B& c) override;

    Ref* getIMEOwner() override { return this; }
    bool attachWithIME() override;
    bool detachWithIME() override;
    void insertText(const char* text, size_t len) override;
    void deleteBackward() override;
    void keyboardClosedBySystem() override;
    void onExit() override;

protected:
    /// Detaches whatever the delegate answers (leaving the stage, the system closed the keyboard).
    void forceDetach();
    void refresh();

    TextFieldDelegate* delegate_ = nullptr;  // not retained
    std::string input_;
    std::string placeholder_;
    Color3B textColor_ = Color3B::WHITE;
    Color3B placeholderColor_ = Color3B(127, 127, 127);
    bool detaching_ = false;  // the delegate is hearing of a detach now
};

} // namespace engine
