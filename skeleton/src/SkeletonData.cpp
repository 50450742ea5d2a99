/*
 * Stores the shared skeleton description in vectors, with maps from names to indices beside them.
 * Indices stay valid while the vectors grow, which is why lookups return them, with -1 for an
 * unknown name.
 */
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {
template <class Map>
int lookUp(const Map& m, const std::string& name)
{
    auto it = m.find(name);
    return it == m.end() ? -1 : int(it->second);
}
} // namespace

int SkeletonData::findBone(const std::string& name) const { return lookUp(boneByName_, name); }
int SkeletonData::findSlot(const std::string& name) const { return lookUp(slotByName_, name); }
int SkeletonData::findAttachmentName(const std::string& name) const { return lookUp(nameIds_, name); }

int SkeletonData::findSkin(const std::string& name) const
{
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].name == name) return int(i);
    return -1;
}

// The pointer goes into `animations`, so a later addAnimation may invalidate it.
const Animation* SkeletonData::findAnimation(const std::string& name) const
{
    int i = lookUp(animationByName_, name);
    return i < 0 ? nullptr : &animations[size_t(i)];
}

// Gives equal names equal ids, counted from 0: "a", "b", "a" yields 0, 1, 0. An id is also the
// index in attachmentNames.
int SkeletonData::internAttachmentName(const std::string& name)
{
    auto [it, added] = nameIds_.emplace(name, int(attachmentNames.size()));
    if (added) attachmentNames.push_back(name);
    return it->second;
}

void SkeletonData::addBone(BoneData bone)
{
    // The index is taken before the push. A repeated name would redirect the map to the newer
    // bone, so the parser rejects repeats first.
    boneByName_[bone.name] = bones.size();
    bones.push_back(std::move(bone));
}

void SkeletonData::addSlot(SlotData slot)
{
    slotByName_[slot.name] = slots.size();
    slots.push_back(std::move(slot));
}

void SkeletonData::addAnimation(Animation animation)
{
    animationByName_[animation.name] = animations.size();
    animations.push_back(std::move(animation));
}

bool SkeletonData::firstReportOfMissingAnimation(const std::string& name) const
{
    // The set belongs to the shared data, so a missing name is reported once for all the states
    // that use it.
    return reportedMissing_.insert(name).second;
}

} // namespace skeleton
