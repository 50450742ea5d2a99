#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>

namespace skeleton {

/// The box rule shared by the whole box and the slot box; hit ranges are tuned to it.
/// Each x is multiplied by scaleX and each y by scaleY, then folded into min from the largest finite
/// float and into max from the smallest positive normal float, so a region lying wholly at negative
/// x (or y) gives a box that reaches to the origin on that axis. The result is offset by `position`.
/// With no corner at all the result is the empty box at `position`.
engine::Rect foldCornersIntoBox(const engine::Point* corners, size_t count, const engine::Point& position,
                                float scaleX, float scaleY);

} // namespace skeleton
