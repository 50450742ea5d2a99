/*
 * Reference counting for engine objects, plus a global count of live ones. An object deletes
 * itself when its last reference is released.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<long> gLive{0};
}

Ref::Ref()
{
    // Relaxed order is enough, as the counter guards no other data.
    gLive.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref()
{
    gLive.fetch_sub(1, std::memory_order_relaxed);
}

long Ref::liveCount()
{
    return gLive.load(std::memory_order_relaxed);
}

void Ref::retain()
{
    ENGINE_ASSERT(referenceCount_ > 0, "retain of a released object");
    ++referenceCount_;
}

void Ref::release()
{
    ENGINE_ASSERT(referenceCount_ > 0, "release of a released object");
    if (--referenceCount_ == 0) delete this;
}

// Hands one reference to the pool, which releases it at the next clear. The count does not change
// here, so call retain to keep the object longer.
Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace engine
