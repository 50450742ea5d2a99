/*
 * Turns an item type and a position into an item on the field, and takes it back again. Ordinary
 * types get a fresh object that the registry retains, while fever coins are borrowed from a pool
 * that keeps their reference; both are filed by entity id while they are out. Clearing follows the
 * same split, so registered items are removed one by one and the pool deals with its own coins.
 */
#include "core/ItemSpawnManager.h"

#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectFactory.h"

#include "battle/sheets/VorlakBatchNodeItem.h"
#include "objects/item/VorlakItemCard.h"
#include "objects/item/VorlakItemCoin.h"
#include "objects/item/VorlakItemData.h"
#include "objects/item/VorlakItemPotion.h"
#include "objects/item/VorlakItemTypes.h"

#include "engine/base/Macros.h"
#include "engine/scene/LayerColor.h"

namespace {

const char* const kItemSheet = "A";

struct ItemValue {
    int type;
    int coin;
    int hp;
    int sp;
};

using namespace ITEM_TYPE;

// CARD and FEVER_COIN have no row here, so itemValue returns false for them. SP_2, for example,
// gives 10 sp and neither coin nor hp.
const ItemValue kItemValues[] = {
    {COIN_1, 1, 0, 0}, {COIN_2, 2, 0, 0}, {COIN_3, 3, 0, 0}, {COIN_10, 10, 0, 0},
    {HP_1, 0, 3, 0},   {HP_2, 0, 10, 0},  {SP_1, 0, 0, 5},   {SP_2, 0, 0, 10},
};

template <class T>
VorlakItem* makeItem()
{
    auto* item = new T();
    item->autorelease();
    return item;
}

/// The autoreleased item of a table type, or null.
VorlakItem* makeItemOfType(int type)
{
    // The range tests rely on the numbering in ITEM_TYPE: the coin types must stay contiguous, and
    // so must the potions from HP_1 to SP_2.
    if (type >= COIN_1 && type <= COIN_10)
        return makeItem<VorlakItemCoin>();
    if (type >= HP_1 && type <= SP_2)
        return makeItem<VorlakItemPotion>();
    if (type == CARD)
        return makeItem<VorlakItemCard>();
    return nullptr;
}

} // namespace

ItemSpawnManager::ItemSpawnManager() = default;

ItemSpawnManager::~ItemSpawnManager()
{
    clearObjects();
}

bool ItemSpawnManager::itemValue(int type, VorlakItemData& out)
{
    for (const ItemValue& v : kItemValues) {
        if (v.type != type)
            continue;
        // Reset first, so fields without a column in the table get their defaults; on a false
        // return the caller's data stays untouched.
        out = VorlakItemData();
        out.coin = v.coin;
        out.hp = v.hp;
        out.sp = v.sp;
        return true;
    }
    return false;
}

engine::Node* ItemSpawnManager::getBatchNode()
{
    if (!GameVorlakSystem::batchNodeItem)
        return nullptr;
    // Required by the call but not used: the parent check below covers a new sheet and a detached
    // one alike.
    bool created = false;
    engine::Node* sheet = GameVorlakSystem::batchNodeItem->getBatchNode(kItemSheet, created);
    engine::Node* field = GameVorlakSystem::nodeField;
    // A new sheet, or one left behind when the field node was emptied, hangs under the field node.
    if (sheet && field && sheet->getParent() != field) {
        if (sheet->getParent())
            sheet->removeFromParentAndCleanup(false);
        field->addChild(sheet, Z_ITEM_SHEET);
    }
    return sheet;
}

VorlakItem* ItemSpawnManager::spawnItem(int type, const engine::Point& point, bool)
{
    VorlakObjectFactory* factory = GameVorlakSystem::entityFactory;
    if (!factory)
        return nullptr;
    if (type == ITEM_TYPE::FEVER_COIN) {
        VorlakItem* coin = feverCoinPool.pop();
        if (!coin)
            return nullptr;
        if (!factory->createItem(getBatchNode(), coin, type, point)) {
            // A refused coin goes straight back, otherwise the pool would be one coin short from
            // then on.
            feverCoinPool.push(coin);
            return nullptr;
        }
        // The pool keeps the coin's reference; the registry only knows it while it is out.
        spawnedItems[coin->getEntityID()] = coin;
        return coin;
    }
    VorlakItem* item = makeItemOfType(type);
    if (!item)
        return nullptr;
    VorlakItemData value;
    if (itemValue(type, value))
        item->setItemData(value);
    if (!factory->createItem(getBatchNode(), item, type, point))
        return nullptr;  // refused with nothing of it filed; autoreleased, it goes with the frame
    // The registry's own reference, which keeps the item once the autoreleased one is gone.
    item->retain();
    spawnedItems[item->getEntityID()] = item;
    return item;
}

void ItemSpawnManager::eraseItem(unsigned entityId)
{
    spawnedItems.erase(entityId);
    feverCoinPool.forget(entityId);
}

void ItemSpawnManager::prepareFeverCoins()
{
    // Called for its side effect: the sheet is made and hung under the field before the pool is
    // filled.
    getBatchNode();
    feverCoinPool.fill(GameVorlakSystem::entityManager);
}

VorlakItem* ItemSpawnManager::popFeverCoin()
{
    return feverCoinPool.pop();
}

void ItemSpawnManager::pushFeverCoin(VorlakItem* item)
{
    if (!item || !feverCoinPool.isOurs(item))
        return;
    // The entry goes only if the id still maps to this very coin, so another item filed under the
    // same id stays registered.
    auto it = spawnedItems.find(item->getEntityID());
    if (it != spawnedItems.end() && it->second == item)
        spawnedItems.erase(it);
    feverCoinPool.push(item);
}

void ItemSpawnManager::clearObjects()
{
    // Walking a swapped-out copy keeps the loop's iterator valid when a removal reports back
    // through eraseItem, which then works on the emptied member map.
    std::map<unsigned, VorlakItem*> held;
    held.swap(spawnedItems);
    for (auto& [id, item] : held) {
        // Fever coins out on the field belong to the pool, which removes them below.
        if (item && !feverCoinPool.isOurs(item))
            item->removeEntity();
    }
    feverCoinPool.clear();
}
