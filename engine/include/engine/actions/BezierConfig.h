#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A cubic Bézier path from the node's start: its end and two control points.
struct BezierConfig {
    Point endPosition;
    Point controlPoint_1;
    Point controlPoint_2;
};

} // namespace engine
