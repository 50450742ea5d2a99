#include "core/PlayerSpawnManager.h"

#include "core/CharacterData.h"

#include <cstdio>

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

std::string PlayerSpawnManager::skeletonName(int type)
{
    std::string hero;
    getPlayerName(type, hero);
    return hero;
}

std::string PlayerSpawnManager::weaponSkinName()
{
    return "weapon1";
}

VorlakPlayer* PlayerSpawnManager::getPlayer(int) { return nullptr; }
void PlayerSpawnManager::updateEquip(int type) { loadSkeleton(getPlayer(type)); }
bool PlayerSpawnManager::loadSkeleton(VorlakPlayer*) { return false; }
void PlayerSpawnManager::deletePlayer(VorlakPlayer*) {}
void PlayerSpawnManager::killedPlayer(unsigned entityId) { players.erase(entityId); }
void PlayerSpawnManager::clearObjects() { players.clear(); }
