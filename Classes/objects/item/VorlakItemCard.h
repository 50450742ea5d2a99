#pragma once

#include "objects/item/VorlakItemBouncing.h"

struct RECYCLE_PARTICLE_INFO;

/// A fever card; on pickup the HUD takes it, flies it to a slot (setting its kind) and deletes it.
class VorlakItemCard : public VorlakItemBouncing {
public:
    VorlakItemCard() = default;

    void getByPlayer(VorlakItemData& out) override;

    virtual int getCardIDX() { return cardIDX; }
    virtual void setCardIDX(int idx) { cardIDX = idx; }
    /// The particle trail of its flight (owned by the effect sheets, which stop it when the card goes).
    virtual RECYCLE_PARTICLE_INFO* getParticle() { return particle; }
    virtual void setParticle(RECYCLE_PARTICLE_INFO* p) { particle = p; }

private:
    int cardIDX = 0;
    RECYCLE_PARTICLE_INFO* particle = nullptr;  // owned by the effect sheets
};
