#pragma once

#include "engine/base/Geometry.h"

namespace skeleton {

struct BoneData;

/// A bone's current local pose and its transform into skeleton space.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

    const BoneData& getData() const { return *data_; }
    void setToSetupPose();
    /// Local matrix from the pose, placed after the parent's world transform (or `root` for a root bone).
    void updateWorldTransform(const engine::AffineTransform& parentWorld);
    const engine::AffineTransform& getWorldTransform() const { return world_; }
    engine::Point localToWorld(const engine::Point& p) const { return world_.apply(p); }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;

private:
    const BoneData* data_;  // owned by the shared SkeletonData
    engine::AffineTransform world_;
};

} // namespace skeleton
