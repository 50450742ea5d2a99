/*
 * Keeps a fixed stock of fever coins so that they are made once and reused. The made list holds
 * the whole stock with entity ids, and the ready list holds those not handed out. pop and push
 * move a coin between the two states, and forget drops one whose entity is gone. Coins can be
 * eaten only while they are out.
 */
#include "core/FeverCoinPool.h"

#include "core/Entity.h"
#include "core/VorlakObjectManager.h"

#include "Framework/Random.h"
#include "objects/item/VorlakItemCoinDropping.h"
#include "objects/item/VorlakItemData.h"
#include "objects/item/VorlakItemTypes.h"

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

#include <algorithm>

FeverCoinPool::~FeverCoinPool()
{
    clear();
}

// For draws 0 to 99 this gives 70, 25, 3 and 2 percent, or 1.49 coins on average: 0.70 + 0.50 +
// 0.09 + 0.20.
FeverCoinPool::COIN_KIND FeverCoinPool::kindForDraw(int draw)
{
    if (draw < 70)
        return {1, "coinSS"};
    if (draw < 95)
        return {2, "coinSG"};
    if (draw < 98)
        return {3, "coinBG"};
    return {10, "coinGG"};
}

void FeverCoinPool::fill(VorlakObjectManager* owner)
{
    clear();
    manager = owner;
    if (!manager)
        return;
    int missing = 0;
    for (int i = 0; i < COIN_COUNT; ++i) {
        auto* coin = new VorlakItemCoinDropping();
        // A coin rejected below needs no cleanup of its own; one that passes is retained before it
        // enters the lists.
        coin->autorelease();
        const COIN_KIND kind = kindForDraw(Random::randGlobal(100));
        VorlakItemData value;
        value.coin = kind.coin;
        coin->setItemData(value);
        coin->setType(ITEM_TYPE::FEVER_COIN);
        coin->loadSprite(kind.sprite);
        if (!coin->getBodyNode()) {
            ++missing;
            continue;  // autoreleased, it goes with the frame
        }
        if (!coin->takeNewEntity(manager)) {
            ++missing;
            continue;
        }
        coin->setEatable(false);
        coin->retain();
        made.push_back({coin, coin->getEntityID()});
        ready.push_back(coin);
    }
    if (missing)
        ENGINE_LOG("FeverCoinPool: %d of %d fever coins have no sprite or entity; the pool holds %zu", missing, COIN_COUNT,
                   made.size());
}

// The coin stays in the made list while it is out, which is how push recognises it later.
VorlakItem* FeverCoinPool::pop()
{
    if (ready.empty())
        return nullptr;
    VorlakItem* coin = ready.back();
    ready.pop_back();
    coin->setEatable(true);
    return coin;
}

bool FeverCoinPool::push(VorlakItem* coin)
{
    // Refuses foreign coins, null, and a coin already returned; a double entry would let pop hand
    // out the same coin twice.
    if (!isOurs(coin) || isReady(coin))
        return false;
    coin->setEatable(false);
    if (engine::Node* body = coin->getBodyNode()) {
        body->stopAllActions();
        body->removeFromParentAndCleanup(true);
    }
    ready.push_back(coin);
    return true;
}

void FeverCoinPool::clear()
{
    std::vector<Slot> coins;
    // Swapping first means forget finds nothing to erase, so the loop below walks a list that does
    // not change.
    coins.swap(made);
    ready.clear();
    // Each removal reports back through forget; the lists are already empty.
    for (Slot& slot : coins)
        slot.coin->removeEntity();
}

void FeverCoinPool::forget(unsigned entityId)
{
    auto it = std::find_if(made.begin(), made.end(), [entityId](const Slot& s) { return s.entityId == entityId; });
    if (it == made.end())
        return;
    // The ready entry goes first because erasing from made invalidates the iterator that names the
    // coin.
    ready.erase(std::remove(ready.begin(), ready.end(), it->coin), ready.end());
    made.erase(it);
}

bool FeverCoinPool::isOurs(const VorlakItem* coin) const
{
    return coin && std::any_of(made.begin(), made.end(), [coin](const Slot& s) { return s.coin == coin; });
}

bool FeverCoinPool::isReady(const VorlakItem* coin) const
{
    return std::find(ready.begin(), ready.end(), coin) != ready.end();
}
