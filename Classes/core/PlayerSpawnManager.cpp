/*
 * Builds the hero, dresses it from two shop levels and holds it by entity id until it is removed.
 * A request first searches the registry; a miss allocates a hero, gives it its plain name and has
 * loadSkeleton build the body before it is registered. The hero's name doubles as the record of
 * which skeleton variant it wears, so an equipment update reloads the body only when that name no
 * longer matches the shop level.
 */
#include "core/PlayerSpawnManager.h"

#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakObjectFactory.h"

#include "battle/FieldLayerMonster.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

#include <cstdio>

namespace {

constexpr int kPlayshopAttack = 2;   // its level picks the weapon skin
constexpr int kPlayshopDefence = 3;  // its level picks the skeleton variant

int playshopLevel(int good)
{
    return CharacterData::sharedCharacterData()->playshop[good];
}

} // namespace

PlayerSpawnManager::PlayerSpawnManager() = default;

PlayerSpawnManager::~PlayerSpawnManager()
{
    clearObjects();
}

void PlayerSpawnManager::getPlayerName(int type, std::string& name)
{
    static const char* const kNames[] = {"zin", "midol", "shaq"};
    if (type >= 0 && type < 3)
        name = kNames[type];
}

// Levels count from 0 and skeleton names from 01: type 1 at defence level 2 gives "midol_03". A
// type outside 0 to 2 leaves the hero part empty.
std::string PlayerSpawnManager::skeletonName(int type)
{
    std::string hero;
    getPlayerName(type, hero);
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d", hero.c_str(), playshopLevel(kPlayshopDefence) + 1);
    return name;
}

std::string PlayerSpawnManager::weaponSkinName()
{
    return "weapon" + std::to_string(playshopLevel(kPlayshopAttack) + 1);
}

VorlakPlayer* PlayerSpawnManager::getPlayer(int type)
{
    for (auto& [id, object] : players) {
        if (object && object->getType() == static_cast<unsigned>(type))
            return dynamic_cast<VorlakPlayer*>(object);
    }
    VorlakPlayer* hero = VorlakGameDataPlayer::allocPlayer(type);
    if (!hero)
        return nullptr;
    std::string plain;
    // The plain name has no number suffix, so it differs from every skeleton name and loadSkeleton
    // is sure to load a body for a new hero.
    getPlayerName(type, plain);
    hero->setName(plain);
    if (!loadSkeleton(hero)) {
        // A hero without a body never reaches the field.
        hero->removeEntity();
        return nullptr;
    }
    players[hero->getEntityID()] = hero;
    return hero;
}

void PlayerSpawnManager::updateEquip(int type)
{
    // With no hero of the type registered, getPlayer builds one and has already equipped it; the
    // second loadSkeleton then finds name and body in place and only sets the skin again.
    if (VorlakPlayer* hero = getPlayer(type))
        loadSkeleton(hero);
}

bool PlayerSpawnManager::loadSkeleton(VorlakPlayer* hero)
{
    if (!hero)
        return false;
    const std::string wanted = skeletonName(static_cast<int>(hero->getType()));
    if (hero->getName() != wanted || !hero->loadedSkeletonNode()) {
        // Read everything before calling the factory: a failed load drops the old body, and the
        // fallback below restores the hero from these copies.
        const std::string previous = hero->getName();
        const bool hadBody = hero->loadedSkeletonNode();
        const engine::Point position = hero->getPosition();
        const engine::Point target = hero->getMoveTarget();
        const bool facingLeft = hero->isFlipX();
        const bool acting = hero->getSceneActing();
        VorlakObjectFactory* factory = GameVorlakSystem::entityFactory;
        engine::Node* layer = GameVorlakSystem::fieldMonster ? GameVorlakSystem::fieldMonster->getLayer() : nullptr;
        hero->setName(wanted);
        if (!factory || !factory->createPlayer(layer, hero)) {
            // A hero that had no body has nothing to fall back to, so the failure goes to the
            // caller, which for a new hero removes it.
            if (!hadBody || !factory)
                return false;
            // The new variant is missing: keep the hero on the field in the one it wore.
            ENGINE_LOG("PlayerSpawnManager: %s is missing; the hero keeps %s", wanted.c_str(), previous.c_str());
            hero->setName(previous);
            if (!factory->createPlayer(layer, hero))
                return false;
            // The failed load dropped the old body, so the factory took this for a new hero.
            hero->setPosition(position);
            hero->setMoveTarget(target);
            hero->flipX(facingLeft);
            hero->setSceneActing(acting);
        }
    }
    // Set on every successful call, even when the skeleton stayed, because the attack level can
    // change while the defence level does not.
    hero->setSkin(weaponSkinName());
    return true;
}

void PlayerSpawnManager::deletePlayer(VorlakPlayer* hero)
{
    if (!hero)
        return;
    // The id is read and unregistered first, since removeEntity gives up the reference and the
    // hero may not outlive it.
    killedPlayer(hero->getEntityID());
    hero->removeEntity();
}

void PlayerSpawnManager::killedPlayer(unsigned entityId)
{
    players.erase(entityId);
}

void PlayerSpawnManager::clearObjects()
{
    std::map<unsigned, VorlakFieldObject*> held;
    // Emptying the registry before the loop means a killedPlayer call during a removal finds no
    // entry and cannot invalidate the iterator.
    held.swap(players);
    for (auto& [id, object] : held) {
        if (object)
            object->removeEntity();
    }
}
