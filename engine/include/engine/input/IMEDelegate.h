#pragma once

#include <cstddef>

namespace engine {

class Ref;

/// Whatever takes text from the input method (keyboard); at most one is attached at a time.
/// The dispatcher holds the owner while it calls in, so a callback may release it.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    virtual Ref* getIMEOwner() = 0;
    /// Asks to take the keyboard; false when refused.
    virtual bool attachWithIME();
    /// Gives the keyboard back; false when refused or not attached.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual void insertText(const char* text, size_t len) {}
    virtual void deleteBackward() {}
    /// The keyboard went away without being asked (system gesture, back key): detach for good.
    virtual void keyboardClosedBySystem() { detachWithIME(); }
    virtual void keyboardDidShow() {}
    virtual void keyboardDidHide() {}
};

} // namespace engine
