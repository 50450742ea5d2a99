/*
 * Resets a bone's local pose from its setup data and turns that pose into a world matrix. The
 * parent's matrix must be current first, and a reset leaves world_ unchanged until the next
 * update.
 */
#include "skeleton/Bone.h"

#include "skeleton/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace skeleton {

void Bone::setToSetupPose()
{
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
    shearX = data_->shearX;
    shearY = data_->shearY;
}

void Bone::updateWorldTransform(const engine::AffineTransform& parentWorld)
{
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    const float rx = (rotation + shearX) * kDegToRad;
    const float ry = (rotation + shearY) * kDegToRad;
    engine::AffineTransform local;
    // Rotation 90 with scaleX 2 and no shear gives a = 0 and b = 2.
    local.a = std::cos(rx) * scaleX;
    local.b = std::sin(rx) * scaleX;
    local.c = -std::sin(ry) * scaleY;
    local.d = std::cos(ry) * scaleY;
    local.tx = x;
    local.ty = y;
    world_ = parentWorld.concat(local);
}

} // namespace skeleton
