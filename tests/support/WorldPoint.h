#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

/// Where a node's position lies on the screen, for touching it: its parent's space turned into the
/// world's. A node with no parent is its own position; no node is a point off every screen.
inline engine::Point worldPointOf(const engine::Node* node)
{
    if (!node) return engine::Point(-1000, -1000);
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
