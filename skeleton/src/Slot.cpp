/*
 * Looks up a slot's bone index in its data record.
 */
#include "skeleton/Slot.h"

#include "skeleton/SkeletonData.h"

namespace skeleton {

size_t Slot::getBoneIndex() const { return data_->bone; }

} // namespace skeleton
