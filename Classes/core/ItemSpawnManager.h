#pragma once

#include "core/FeverCoinPool.h"
#include "core/System.h"

#include "engine/base/Geometry.h"

#include <map>

class VorlakItem;
struct VorlakItemData;

/// Puts coins, potions, cards and fever coins on the battle field, keeps them by entity id and
/// keeps the pool of fever coins.
class ItemSpawnManager : public System {
public:
    static constexpr int Z_ITEM_SHEET = 4;

    ItemSpawnManager();
    ENGINE_CREATE_FUNC(ItemSpawnManager)
    ~ItemSpawnManager() override;

    void update(float dt) override {}

    /// What an item of the type gives; false for a type without a value row.
    static bool itemValue(int type, VorlakItemData& out);

    /// The item sheet "A", added to the field node when this call made it.
    engine::Node* getBatchNode();
    /// The spawned item, or null for an unknown type, an empty pool or an item without a body.
    VorlakItem* spawnItem(int type, const engine::Point& point, bool unused);
    void eraseItem(unsigned entityId);
    /// Fills the fever-coin pool for a new battle.
    void prepareFeverCoins();
    VorlakItem* popFeverCoin();
    /// Gives a fever coin back: it leaves the registry and cannot be eaten while pooled.
    void pushFeverCoin(VorlakItem* item);
    /// Battle end: registered items removed (their references released), the pool emptied.
    void clearObjects();

    const std::map<unsigned, VorlakItem*>& getObjects() const { return spawnedItems; }
    const FeverCoinPool& getFeverCoinPool() const { return feverCoinPool; }

private:
    std::map<unsigned, VorlakItem*> spawnedItems;  // each retained
    FeverCoinPool feverCoinPool;
};
