/*
 * Adapts the bouncing item to coins: the big coin gets its own starting point and a doubled
 * bounce, and a pickup credits the coins before the item is marked for deletion.
 */
#include "objects/item/VorlakItemCoin.h"

#include "objects/item/VorlakItemTypes.h"

#include "Framework/DeviceConfig.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kBigCoinHeight = 400.0f;

} // namespace

int VorlakItemCoin::bounceFactor() const
{
    return getType() == ITEM_TYPE::COIN_10 ? 2 : 1;
}

void VorlakItemCoin::firstFrame()
{
    if (getType() != ITEM_TYPE::COIN_10)
        return;
    // The stage's big coin falls from the top middle of the field.
    moveTarget = engine::Point(DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2),
                               DeviceConfig::relativePixel(kBigCoinHeight));
    // The sprite is moved at once because the magnet check later in the same update measures from
    // the sprite, not from moveTarget.
    sprite->setPosition(moveTarget);
}

void VorlakItemCoin::getByPlayer(VorlakItemData& out)
{
    ENGINE_ASSERT(eatable, "_eatable");
    engine::AudioEngine::getInstance()->playEffect("snd/coin.mp3");
    eatable = false;
    out = itemData;
    creditCoins();
    SetWaitDelete();
}
