/*
 * Holds the live bones and slots over one shared SkeletonData and resolves what each slot shows.
 * Local poses are set first, then updateWorldTransform turns them into world matrices; changing a
 * pose doesn't do that by itself. Attachment changes go through setSlotAttachment, which looks the
 * name up in the skins.
 */
#include "skeleton/Skeleton.h"

#include "skeleton/SkeletonData.h"

namespace skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones) bones_.emplace_back(b);
    slots_.reserve(data_->slots.size());
    for (size_t i = 0; i < data_->slots.size(); ++i) slots_.emplace_back(data_->slots[i], i);
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose()
{
    for (Bone& b : bones_) b.setToSetupPose();
    for (Slot& s : slots_) {
        s.color = s.data_->color;
        setSlotAttachment(s.index_, s.data_->attachmentNameId);
    }
}

void Skeleton::updateWorldTransform()
{
    const engine::AffineTransform root = flipX_ ? engine::AffineTransform::scale(-1, 1) : engine::AffineTransform();
    // One pass is enough because SkeletonJson stores a parent before its children, so its matrix
    // is already new here.
    for (Bone& b : bones_) {
        const int parent = b.getData().parent;
        b.updateWorldTransform(parent < 0 ? root : bones_[size_t(parent)].getWorldTransform());
    }
}

void Skeleton::setSlotAttachment(size_t slot, int nameId)
{
    Slot& s = slots_[slot];
    // The name is kept even when no skin has it, so a later setSkin can still resolve it.
    s.nameId_ = nameId;
    s.attachment_ = nullptr;
    if (nameId < 0) return;
    if (skin_) s.attachment_ = skin_->find(data_->attachments, slot, nameId);
    // The default skin fills gaps: a chosen skin that has just an arm still shows the default
    // head.
    if (!s.attachment_ && data_->defaultSkin >= 0)
        s.attachment_ = data_->skins[size_t(data_->defaultSkin)].find(data_->attachments, slot, nameId);
}

void Skeleton::resolveAttachments()
{
    for (Slot& s : slots_) setSlotAttachment(s.index_, s.nameId_);
}

bool Skeleton::setSkin(const std::string& name)
{
    const int i = data_->findSkin(name);
    // An unknown name leaves the current skin and attachments in place.
    if (i < 0) return false;
    skin_ = &data_->skins[size_t(i)];
    resolveAttachments();
    return true;
}

Slot* Skeleton::findSlot(const std::string& name)
{
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

const Slot* Skeleton::findSlot(const std::string& name) const
{
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

Bone* Skeleton::findBone(const std::string& name)
{
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

} // namespace skeleton
