/*
 * Forwards attach and detach to the shared dispatcher. The destructor and the attachment check
 * only peek, so neither creates a dispatcher just to find nothing attached.
 */
#include "engine/input/IMEDelegate.h"

#include "engine/input/IMEDispatcher.h"

namespace engine {

IMEDelegate::~IMEDelegate()
{
    if (IMEDispatcher* d = IMEDispatcher::peekInstance()) d->forget(this);
}

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegate(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegate(this); }

bool IMEDelegate::isAttachedWithIME() const
{
    IMEDispatcher* d = IMEDispatcher::peekInstance();
    return d && d->getAttachedDelegate() == this;
}

} // namespace engine
