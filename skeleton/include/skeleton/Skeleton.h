#pragma once

#include "skeleton/Bone.h"
#include "skeleton/Slot.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class SkeletonData;
struct SkinData;

/// One posed instance of skeleton data: bones, slots, the current skin and the mirror flag.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& getDataPtr() const { return data_; }

    void setToSetupPose();
    /// Recomputes every bone's transform into skeleton space, mirrored left to right when flipped.
    void updateWorldTransform();
    /// Re-resolves every slot's attachment against the current skin (after a pose change).
    void resolveAttachments();

    /// The named skin, falling back to the default skin per slot; false (current kept) when unknown.
    bool setSkin(const std::string& name);
    const SkinData* getSkin() const { return skin_; }

    void setSlotAttachment(size_t slot, int nameId);
    Slot* findSlot(const std::string& name);
    const Slot* findSlot(const std::string& name) const;
    Bone* findBone(const std::string& name);

    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }

    void setFlipX(bool f) { flipX_ = f; }
    bool getFlipX() const { return flipX_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkinData* skin_ = nullptr;  // in data_; null shows the default skin only
    bool flipX_ = false;
};

} // namespace skeleton
