/*
 * Shows either typed text or a placeholder in a label and ties it to the input method. Typed text
 * lives in input_; each setter and edit stores its value and then calls refresh(), which picks the
 * string and colour to show. The delegate is asked before attaching, inserting and deleting, and
 * an answer of true blocks the step. A delegate can refuse detachWithIME(), but not forceDetach(),
 * which serves a closed keyboard and leaving the stage. Both share detaching_, so one detach is
 * announced once.
 */
#include "engine/input/TextFieldTTF.h"

#include "engine/base/RefPtr.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TextFieldDelegate.h"
#include "engine/text/Utf8.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextAlignment alignment, const std::string& fontName,
                                                     float fontSize)
{
    auto* field = new TextFieldTTF();
    field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    field->autorelease();
    return field;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize)
{
    return textFieldWithPlaceHolder(placeholder, Size(), TextAlignment::Left, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextAlignment alignment, const std::string& fontName, float fontSize)
{
    placeholder_ = placeholder;
    initWithString(placeholder, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top);
    refresh();
    return true;
}

TextFieldTTF::~TextFieldTTF() = default;

void TextFieldTTF::refresh()
{
    // The LabelTTF:: prefix is needed: this class's own setString and setColor call refresh(), so
    // an unqualified call would recurse without end.
    LabelTTF::setString(input_.empty() ? placeholder_ : input_);
    LabelTTF::setColor(input_.empty() ? placeholderColor_ : textColor_);
}

void TextFieldTTF::setString(const std::string& text)
{
    input_ = text;
    refresh();
}

size_t TextFieldTTF::getCharCount() const
{
    size_t n = 0, pos = 0;
    // Counts steps of utf8::next rather than bytes, so a multi-byte character adds one. The
    // placeholder is not counted.
    while (pos < input_.size()) {
        utf8::next(input_, pos);
        ++n;
    }
    return n;
}

void TextFieldTTF::setPlaceHolder(const std::string& text)
{
    placeholder_ = text;
    refresh();
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& c)
{
    placeholderColor_ = c;
    refresh();
}

void TextFieldTTF::setColor(const Color3B& c)
{
    textColor_ = c;
    refresh();
}

bool TextFieldTTF::attachWithIME()
{
    if (isAttachedWithIME()) return true;
    RefPtr<TextFieldTTF> self(this);
    // True means refused. self keeps the field alive if the callback releases it.
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) return false;
    return IMEDelegate::attachWithIME();
}

bool TextFieldTTF::detachWithIME()
{
    if (!isAttachedWithIME()) return false;
    // Asked again while the delegate hears of this detach (it attached another field, or
    // detached this one): let go at once, without a second notification.
    if (detaching_) return IMEDelegate::detachWithIME();
    RefPtr<TextFieldTTF> self(this);
    detaching_ = true;
    bool refused = delegate_ && delegate_->onTextFieldDetachWithIME(this);
    detaching_ = false;
    // A nested call may have detached the field despite the refusal, so the answer is the actual
    // state.
    if (refused) return !isAttachedWithIME();
    IMEDelegate::detachWithIME();
    return true;
}

void TextFieldTTF::forceDetach()
{
    if (!isAttachedWithIME()) return;
    RefPtr<TextFieldTTF> self(this);
    // The delegate's answer is ignored here, and a detach already being announced is not announced
    // again.
    if (delegate_ && !detaching_) {
        detaching_ = true;
        delegate_->onTextFieldDetachWithIME(this);
        detaching_ = false;
    }
    IMEDelegate::detachWithIME();
}

void TextFieldTTF::keyboardClosedBySystem() { forceDetach(); }

void TextFieldTTF::onExit()
{
    forceDetach();
    LabelTTF::onExit();
}

void TextFieldTTF::insertText(const char* text, size_t len)
{
    if (!text || len == 0) return;
    // The delegate may drop the field's owner (and with it the field) inside its callback.
    RefPtr<TextFieldTTF> self(this);
    // The copy gives the delegate a null-terminated string, which text with a separate length need
    // not be.
    std::string inserted(text, len);
    if (delegate_ && delegate_->onTextFieldInsertText(this, inserted.c_str(), inserted.size())) return;
    // Input stops at the first newline: "ab\ncd" appends "ab", drops "cd" and then asks to detach.
    // Without a newline, find gives npos and substr takes everything. The delegate has already
    // seen the full string.
    size_t enter = inserted.find('\n');
    std::string before = inserted.substr(0, enter);
    if (!before.empty()) {
        input_ += before;
        refresh();
    }
    if (enter != std::string::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward()
{
    if (input_.empty()) return;
    RefPtr<TextFieldTTF> self(this);
    // Cuts at the start of the last character, so a multi-byte character goes as a whole.
    size_t start = utf8::lastCharStart(input_);
    std::string deleted = input_.substr(start);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    // The delegate may have changed the text meanwhile: delete from what is there now.
    if (input_.empty()) return;
    input_.erase(utf8::lastCharStart(input_));
    refresh();
}

} // namespace engine
