#include "objects/item/VorlakItemCard.h"

#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "core/GameVorlakSystem.h"

void VorlakItemCard::getByPlayer(VorlakItemData& out)
{
    if (!eatable)
        return;
    eatable = false;
    out = itemData;
    // The HUD flies the card to a slot, gives it its kind there and deletes it on arrival.
    VorlakUIManager* hud = GameVorlakSystem::vorlakUi;
    if (VorlakUI_DynamicLayer* dynamic = hud ? hud->getDynamic() : nullptr)
        dynamic->addBonudCard(this);
    else
        SetWaitDelete();
}
