#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

/// Takes a node the caller retained off its parent with clean-up, lets that reference go now and
/// clears the pointer. Null is ignored.
template <class T>
inline void dropNode(T*& node)
{
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    engine::safeRelease(node);
}
