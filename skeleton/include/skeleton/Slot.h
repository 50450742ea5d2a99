#pragma once

#include "engine/base/Color.h"

#include <cstddef>

namespace skeleton {

struct SlotData;
struct RegionAttachment;

/// A slot's current colour and attachment; the attachment is resolved through the skeleton's skin.
class Slot {
public:
    Slot(const SlotData& data, size_t index) : data_(&data), index_(index) {}

    const SlotData& getData() const { return *data_; }
    size_t getIndex() const { return index_; }
    size_t getBoneIndex() const;
    /// The attachment shown now; null when none (hidden by an animation, or missing in the skins).
    const RegionAttachment* getAttachment() const { return attachment_; }
    int getAttachmentNameId() const { return nameId_; }

    engine::Color4F color;

private:
    friend class Skeleton;
    const SlotData* data_;  // owned by the shared SkeletonData
    size_t index_;
    int nameId_ = -1;
    const RegionAttachment* attachment_ = nullptr;
};

} // namespace skeleton
