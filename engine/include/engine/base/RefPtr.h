/*
 * Holds one reference per non-null pointer through T's own retain() and release(); copies add one,
 * moves transfer it.
 */
#pragma once

#include <utility>

namespace engine {

/// A retained reference held in a field or container; releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds to the creator's reference: wrapping a new Ref leaves its count at 2.
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept
    {
        if (this != &o) {
            T* old = std::exchange(p_, std::exchange(o.p_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr)
    {
        // Retaining first matters when p equals p_: a sole reference goes 1, 2, 1 instead of
        // reaching 0.
        if (p) p->retain();
        // p_ changes before release(), which may run a destructor that reads it.
        T* old = std::exchange(p_, p);
        if (old) old->release();
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* p) const { return p_ == p; }

private:
    T* p_ = nullptr;
};

} // namespace engine
