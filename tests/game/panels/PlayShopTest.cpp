/*
 * Opens the in-battle shop in a running scene and checks what it offers, what it charges and how
 * it closes. The offer depends on the selected hero and on the purchase counts kept for the run,
 * so tests set both before the shop is created. Goods are shuffled first, and purchases are tested
 * only after that has ended; coins pay for goods and a ruby for a redraw.
 */
#include "../hero/HeroFixture.h"

#include "battle/panels/LayerPlayShop.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

class PlayShopTest : public herotest::HeroFixture {
protected:
    LayerPlayShop* open(int heroType)
    {
        // The selection is made before the shop is created, because the shop fills its pools from
        // it.
        CharacterData::sharedCharacterData()->selectedCharacter = heroType;
        // An existing hero is kept, so a test can prepare one with special hit points before it
        // opens the shop.
        if (!hero) makeHero(heroType);
        LayerPlayShop* shop = LayerPlayShop::create();
        Director::getInstance()->getRunningScene()->addChild(shop, 255);
        return shop;
    }
    void waitForGoods(LayerPlayShop* shop)
    {
        // The limit keeps a shuffle that never ends from hanging the test; the checks that follow
        // would then fail.
        for (int i = 0; i < 400 && shop->isShuffling(); ++i) stepFrames(1);
    }
    void touch(const Point& at)
    {
        Director::getInstance()->getTouchDispatcher()->touchesBegan({{0, at}});
        Director::getInstance()->getTouchDispatcher()->touchesEnded({{0, at}});
    }
    static bool has(const std::vector<int>& pool, int kind) { return std::find(pool.begin(), pool.end(), kind) != pool.end(); }
};

} // namespace

// Which goods each hero is offered, and the follow-up goods only after the first.
TEST_F(PlayShopTest, PoolsFollowTheHeroAndEarlierPurchases)
{
    struct Case {
        int hero;
        std::vector<int> offered, never;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 9}, {8, 10, 11, 12, 13, 14}},
        {1, {2, 3, 7, 9, 11, 12, 13, 14}, {1, 4, 5, 6, 8, 10}},
        {2, {1, 2, 3, 4, 5, 6, 7, 9}, {8, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        // Earlier purchases are cleared so that they cannot unlock follow-up goods in the next
        // case.
        CharacterData::sharedCharacterData()->clearPlayshop();
        LayerPlayShop* shop = open(c.hero);
        // A good may sit in either pool, so both are joined before the search.
        std::vector<int> all = shop->getPoolA();
        all.insert(all.end(), shop->getPoolB().begin(), shop->getPoolB().end());
        for (int k : c.offered) EXPECT_TRUE(has(all, k)) << k;
        for (int k : c.never) EXPECT_FALSE(has(all, k)) << k;
        shop->closeMarket();
        stepFrames(1);
        hero->removeEntity();
        // With the pointer cleared, the next call of open makes a hero of the next type.
        hero = nullptr;
    }
    // One purchase each of goods 7 and 9 brings in 8 and 10, which hero 0 was never offered above.
    shop(7) = 1;
    shop(9) = 1;
    LayerPlayShop* s = open(0);
    EXPECT_TRUE(has(s->getPoolB(), 8));
    EXPECT_TRUE(has(s->getPoolB(), 10));
}

// Everything at its limit: two sold-out slots and the meat; with full HP the meat is sold out too.
TEST_F(PlayShopTest, LimitsAndFullHp)
{
    // The loop starts at 1 because 0 is the meat, which sells out by full hit points and not by a
    // limit.
    for (int k = 1; k < LayerPlayShop::kKinds; ++k) shop(k) = LayerPlayShop::PLAYSHOP_MAX[k];
    hero = nullptr;
    LayerPlayShop* s = open(0);
    waitForGoods(s);
    EXPECT_TRUE(s->isSoldOut(0));
    EXPECT_TRUE(s->isSoldOut(1));
    EXPECT_TRUE(s->isSoldOut(2)) << "a fresh hero has full HP";
    battle->setCoin(1000);
    EXPECT_FALSE(s->buyItem(2));
    EXPECT_EQ(battle->getCoin(), 1000) << "nothing is paid for a sold-out meat";
}

// Meat costs 10, 20, 30 coins; it heals 50 and sells out once HP is full, before any payment.
TEST_F(PlayShopTest, MeatPricesAndHealing)
{
    makeHero(2);
    // Stat 1 is the current value and stat 3 the maximum. With 120 missing, the meat heals 50, 50
    // and then only the last 20.
    hero->stats[1] = hero->stats[3] - 120;
    LayerPlayShop* s = open(2);
    waitForGoods(s);
    battle->setCoin(1000);
    ASSERT_FALSE(s->isSoldOut(2));
    EXPECT_EQ(s->getGoods(2).price, 10);
    ASSERT_TRUE(s->buyItem(2));
    EXPECT_EQ(battle->getCoin(), 990);
    EXPECT_EQ(s->getGoods(2).price, 20);
    stepFrames(120);  // the purchase message goes
    ASSERT_TRUE(s->buyItem(2));
    EXPECT_EQ(battle->getCoin(), 970);
    EXPECT_EQ(s->getGoods(2).price, 30);
    stepFrames(120);
    ASSERT_TRUE(s->buyItem(2));
    EXPECT_EQ(hero->stats[1], hero->stats[3]);
    EXPECT_TRUE(s->isSoldOut(2));
    EXPECT_FALSE(s->buyItem(2));
    // Three purchases cost 10 + 20 + 30 = 60 coins, and the refused fourth takes nothing.
    EXPECT_EQ(battle->getCoin(), 940);
    EXPECT_EQ(shop(0), 3);
}

// An upgrade bought raises its level for the run; not enough coins buys nothing.
TEST_F(PlayShopTest, UpgradesNeedCoins)
{
    LayerPlayShop* s = open(0);
    waitForGoods(s);
    ASSERT_FALSE(s->isSoldOut(0));
    const int kind = s->getGoods(0).id;
    // One coin too few must change nothing, while the exact price below is enough and leaves 0.
    battle->setCoin(s->getGoods(0).price - 1);
    EXPECT_FALSE(s->buyItem(0));
    EXPECT_EQ(shop(kind), 0);
    battle->setCoin(s->getGoods(0).price);
    EXPECT_TRUE(s->buyItem(0));
    EXPECT_EQ(shop(kind), 1);
    EXPECT_EQ(battle->getCoin(), 0);
    EXPECT_FALSE(s->buyItem(0)) << "one of each good per draw";
}

// The shuffle takes no touch; a redraw costs one ruby, once per visit; exit closes the shop.
TEST_F(PlayShopTest, ShuffleRedrawAndExit)
{
    CharacterData::sharedCharacterData()->cash = 1;
    LayerPlayShop* s = open(0);
    // Two frames let the shuffle get under way before the first touch.
    stepFrames(2);
    ASSERT_TRUE(s->isShuffling());
    touch(s->refreshCentre());
    EXPECT_FALSE(s->isRefreshed()) << "no redraw during the shuffle";
    waitForGoods(s);
    touch(s->refreshCentre());
    EXPECT_TRUE(s->isRefreshed());
    EXPECT_EQ(CharacterData::sharedCharacterData()->cash, 0);
    EXPECT_TRUE(s->isShuffling());
    waitForGoods(s);
    touch(s->refreshCentre());
    EXPECT_EQ(CharacterData::sharedCharacterData()->cash, 0);
    touch(s->slotCentre(1));
    EXPECT_EQ(s->getSelected(), 1);
    // Closing takes the shop out of the scene, which could free it. The extra reference keeps it
    // readable for the parent check and is given back at the end.
    s->retain();
    touch(s->exitCentre());
    stepFrames(1);
    EXPECT_EQ(s->getParent(), nullptr);
    s->release();
}

// The shipped goods scripts have a row for every good at every level it can reach.
TEST_F(PlayShopTest, ShippedScriptsHaveEveryRow)
{
    LayerPlayShop* s = open(0);
    for (int language = 0; language < 3; ++language) {
        CharacterData::sharedCharacterData()->language = language;
        for (int kind = 0; kind < LayerPlayShop::kKinds; ++kind)
            for (int level = 1; level <= (kind == 0 ? 1 : LayerPlayShop::PLAYSHOP_MAX[kind]); ++level) {
                PLAYSHOP_ITEM item;
                item.name = LayerPlayShop::getItemName(kind, level);
                EXPECT_TRUE(s->loadScript(item)) << item.name;
                EXPECT_FALSE(item.desc.empty()) << item.name;
            }
        for (int level = 1; level <= 10; ++level) {
            PLAYSHOP_ITEM item;
            char key[32];
            std::snprintf(key, sizeof key, "shadow_%02d", level);
            item.name = key;
            EXPECT_TRUE(s->loadScript(item)) << key;
        }
    }
}

// The shuffle's sound ends with the shop, however it closes mid-shuffle.
TEST_F(PlayShopTest, ClosingMidShuffleStopsItsSound)
{
    ASSERT_NE(audio, nullptr);
    LayerPlayShop* s = open(0);
    stepFrames(2);
    ASSERT_TRUE(s->isShuffling());
    // The channel has to be found while the shuffle still plays, so that the same channel can be
    // checked after closing.
    const int channel = audio->lastChannelOf("s_65.mp3");
    ASSERT_GE(channel, 0) << "the shuffle plays its sound";
    ASSERT_TRUE(audio->isChannelBusy(channel));
    s->closeMarket();
    stepFrames(1);
    EXPECT_FALSE(audio->isChannelBusy(channel));
}
