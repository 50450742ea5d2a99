#pragma once

#include "engine/scene/Node.h"

/// Removes a screen from its parent with clean-up. Safe inside the screen's own touch or action
/// callback: one reference is kept until the end of the frame.
inline void closeLayerNode(engine::Node* node)
{
    if (!node) return;
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}
