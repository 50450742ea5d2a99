#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace skeleton {

class Bone;

enum class AttachmentType { Region };

/// A textured rectangle placed in a bone's space, bound to one atlas region.
struct RegionAttachment {
    std::string name;
    std::string path;  // region name in the atlas
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    engine::Color4F color;
    size_t page = 0;  // atlas page index
    // Bone-space corners of the drawn (trimmed) rectangle and their texture coordinates,
    // in the order bottom-left, bottom-right, top-left, top-right.
    engine::Point corners[4];
    engine::Point uvs[4];

    AttachmentType getType() const { return AttachmentType::Region; }
    bool isRegion() const { return getType() == AttachmentType::Region; }
    /// The four corners in skeleton space (bottom-left, bottom-right, top-left, top-right).
    void computeWorldCorners(const Bone& bone, engine::Point out[4]) const;
};

} // namespace skeleton
