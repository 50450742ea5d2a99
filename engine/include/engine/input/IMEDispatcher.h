#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class IMEDelegate;

/// Routes keyboard text to the attached IMEDelegate. The platform feeds it (SDL text input on the
/// desktop, the on-screen keyboard on Android; tests call the dispatch functions directly) and
/// says how to open and close the keyboard.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();
    /// The dispatcher if it exists, without making one.
    static IMEDispatcher* peekInstance();
    static void destroyInstance();

    /// Opens (true) or closes (false) the keyboard. By default SDL_StartTextInput / SDL_StopTextInput
    /// once SDL video runs, nothing otherwise.
    void setKeyboardHandler(std::function<void(bool open)> handler);
    bool isKeyboardOpen() const { return keyboardOpen_; }

    /// Attaches a delegate, detaching the current one first; opens the keyboard.
    bool attachDelegate(IMEDelegate* delegate);
    /// Detaches the delegate if it is the attached one; closes the keyboard.
    bool detachDelegate(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return attached_; }
    /// A delegate going away: dropped without notifications.
    void forget(IMEDelegate* delegate);

    /// Text typed, UTF-8; Enter arrives as "\n".
    void dispatchInsertText(const char* text, size_t len);
    void dispatchDeleteBackward();
    void dispatchKeyboardDidShow();
    /// The keyboard was closed by the system: the attached delegate detaches.
    void dispatchKeyboardDidHide();

private:
    IMEDispatcher();
    void openKeyboard(bool open);
    IMEDelegate* attached_ = nullptr;  // not retained; its owner is held while it is called
    std::function<void(bool)> keyboard_;
    bool keyboardOpen_ = false;
};

} // namespace engine
