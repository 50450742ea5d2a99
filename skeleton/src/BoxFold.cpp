/*
 * Scales corners about the origin and builds a rectangle from their running minima and maxima,
 * shifted by a position that isn't scaled itself.
 */
#include "skeleton/BoxFold.h"

#include <algorithm>
#include <limits>

namespace skeleton {

engine::Rect foldCornersIntoBox(const engine::Point* corners, size_t count, const engine::Point& position,
                                float scaleX, float scaleY)
{
    if (count == 0) return engine::Rect(position.x, position.y, 0, 0);
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::min();
    float maxY = std::numeric_limits<float>::min();
    for (size_t i = 0; i < count; ++i) {
        // A negative scale swaps sides: x values -10 and 20 at scale -1 become 10 and -20, so the
        // minimum comes from the other corner.
        const float x = corners[i].x * scaleX;
        const float y = corners[i].y * scaleY;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    return engine::Rect(position.x + minX, position.y + minY, maxX - minX, maxY - minY);
}

} // namespace skeleton
