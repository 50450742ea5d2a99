/*
 * Throws a pooled coin along one curve and returns it to the item spawner. setDest has to choose
 * the landing point before update starts the flight; the flight then ends in endMove or is cut
 * short by getByPlayer, and both go through backToPool.
 */
#include "objects/item/VorlakItemCoinDropping.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "objects/VorlakFieldObject.h"

#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace {

const float kThrowDistances[3] = {80.0f, 240.0f, 400.0f};
constexpr float kDropDepth = 800.0f;
constexpr float kArcHeight = 220.0f;
constexpr int kScatter = 40;

} // namespace

void VorlakItemCoinDropping::loadSprite(const std::string& name)
{
    if (setStartSprite(name))
        getBaseY();
}

void VorlakItemCoinDropping::setDest()
{
    VorlakFieldObject* fever = GameVorlakSystem::feverMon;
    if (!fever || !sprite)
        return;
    const float d = kThrowDistances[Random::randGlobal(100) % 3];
    const engine::Point from = sprite->getPosition();
    // With the monster at x 600, the coin at 500 and a distance of 240, the coin heads for x 260.
    // At equal x it goes right.
    const float away = fever->getPosition().x > from.x ? -d : d;
    dest = engine::Point(from.x + away, from.y - DeviceConfig::relativePixel(kDropDepth));
    // One offset serves both axes: a draw of 5 gives -15 and shifts x and y alike.
    const float j = static_cast<float>(Random::randGlobal(kScatter) - kScatter / 2);
    dest.x += j;
    dest.y += j;
}

void VorlakItemCoinDropping::update(float)
{
    // The flight waits until the sprite has a parent, and the moving flag keeps later updates from
    // starting it again.
    if (!eatable || !sprite || !sprite->getParent() || moving)
        return;
    moving = true;
    const engine::Point s = sprite->getPosition();
    const float dx = dest.x - s.x;
    const float arc = DeviceConfig::relativePixel(kArcHeight);
    engine::BezierConfig path;
    path.controlPoint_1 = s + engine::Point(0.33f * dx, arc);
    path.controlPoint_2 = s + engine::Point(0.67f * dx, arc);
    path.endPosition = dest;
    sprite->runAction(engine::Sequence::create(engine::BezierTo::create(FLIGHT_SECONDS, path),
                                               engine::CallFunc::create([this] { endMove(); })));
}

void VorlakItemCoinDropping::endMove()
{
    // A coin picked up on the way has gone back already.
    if (!eatable)
        return;
    backToPool();
}

void VorlakItemCoinDropping::getByPlayer(VorlakItemData& out)
{
    ENGINE_ASSERT(eatable, "_eatable");
    // Also stops the pending endMove callback, so the coin is not pushed to the pool twice.
    if (sprite)
        sprite->stopAllActions();
    engine::AudioEngine::getInstance()->playEffect("snd/coin.mp3");
    eatable = false;
    out = itemData;
    creditCoins();
    backToPool();
}

void VorlakItemCoinDropping::backToPool()
{
    // Cleared so that a reused coin can fly again. eatable is not restored here, and update
    // ignores the coin while it is false.
    moving = false;
    if (GameVorlakSystem::itemSpawnManager)
        GameVorlakSystem::itemSpawnManager->pushFeverCoin(this);
}
