#pragma once

namespace engine {

/// Intrusive reference count: a new object holds one reference, owned by its creator.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    /// Hands the creator's reference to the autorelease pool, released after the frame is drawn.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }
    /// Engine objects alive now, in every thread: tests compare it before and after a screen.
    static long liveCount();

protected:
    Ref();

private:
    unsigned referenceCount_ = 1;
};

/// Releases an owned reference and clears the pointer.
template <class T>
inline void safeRelease(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

} // namespace engine
