/*
 * Flies a visitor in from above on the side away from the hero, then bounces it between the
 * field's edges and between a lowest height and the sky line. Each update puts the body at the
 * target left by the one before, works out the next target, and lets checkDir turn the direction
 * flags at the limits. A strike spawns a card and marks the object for deletion, and its removal
 * is reported to the spawner.
 */
#include "objects/special/VorlakSpecialmon.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "objects/item/VorlakItemTypes.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/special/MonsterAnimationSetter.h"

#include "skeleton/SkeletonNode.h"

#include <algorithm>

namespace {

constexpr int kWandererSpeed = 40;
constexpr float kEntryHeight = 700.0f;
constexpr float kEntryInset = 60.0f;
constexpr float kLowestFlight = 100.0f;

/// Lower bound first, so a lower bound above the upper one gives the upper one.
float clampMaxThenMin(float v, float lower, float upper)
{
    return std::min(std::max(v, lower), upper);
}

} // namespace

VorlakSpecialmon::VorlakSpecialmon()
{
    // The speed slot: update reads it through getStat(0) and divides it by ENTITY_MOVE_FACTOR.
    stats[0] = kWandererSpeed;
}

VorlakSpecialmon::~VorlakSpecialmon()
{
    // Pending call-backs of the body point at this object.
    if (skeleton)
        skeleton->stopAllActions();
}

bool VorlakSpecialmon::heroX(float& x)
{
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    VorlakPlayer* hero = field ? field->peekPlayer() : nullptr;
    // x is left untouched here, so callers set their own fallback first.
    if (!hero)
        return false;
    x = hero->getPosition().x;
    return true;
}

void VorlakSpecialmon::setEntity(Entity* e)
{
    fileEntity(e, FAMILY_SPECIALMON);
}

void VorlakSpecialmon::removeEntityCustom()
{
    if (GameVorlakSystem::npcSpawnManager)
        GameVorlakSystem::npcSpawnManager->killedSpecialmon(getEntityID());
}

void VorlakSpecialmon::setSpawnPositionY()
{
    if (skeleton)
        skeleton->setPositionY(DeviceConfig::relativePixel(kEntryHeight));
}

void VorlakSpecialmon::setSpawnPositionX_forSpecial(const engine::Point&)
{
    if (!skeleton)
        return;
    // With no hero the 0 stands, so the visitor enters on the right and heads left.
    float x = 0;
    heroX(x);
    if (x > DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2)) {
        skeleton->setPositionX(DeviceConfig::relativePixel(kEntryInset));
        movingRight = true;
    } else {
        skeleton->setPositionX(DeviceConfig::relativePixel(DeviceConfig::winSize.width - kEntryInset));
        movingRight = false;
    }
}

void VorlakSpecialmon::setAnimate(VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop)
{
    setMonsterAnimation(skeleton, state, overrideLoop, loop);
}

void VorlakSpecialmon::update(float)
{
    if (!alive || !skeleton)
        return;
    const float step = static_cast<float>(getStat(0)) / ENTITY_MOVE_FACTOR;
    // moveTarget must already match the spawn position at the first update, or the body jumps.
    skeleton->setPosition(moveTarget);
    flipX(!movingRight);
    const float sky = getSkyY();
    if (!entered) {
        // While above the sky line it only sinks, with x held; once entered is set this branch is
        // not taken again.
        if (skeleton->getPositionY() > sky) {
            moveTarget.y = std::max(moveTarget.y - step, sky);
            return;
        }
        entered = true;
    }
    moveTarget.x = clampMaxThenMin(moveTarget.x + (movingRight ? step : -step), getLeftEdge(), getRightEdge());
    const float lowest = getBaseY() + DeviceConfig::relativePixel(kLowestFlight);
    // Both axes use the same step, so away from the limits the path is a diagonal.
    moveTarget.y = clampMaxThenMin(moveTarget.y + (movingDown ? -step : step), lowest, sky);
    // Has to follow the clamps: a target stopped exactly at the right edge meets the >= test, and
    // the next update steps left.
    checkDir();
}

void VorlakSpecialmon::checkDir()
{
    const float lowest = getBaseY() + DeviceConfig::relativePixel(kLowestFlight);
    if (movingRight && moveTarget.x >= getRightEdge())
        movingRight = false;
    else if (!movingRight && moveTarget.x <= getLeftEdge())
        movingRight = true;
    if (movingDown && moveTarget.y <= lowest)
        movingDown = false;
    else if (!movingDown && moveTarget.y >= getSkyY())
        movingDown = true;
}

void VorlakSpecialmon::doAction()
{
    // One strike, one card: a second strike before the deletion gives nothing.
    if (getWaitDelete())
        return;
    if (GameVorlakSystem::itemSpawnManager)
        GameVorlakSystem::itemSpawnManager->spawnItem(ITEM_TYPE::CARD, getPosition(), true);
    // Runs even without an item manager, so a struck visitor still goes, just without a card.
    SetWaitDelete();
}
