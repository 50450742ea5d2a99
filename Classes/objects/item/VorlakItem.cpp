/*
 * Holds what pick-ups share: taking a sprite and animation from the item sheets, the magnet's pull
 * and the coin bookkeeping. loadSprite prepares the body, setStats gives the point that moving
 * subclasses copy to the sprite, and pullByPlayer hands movement over to an action on the sprite
 * that ends in pulled. Battle services are reached through GameVorlakSystem's pointers, which are
 * tested for null before use.
 */
#include "objects/item/VorlakItem.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kMagnetItem = 2;
constexpr float kMagnetReach = 300.0f;
constexpr float kPullSeconds = 0.5f;

/// The hero on the field, or null.
VorlakPlayer* fieldHero()
{
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    return field ? field->peekPlayer() : nullptr;
}

} // namespace

VorlakItem::VorlakItem()
{
    // The sprite base class has a defaulted constructor that does not set this, so the item does
    // it here.
    alive = true;
}

VorlakItem::~VorlakItem() = default;

void VorlakItem::setEntity(Entity* e)
{
    fileEntity(e, FAMILY_ITEM);
}

void VorlakItem::removeEntityCustom()
{
    if (GameVorlakSystem::itemSpawnManager)
        GameVorlakSystem::itemSpawnManager->eraseItem(getEntityID());
}

void VorlakItem::setSpawnPositionY() {}

void VorlakItem::loadSprite(const std::string& name)
{
    VorlakBatchNodeItem* sheets = setStartSprite(name);
    if (!sheets)
        return;
    sheets->getAction(name, action);
    // Called for its side effect: the base line is cached now that the sprite, and so its height,
    // is known.
    getBaseY();
    setAnimate();
}

VorlakBatchNodeItem* VorlakItem::setStartSprite(const std::string& name)
{
    VorlakBatchNodeItem* sheets = GameVorlakSystem::batchNodeItem;
    if (!sheets)
        return nullptr;
    engine::Sprite* first = nullptr;
    sheets->getStartSprite(name, first);
    setSprite(first);
    // setSprite has taken its own reference, so the one handed out by getStartSprite is dropped
    // here.
    engine::safeRelease(first);
    return sheets;
}

void VorlakItem::setDest() {}

void VorlakItem::setStats(float, float x, float y)
{
    moveTarget = engine::Point(x, y);
}

void VorlakItem::setAnimate()
{
    if (!sprite)
        return;
    sprite->stopAllActions();
    // A clone runs, so the stored animation stays unused as a template and setAnimate can be
    // called again.
    if (action.animate)
        sprite->runAction(engine::RepeatForever::create(action.animate->clone()));
}

void VorlakItem::pullByPlayer()
{
    // The tag keeps a second pull from being stacked on a running one. When a pull has ended, a
    // later call may start another toward the hero's new position.
    if (!sprite || sprite->getActionByTag(PULL_ACTION_TAG))
        return;
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    if (!field || !field->usedItem(kMagnetItem))
        return;
    VorlakPlayer* hero = fieldHero();
    if (!hero)
        return;
    const engine::Point target = hero->getPosition();
    // The reach is exclusive: an item at exactly the scaled 300 is not pulled.
    if (sprite->getPosition().distance(target) >= DeviceConfig::relativePixel(kMagnetReach))
        return;
    engine::Action* pull = engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(kPullSeconds, target)),
        engine::CallFunc::create([this] { pulled(); }));
    pull->setTag(PULL_ACTION_TAG);
    sprite->runAction(pull);
    pulledByMagnet = true;
}

void VorlakItem::pulled()
{
    if (!sprite)
        return;
    // The hero may have gone during the pull: then the item stays where the pull left it.
    VorlakPlayer* hero = fieldHero();
    moveTarget = hero ? hero->getPosition() : sprite->getPosition();
    sprite->setPosition(moveTarget);
}

void VorlakItem::creditCoins()
{
    const int coins = itemData.coin;
    if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager) {
        battle->setCoin(battle->getCoin() + coins);
        battle->addCoin(coins);
    }
    if (FieldObjectLabelManager* labels = GameVorlakSystem::fieldObjectLabelManager)
        labels->drawLabelInteger(FieldObjectLabelManager::LABEL_COIN, getPosition(), coins);
    CharacterData::sharedCharacterData()->gold += coins;
}
