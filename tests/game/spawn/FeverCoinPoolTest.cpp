// The fever-coin pool: filled per battle, handed out and taken back last in, first out.
#include "SpawnFixture.h"

#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/VorlakObjectManager.h"

#include "objects/item/VorlakItem.h"

#include <map>
#include <set>

namespace {

// Follows fever coins between the pool, the field and the registry. prepareFeverCoins makes 50
// coins with entities; popFeverCoin and spawnItem with 10020 take one out, and pushFeverCoin
// brings it back. Two numbers are tracked: the coins ready in the pool and the coins made, where
// the second drops only when a coin is really removed. The pool has to be filled before a fever
// coin can be spawned.
class FeverCoins : public SpawnFixture {
protected:
    ItemSpawnManager& items() { return *GameVorlakSystem::itemSpawnManager; }
};

// Fills the pool three times: at the start, after a battle end, and once more while it is still
// full.
TEST_F(FeverCoins, PoolHoldsFiftyCoinsEveryBattle)
{
    items().prepareFeverCoins();
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 50u);
    EXPECT_EQ(entitiesIn(FAMILY_ITEM, FAMILY_ITEM), 50);
    // The values follow the draw table: 1, 2, 3 or 10 coins, most of them 1.
    std::map<int, int> values;
    for (int i = 0; i < 50; ++i) {
        VorlakItem* c = items().popFeverCoin();
        ASSERT_NE(c, nullptr);
        ++values[c->getItemData().coin];
        items().pushFeverCoin(c);
    }
    for (const auto& [coin, n] : values)
        EXPECT_TRUE(coin == 1 || coin == 2 || coin == 3 || coin == 10) << coin;
    EXPECT_GT(values[1], 20);

    endBattle();
    EXPECT_EQ(entitiesIn(0, 10), 0);
    items().prepareFeverCoins();
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 50u);
    // Runs on a full pool without a battle end in between. The entity count shows that the old
    // coins were removed: it is 50 and not 100.
    items().prepareFeverCoins();
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 50u);
    EXPECT_EQ(entitiesIn(FAMILY_ITEM, FAMILY_ITEM), 50) << "a refill removes the earlier coins";
}

TEST_F(FeverCoins, GivenBackCoinIsTheNextOneOut)
{
    items().prepareFeverCoins();
    VorlakItem* a = items().popFeverCoin();
    VorlakItem* b = items().popFeverCoin();
    ASSERT_NE(a, b);
    items().pushFeverCoin(a);
    EXPECT_EQ(items().popFeverCoin(), a);
    items().pushFeverCoin(b);
    items().pushFeverCoin(b);
    // Two coins out leave 48, a going in and out again changes nothing, and the first push of b
    // gives 49. The second push of b must not make it 50, or the same coin could be handed out
    // twice.
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 49u) << "a coin given back twice is in once";
}

// A fever coin on the field is registered, drawn under the batch node and eatable. Giving it back
// must undo all three.
TEST_F(FeverCoins, SpawnedCoinLeavesTheRegistryAndCannotBeEatenWhilePooled)
{
    items().prepareFeverCoins();
    VorlakItem* coin = items().spawnItem(10020, engine::Point(300, 500), false);
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->isEatable());
    EXPECT_EQ(coin->getBodyNode()->getParent(), items().getBatchNode());
    EXPECT_EQ(items().getObjects().count(coin->getEntityID()), 1u);
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 49u);

    items().pushFeverCoin(coin);
    EXPECT_FALSE(coin->isEatable());
    EXPECT_EQ(coin->getBodyNode()->getParent(), nullptr);
    EXPECT_EQ(items().getObjects().count(coin->getEntityID()), 0u);
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 50u);
    // Because the entity stays, getEntityID could still be used for the registry lookup above.
    EXPECT_NE(coin->getEntity(), nullptr) << "a pooled coin keeps its entity for the battle";
}

TEST_F(FeverCoins, EmptyPoolAndUnknownTypesSpawnNothing)
{
    // 10020 is a known type and fails only because the pool was not filled; 10004 and 10010 are
    // not items at all.
    EXPECT_EQ(items().spawnItem(10020, engine::Point(), false), nullptr);
    EXPECT_EQ(items().spawnItem(10004, engine::Point(), false), nullptr);
    EXPECT_EQ(items().spawnItem(10010, engine::Point(), false), nullptr);
    EXPECT_TRUE(items().getObjects().empty());
    EXPECT_EQ(entitiesIn(0, 10), 0);

    items().prepareFeverCoins();
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(items().spawnItem(10020, engine::Point(), false), nullptr);
    // The 51st spawn finds the pool empty and gives null; no extra coin is made.
    EXPECT_EQ(items().spawnItem(10020, engine::Point(), false), nullptr);
    EXPECT_EQ(items().getObjects().size(), 50u);
}

// The coin is out of the pool when it is removed, so the pool has 49 ready and must lower its made
// count from 50 to 49. The following pop and push leave 49 ready, which shows that the removed
// coin has not come back.
TEST_F(FeverCoins, CoinRemovedByTheFieldIsForgottenByThePool)
{
    items().prepareFeverCoins();
    VorlakItem* coin = items().popFeverCoin();
    coin->removeEntity();
    EXPECT_EQ(items().getFeverCoinPool().madeCount(), 49u);
    items().pushFeverCoin(items().popFeverCoin());
    EXPECT_EQ(items().getFeverCoinPool().readyCount(), 49u);
}

} // namespace
