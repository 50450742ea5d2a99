/*
 * Uses up a potion on pickup, copying its data out and adding its HP and SP to the hero if one is
 * on the field. The item is consumed even when there is no hero.
 */
#include "objects/item/VorlakItemPotion.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"

namespace {

constexpr int kHpStat = 1;
constexpr int kSpStat = 2;

} // namespace

void VorlakItemPotion::getByPlayer(VorlakItemData& out)
{
    ENGINE_ASSERT(eatable, "_eatable");
    engine::AudioEngine::getInstance()->playEffect("snd/s_62.wav");
    eatable = false;
    out = itemData;
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    VorlakPlayer* hero = field ? field->peekPlayer() : nullptr;
    // With hp 50 and sp 0 the hero gains 50 HP under a green label and the SP branch is skipped.
    // SP gains draw no label.
    if (hero && itemData.hp > 0) {
        hero->addStats(kHpStat, itemData.hp);
        if (FieldObjectLabelManager* labels = GameVorlakSystem::fieldObjectLabelManager)
            labels->drawLabelInteger(FieldObjectLabelManager::LABEL_GREEN, getPosition(), itemData.hp);
    }
    if (hero && itemData.sp > 0)
        hero->addStats(kSpStat, itemData.sp);
    SetWaitDelete();
}
