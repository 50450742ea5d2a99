#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// Converts design lengths and positions (a 640-high screen) to what the engine is given.
class DeviceConfig {
public:
    static int isHd;
    static float offset;
    static engine::Size winSize;
    static float rightEdge;

    static void setPosition(float x, float y, engine::Node* node);
    /// Places the node and takes one reference on it; the caller releases it later.
    static void setPositionRetain(float x, float y, engine::Node* node);
    static void setPositionY(float y, engine::Node* node);
    static float relativePixel(float v);
    static float getXPos(float x);
    static float getYPos(float y);
    static void setOffset(float v);
    static int getTTFSize(int n);
};
