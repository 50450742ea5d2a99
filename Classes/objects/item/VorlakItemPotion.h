#pragma once

#include "objects/item/VorlakItemBouncing.h"

/// A potion that restores HP or SP.
class VorlakItemPotion : public VorlakItemBouncing {
public:
    VorlakItemPotion() = default;
    void getByPlayer(VorlakItemData& out) override;
};
