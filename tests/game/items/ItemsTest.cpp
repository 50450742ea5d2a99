/*
 * Builds items by hand or through the spawner and follows them through their life: a table-driven
 * bounce, a wait on the ground, and an end by timeout or by pickup. Hand-made items are moved by
 * calling their update directly, one call per frame, which makes exact frame counts possible.
 * Fever coins are different: they come from a pool, fly by an action that needs engine frames, and
 * must return to the pool exactly once. A pickup is judged by its effects on the battle's totals,
 * the profile, the labels and the sounds.
 */
#include "../effects/EffectsFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/item/VorlakItemCard.h"
#include "objects/item/VorlakItemCoin.h"
#include "objects/item/VorlakItemCoinDropping.h"
#include "objects/item/VorlakItemPotion.h"
#include "objects/item/VorlakItemTypes.h"

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <cmath>
#include <vector>

namespace {

using namespace effectstest;

class ItemsTest : public EffectsFixture {
protected:
    void SetUp() override
    {
        EffectsFixture::SetUp();
        bool created = false;
        // The items' sprites hang on this shared sheet, so it has to be on the field before make()
        // is used.
        sheet = GameVorlakSystem::batchNodeItem->getBatchNode("A", created);
        GameVorlakSystem::nodeField->addChild(sheet, 4);
    }

    /// An item as the factory finishes it: sprite, parent, entity, move target.
    template <class T>
    T* make(unsigned type, const char* spriteName, const engine::Point& at)
    {
        // Made with plain new and never deleted in the tests; they end an item with
        // removeEntity().
        auto* item = new T();
        item->setType(type);
        item->loadSprite(spriteName);
        item->setPosition(at);
        item->setParent(sheet, 2);
        item->setEntity(GameVorlakSystem::entityManager->createEntity());
        // The last two values become the move target, which is the height the bounce works on.
        // Tests call setStats() again to start a bounce from another height.
        item->setStats(40, at.x, at.y);
        return item;
    }

    /// The item's move-target heights, one per frame, until it has landed and `extra` more frames.
    std::vector<float> trace(VorlakItem& item, int extra = 0)
    {
        std::vector<float> heights;
        // With `extra` at 0 the first landed frame takes it to -1 and ends the loop, so the last
        // height is the landing itself. The limit of 600 ends the loop for an item that never
        // lands.
        for (int frame = 0; frame < 600 && extra >= 0; ++frame) {
            item.update(kFrame);
            heights.push_back(item.getMoveTarget().y);
            if (item.isLanded())
                --extra;
        }
        return heights;
    }

    engine::SpriteBatchNode* sheet = nullptr;
};

/// The heights a bounce from `start` goes through, one per move step, by the rules of the table.
std::vector<float> expectedSteps(float start, float base, int factor)
{
    // The entries add up to 92, so a bounce with factor 1 peaks 92 above the height where the
    // table starts.
    static const int table[14] = {16, 14, 12, 10, 8, 8, 6, 6, 4, 4, 2, 2, 0, 0};
    std::vector<float> steps;
    float y = start;
    // An item below its line first climbs in steps of 16. From 40 below it goes to -24, -8 and
    // then 8, and the table starts there, which gives a peak of 100. An item on or above the line
    // skips this.
    while (y < base) {
        y += 16.0f * factor;
        steps.push_back(y);
    }
    for (int i = 0; i < 14; ++i) {
        y += table[i] * factor;
        steps.push_back(y);
    }
    // The fall reads the table backwards, slow at the top and faster below. After the first entry
    // is reached the index stays at 0, so the item keeps falling by 16 a step: from 30 above the
    // line it comes down to 30, then 14, then the line.
    int index = 13;
    while (true) {
        y -= table[index] * factor;
        if (index > 0)
            --index;
        // Taking the larger value stops the last step from passing below the line. It also returns
        // `base` itself, which is why the exact comparison below can end the loop.
        y = std::max(y, base);
        steps.push_back(y);
        if (y == base)
            break;
    }
    return steps;
}

} // namespace

TEST_F(ItemsTest, BounceFollowsTheTableEveryThirdFrame)
{
    struct Case {
        unsigned type;
        float startAboveBase;
        int factor;
    } cases[] = {
        {10000, 0, 1},    // on its base line: one bounce
        {10001, -40, 1},  // below it: rises 16 a step until it passes the line first
        {10002, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The start height is relative to the base line, which is known once the coin exists, so
        // the coin is made anywhere and placed afterwards.
        VorlakItemCoin* coin = make<VorlakItemCoin>(c.type, "coinSS", engine::Point(300, 0));
        const float base = coin->getBaseY();
        coin->setStats(40, 300, base + c.startAboveBase);
        const std::vector<float> heights = trace(*coin);
        std::vector<float> moves;
        for (size_t frame = 0; frame < heights.size(); ++frame) {
            // trace() records heights after each update, so the first frame has to be compared
            // with the start height.
            const float before = frame == 0 ? base + c.startAboveBase : heights[frame - 1];
            // Counting from 0, the coin moves on frames 2, 5, 8 and so on and holds its height
            // between them. From the base line that makes 14 steps up and 14 down, 28 moves in 84
            // frames.
            if (frame % 3 != 2)
                EXPECT_EQ(heights[frame], before) << "moved on frame " << frame;
            else
                moves.push_back(heights[frame]);
        }
        // Steps that change nothing count too: the two zeros of the table are used going up and
        // again coming down, so four entries in a row repeat the peak.
        EXPECT_EQ(moves, expectedSteps(base + c.startAboveBase, base, c.factor));
        EXPECT_TRUE(coin->isLanded());
        EXPECT_EQ(coin->getBounceIndex(), -1);
        coin->removeEntity();
    }
}

TEST_F(ItemsTest, TheBigCoinFallsFromTheTopMiddleAndBouncesTwiceAsHigh)
{
    VorlakItemCoin* coin = make<VorlakItemCoin>(ITEM_TYPE::COIN_10, "coinGG", engine::Point(100, 200));
    // The place given to make() does not matter for this type. Its first update puts it at the top
    // middle, and the sprite must follow in the same frame.
    coin->update(kFrame);
    EXPECT_EQ(coin->getMoveTarget(), engine::Point(DeviceConfig::winSize.width / 2, 400));
    EXPECT_EQ(coin->getSprite()->getPosition(), engine::Point(DeviceConfig::winSize.width / 2, 400));
    const std::vector<float> heights = trace(*coin);
    const float peak = *std::max_element(heights.begin(), heights.end());
    // The table's sum of 92 counts double for this coin: 400 + 184 = 584.
    EXPECT_FLOAT_EQ(peak, 400 + 2 * 92);
    EXPECT_FLOAT_EQ(heights.back(), coin->getBaseY());
    coin->removeEntity();
}

TEST_F(ItemsTest, ACoinLiesFourPointNineSecondsAndAPotionOrCardFive)
{
    struct Case {
        const char* what;
        VorlakItem* item;
        // At 60 frames a second 294 frames are 4.9 s and 300 are 5 s. All three items are made up
        // front but updated in turn, so waiting for their turn uses up none of their time.
        int frames;
    } cases[] = {
        {"coin", make<VorlakItemCoin>(10000, "coinSS", engine::Point(300, 0)), 294},
        {"potion", make<VorlakItemPotion>(0, "hp1", engine::Point(400, 0)), 300},
        {"card", make<VorlakItemCard>(0, "card", engine::Point(500, 0)), 300},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting on the base line leaves nothing but the bounce before the landing.
        c.item->setStats(40, c.item->getMoveTarget().x, c.item->getBaseY());
        trace(*c.item);
        ASSERT_TRUE(c.item->isLanded());
        int frames = 0;
        // The count starts after the landing frame, which trace() has already used, hence the
        // tolerance of one frame below. The limit of 1000 keeps an item that is never marked from
        // looping forever.
        while (!c.item->getWaitDelete() && frames < 1000) {
            c.item->update(kFrame);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_FALSE(c.item->isEatable());
        c.item->removeEntity();
    }
}

TEST_F(ItemsTest, ItemsStayInsideTheField)
{
    VorlakItemPotion* potion = make<VorlakItemPotion>(0, "sp1", engine::Point(2000, 0));
    // Both starts lie outside the field, and the update brings them to 50 from the nearer border:
    // 2000 becomes the width minus 50 and -30 becomes 50.
    potion->setStats(40, 2000, potion->getBaseY());
    potion->update(kFrame);
    EXPECT_FLOAT_EQ(potion->getMoveTarget().x, DeviceConfig::winSize.width - 50);
    potion->setStats(40, -30, potion->getBaseY());
    potion->update(kFrame);
    EXPECT_FLOAT_EQ(potion->getMoveTarget().x, 50);
    potion->removeEntity();
}

TEST_F(ItemsTest, ACoinPickupCreditsTheBattleTheRunAndTheProfileOnce)
{
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    battle->setCoin(5);
    // The two battle totals start at different values, so a pickup credited to the wrong one would
    // show: 5 + 10 = 15 and 7 + 10 = 17.
    battle->setCoinTotal(7);
    CharacterData* profile = CharacterData::sharedCharacterData();
    // The profile is a shared object, so its gold is compared with what it held before and not
    // with a fixed number.
    const int gold = profile->gold;
    VorlakItemCoin* coin = make<VorlakItemCoin>(10003, "coinGG", engine::Point(300, 200));
    VorlakItemData value;
    value.coin = 10;
    coin->setItemData(value);
    const size_t labels = labelLayer->getChildrenCount();
    clearSounds();

    VorlakItemData out;
    coin->getByPlayer(out);
    EXPECT_EQ(out.coin, 10);
    EXPECT_EQ(battle->getCoin(), 15);
    EXPECT_EQ(battle->getCoinTotal(), 17);
    EXPECT_EQ(profile->gold, gold + 10);
    EXPECT_EQ(labelLayer->getChildrenCount(), labels + 1);
    // The whole list is compared, so a second sound would fail the test as well as a missing one.
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"coin.mp3"});
    EXPECT_FALSE(coin->isEatable());
    EXPECT_TRUE(coin->getWaitDelete());
    // Gone from the field: no later frame gives it again or moves it.
    coin->update(kFrame);
    EXPECT_EQ(battle->getCoin(), 15);
    coin->removeEntity();
}

TEST_F(ItemsTest, APotionWithNothingInItStillSoundsAndGoes)
{
    VorlakItemPotion* potion = make<VorlakItemPotion>(0, "hp1", engine::Point(300, 200));
    clearSounds();
    VorlakItemData out;
    // No item data was set on this potion. The sound and the removal must not depend on there
    // being something to give.
    potion->getByPlayer(out);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"s_62.wav"});
    EXPECT_TRUE(potion->getWaitDelete());
    potion->removeEntity();
}

TEST_F(ItemsTest, ACardIsTakenOnceAndTheSpawnerDoesNotSetItsKind)
{
    VorlakItemCard* card = make<VorlakItemCard>(0, "card", engine::Point(300, 200));
    EXPECT_EQ(card->getCardIDX(), 0);
    VorlakItemData out;
    card->getByPlayer(out);
    EXPECT_FALSE(card->isEatable());
    // The second take is allowed to be called and must leave the card as used up as the first did.
    card->getByPlayer(out);
    EXPECT_FALSE(card->isEatable());
    card->setCardIDX(3);
    EXPECT_EQ(card->getCardIDX(), 3);
    card->removeEntity();
}

TEST_F(ItemsTest, AFeverCoinFliesAwayFromTheFeverMonsterAndGoesBackToThePool)
{
    ItemSpawnManager* spawner = GameVorlakSystem::itemSpawnManager;
    spawner->prepareFeverCoins();
    const size_t ready = spawner->getFeverCoinPool().readyCount();
    ASSERT_EQ(ready, 50u);
    // The marker stands at 600, right of the throw at 500, so "away" means to the left and every
    // landing x is below 500.
    MarkerObject* fever = MarkerObject::spawn(GameVorlakSystem::nodeField, engine::Point(600, 400), FAMILY_SPECIALMON);
    GameVorlakSystem::feverMon = fever;
    // Several throws, because the distance differs from one to the next. They also prove the
    // return: each pass expects the pool to be full again before it takes a coin.
    for (int throwNo = 0; throwNo < 5; ++throwNo) {
        SCOPED_TRACE(throwNo);
        auto* coin = static_cast<VorlakItemCoinDropping*>(spawner->spawnItem(10020, engine::Point(500, 400), true));
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(spawner->getFeverCoinPool().readyCount(), ready - 1);
        // Left of a monster to its right, by 80, 240 or 400 and a scatter of up to 20; 800 down.
        const float away = 500 - coin->getDest().x;
        // With the scatter the allowed distances are 60 to 100, 220 to 260 and 380 to 420, with
        // gaps between them.
        EXPECT_TRUE(std::fabs(away - 80) <= 20 || std::fabs(away - 240) <= 20 || std::fabs(away - 400) <= 20) << away;
        EXPECT_NEAR(coin->getDest().y, 400 - 800, 20);
        coin->update(kFrame);
        EXPECT_TRUE(coin->isMoving());
        // Two frames before the end of the flight the coin is still out, and the four frames below
        // reach two past it. The return is pinned to the end of the flight without asking for one
        // exact frame.
        stepFrames(int(VorlakItemCoinDropping::FLIGHT_SECONDS * 60) - 2);
        EXPECT_EQ(spawner->getFeverCoinPool().readyCount(), ready - 1);
        stepFrames(4);
        EXPECT_EQ(spawner->getFeverCoinPool().readyCount(), ready);
        // The coin can still be asked after its flight because the pool keeps it instead of
        // deleting it.
        EXPECT_FALSE(coin->isEatable());
        EXPECT_EQ(coin->getSprite()->getParent(), nullptr);
    }
    // Cleared before the marker is removed, so the system is never left pointing at an object that
    // has gone.
    GameVorlakSystem::feverMon = nullptr;
    fever->removeEntity();
}

TEST_F(ItemsTest, AFeverCoinPickedUpMidFlightCreditsItsValueAndGoesBackOnce)
{
    ItemSpawnManager* spawner = GameVorlakSystem::itemSpawnManager;
    spawner->prepareFeverCoins();
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    battle->setCoin(0);
    auto* coin = static_cast<VorlakItemCoinDropping*>(spawner->spawnItem(10020, engine::Point(500, 400), true));
    ASSERT_NE(coin, nullptr);
    coin->update(kFrame);
    stepFrames(20);
    // The spawner sets the value, so it is read before the pickup and not assumed. It must be
    // above zero, or the credit checks below would pass with nothing credited.
    const int value = coin->getItemData().coin;
    ASSERT_GT(value, 0);
    clearSounds();
    VorlakItemData out;
    coin->getByPlayer(out);
    EXPECT_EQ(out.coin, value);
    EXPECT_EQ(battle->getCoin(), value);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"coin.mp3"});
    // The coin is back at the moment of the pickup, with no frame stepped in between.
    EXPECT_EQ(spawner->getFeverCoinPool().readyCount(), 50u);
    // The flight it was on does not end later and give it back a second time.
    stepFrames(90);
    EXPECT_EQ(spawner->getFeverCoinPool().readyCount(), 50u);
    EXPECT_EQ(battle->getCoin(), value);
}
