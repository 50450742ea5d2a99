/*
 * Maps the four precomputed bone-space corners through the bone's current world transform, keeping
 * their order.
 */
#include "skeleton/RegionAttachment.h"

#include "skeleton/Bone.h"

namespace skeleton {

void RegionAttachment::computeWorldCorners(const Bone& bone, engine::Point out[4]) const
{
    for (int i = 0; i < 4; ++i) out[i] = bone.localToWorld(corners[i]);
}

} // namespace skeleton
