/*
 * Routes text input to one attached delegate and opens or closes the keyboard with it. Attaching
 * first asks the current delegate to detach, and it may refuse. Dispatch calls do nothing without
 * a delegate and hold its owner while its code runs, since that code may drop the last reference.
 */
#include "engine/input/IMEDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/input/IMEDelegate.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {
IMEDispatcher* gIME = nullptr;

void sdlKeyboard(bool open)
{
    // Text input calls are skipped until SDL's video subsystem is up.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
} // namespace

IMEDispatcher* IMEDispatcher::getInstance()
{
    if (!gIME) gIME = new IMEDispatcher();
    return gIME;
}

IMEDispatcher* IMEDispatcher::peekInstance() { return gIME; }

void IMEDispatcher::destroyInstance()
{
    // Closed while the instance and its handler still exist.
    if (gIME && gIME->keyboardOpen_) gIME->openKeyboard(false);
    delete gIME;
    gIME = nullptr;
}

IMEDispatcher::IMEDispatcher() : keyboard_(sdlKeyboard) {}

void IMEDispatcher::setKeyboardHandler(std::function<void(bool open)> handler)
{
    // An empty handler restores the SDL one.
    keyboard_ = handler ? std::move(handler) : std::function<void(bool)>(sdlKeyboard);
}

void IMEDispatcher::openKeyboard(bool open)
{
    keyboardOpen_ = open;
    if (keyboard_) keyboard_(open);
}

bool IMEDispatcher::attachDelegate(IMEDelegate* delegate)
{
    if (!delegate) return false;
    if (attached_ == delegate) return true;
    if (attached_) {
        IMEDelegate* old = attached_;
        RefPtr<Ref> hold(old->getIMEOwner());
        old->detachWithIME();
        // A refused detach keeps the old one; it has the keyboard still.
        if (attached_ == old) return false;
    }
    // Set before the keyboard opens, so a handler that reports it shown at once reaches the new
    // delegate.
    attached_ = delegate;
    openKeyboard(true);
    return true;
}

bool IMEDispatcher::detachDelegate(IMEDelegate* delegate)
{
    if (!delegate || attached_ != delegate) return false;
    attached_ = nullptr;
    openKeyboard(false);
    return true;
}

void IMEDispatcher::forget(IMEDelegate* delegate)
{
    // Called from the delegate's destructor, so it only compares the pointer and never calls into
    // the object.
    if (attached_ != delegate) return;
    attached_ = nullptr;
    openKeyboard(false);
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t len)
{
    if (!attached_ || !text || len == 0) return;
    IMEDelegate* d = attached_;
    RefPtr<Ref> hold(d->getIMEOwner());
    d->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward()
{
    if (!attached_) return;
    IMEDelegate* d = attached_;
    RefPtr<Ref> hold(d->getIMEOwner());
    d->deleteBackward();
}

void IMEDispatcher::dispatchKeyboardDidShow()
{
    keyboardOpen_ = true;
    if (!attached_) return;
    IMEDelegate* d = attached_;
    RefPtr<Ref> hold(d->getIMEOwner());
    d->keyboardDidShow();
}

void IMEDispatcher::dispatchKeyboardDidHide()
{
    keyboardOpen_ = false;
    if (!attached_) return;
    IMEDelegate* d = attached_;
    RefPtr<Ref> hold(d->getIMEOwner());
    d->keyboardDidHide();
    // Checked again after each callback, because the delegate may have detached or handed over to
    // another, whose attachment must survive.
    if (attached_ == d) d->keyboardClosedBySystem();
    // Whatever the delegate answered, the keyboard is gone.
    if (attached_ == d) attached_ = nullptr;
}

} // namespace engine
