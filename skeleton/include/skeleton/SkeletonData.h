#pragma once

#include "engine/base/Color.h"
#include "skeleton/Animation.h"
#include "skeleton/Atlas.h"
#include "skeleton/RegionAttachment.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    engine::Color4F color;
    int attachmentNameId = -1;  // setup attachment, -1 for none
};

/// A skin: per slot, attachment name id -> index into SkeletonData::attachments.
struct SkinData {
    std::string name;
    std::vector<std::vector<std::pair<int, size_t>>> bySlot;
    const RegionAttachment* find(const std::vector<RegionAttachment>& all, size_t slot, int nameId) const
    {
        if (slot >= bySlot.size()) return nullptr;
        for (const auto& [id, index] : bySlot[slot])
            if (id == nameId) return &all[index];
        return nullptr;
    }
};

/// Everything parsed from one skeleton JSON bound to one atlas; shared by every node made from them.
class SkeletonData {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<RegionAttachment> attachments;
    std::vector<SkinData> skins;
    std::vector<Animation> animations;
    std::vector<std::string> attachmentNames;  // by name id
    std::shared_ptr<const Atlas> atlas;
    std::string source;  // file name for log lines
    int defaultSkin = -1;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    int findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    /// The id of an attachment name, -1 when no skin or key uses it.
    int findAttachmentName(const std::string& name) const;
    // Building while parsing: names must be new.
    int internAttachmentName(const std::string& name);
    void addBone(BoneData bone);
    void addSlot(SlotData slot);
    void addAnimation(Animation animation);

    /// True the first time a missing animation name is reported, so each is logged once.
    bool firstReportOfMissingAnimation(const std::string& name) const;

private:
    std::unordered_map<std::string, int> nameIds_;
    std::unordered_map<std::string, size_t> boneByName_, slotByName_, animationByName_;
    mutable std::set<std::string> reportedMissing_;  // game thread only
};

} // namespace skeleton
