#pragma once

#include <cstddef>

namespace engine {

class TextFieldTTF;

/// Hears what a TextFieldTTF does with the keyboard. Each answer "true" means: I have dealt with
/// it, do not do the usual thing (refuse the attach or detach, skip the field's own insert or delete).
/// The field is held during each call, so the delegate may remove or release the field's owner.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t len) { return false; }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deletedText, size_t len) { return false; }
};

} // namespace engine
