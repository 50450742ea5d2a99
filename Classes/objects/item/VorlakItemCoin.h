#pragma once

#include "objects/item/VorlakItemBouncing.h"

/// A coin dropped by a monster, or the stage's big coin (ITEM_TYPE::COIN_10), which falls from the top middle.
class VorlakItemCoin : public VorlakItemBouncing {
public:
    VorlakItemCoin() = default;
    void getByPlayer(VorlakItemData& out) override;

protected:
    /// A coin lies 4.9 s.
    float lifeAtLanding() const override { return 0.1f; }
    int bounceFactor() const override;
    void firstFrame() override;
};
