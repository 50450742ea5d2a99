#include "core/ItemSpawnManager.h"

ItemSpawnManager::ItemSpawnManager() = default;

ItemSpawnManager::~ItemSpawnManager()
{
    clearObjects();
}

bool ItemSpawnManager::itemValue(int, VorlakItemData&) { return false; }
engine::Node* ItemSpawnManager::getBatchNode() { return nullptr; }
VorlakItem* ItemSpawnManager::spawnItem(int, const engine::Point&, bool) { return nullptr; }
void ItemSpawnManager::eraseItem(unsigned entityId) { spawnedItems.erase(entityId); }
void ItemSpawnManager::prepareFeverCoins() {}
VorlakItem* ItemSpawnManager::popFeverCoin() { return feverCoinPool.pop(); }
void ItemSpawnManager::pushFeverCoin(VorlakItem*) {}

void ItemSpawnManager::clearObjects()
{
    spawnedItems.clear();
    feverCoinPool.clear();
}
