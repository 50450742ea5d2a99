// Items and visitors on a real battle field: the hero there, and the consumable items it spent.
#include "BattleFieldFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "objects/item/VorlakItem.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/special/VorlakMarketmon.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FieldItemsTest : public BattleFieldFixture {
protected:
    /// A battle field on stage, the magnet spent or not; its hero standing at `heroAt`.
    void enterField(bool magnet, const engine::Point& heroAt)
    {
        // Slot 2 stands for the magnet. It is written before runField() so that the field starts
        // with it.
        CharacterData::sharedCharacterData()->items[2] = magnet ? 1 : 0;
        runField();
        engine::Director::getInstance()->stepFrame();
        hero = field->getPlayer();
        ASSERT_NE(hero, nullptr);
        // Position and move target get the same point, so the hero stands still. With another
        // target it could walk during the frames that follow and spoil the distances.
        hero->setPosition(heroAt);
        hero->setMoveTarget(heroAt);
    }

    // Gives the coin at the asked place: for (650, 250) it spawns at (650, 170) and is raised by
    // 80. The result can be null, so callers check it before use.
    VorlakItem* dropCoin(const engine::Point& at)
    {
        // The spawner raises a coin by 80 design pixels.
        VorlakItem* coin = GameVorlakSystem::itemSpawnManager->spawnItem(10000, at - engine::Point(0, 80), true);
        EXPECT_NE(coin, nullptr);
        return coin;
    }
};

} // namespace

TEST_F(FieldItemsTest, TheMagnetPullsItemsWithinThreeHundredToTheHero)
{
    enterField(true, engine::Point(400, 160));
    // From the hero at (400, 160) the near coin is 250 across and 90 up, about 266 away and within
    // 300. The far one is 360 across and about 371 away.
    VorlakItem* near = dropCoin(engine::Point(650, 250));
    VorlakItem* far = dropCoin(engine::Point(760, 250));
    ASSERT_TRUE(near && far);
    // One update is where an item decides whether it is pulled. The flight itself is an action on
    // the sprite, so stepping frames carries it on from there.
    near->update(kFrame);
    far->update(kFrame);
    EXPECT_TRUE(near->isPulled());
    EXPECT_NE(near->getSprite()->getActionByTag(VorlakItem::PULL_ACTION_TAG), nullptr);
    EXPECT_FALSE(far->isPulled());
    stepFrames(32);
    EXPECT_EQ(near->getSprite()->getPosition(), hero->getPosition());
    EXPECT_EQ(near->getMoveTarget(), hero->getPosition());
}

TEST_F(FieldItemsTest, WithoutTheMagnetNothingIsPulled)
{
    enterField(false, engine::Point(400, 160));
    // About 92 from the hero, well inside the range, so the missing magnet is the one thing that
    // can stop the pull.
    VorlakItem* coin = dropCoin(engine::Point(420, 250));
    ASSERT_NE(coin, nullptr);
    coin->update(kFrame);
    EXPECT_FALSE(coin->isPulled());
}

// The pull's end asks for the hero again: the item lands where the hero is then, not where it was.
TEST_F(FieldItemsTest, APullEndsOnTheHerosPositionOfThatMoment)
{
    enterField(true, engine::Point(400, 160));
    VorlakItem* coin = dropCoin(engine::Point(500, 250));
    ASSERT_NE(coin, nullptr);
    coin->update(kFrame);
    ASSERT_TRUE(coin->isPulled());
    // The pull already aims at (400, 160). Moving the hero now tells its old place from its new
    // one, and the end of the pull must use the new one for both the sprite and the move target.
    hero->setPosition(engine::Point(300, 200));
    stepFrames(32);
    EXPECT_EQ(coin->getSprite()->getActionByTag(VorlakItem::PULL_ACTION_TAG), nullptr);
    EXPECT_EQ(coin->getMoveTarget(), engine::Point(300, 200));
    EXPECT_EQ(coin->getSprite()->getPosition(), engine::Point(300, 200));
}

// A hero gone before the pull ends: the item stays where the pull left it, still on the field.
TEST_F(FieldItemsTest, APullWhoseHeroHasGoneLeavesTheItemWhereItIs)
{
    enterField(true, engine::Point(400, 160));
    VorlakItem* coin = dropCoin(engine::Point(500, 250));
    ASSERT_NE(coin, nullptr);
    coin->update(kFrame);
    ASSERT_TRUE(coin->isPulled());
    // The hero is destroyed in mid-pull. The pointer is cleared right after, because it would
    // otherwise refer to a deleted object.
    GameVorlakSystem::vorlakField->deletePlayer();
    hero = nullptr;
    stepFrames(32);
    EXPECT_EQ(coin->getSprite()->getActionByTag(VorlakItem::PULL_ACTION_TAG), nullptr);
    EXPECT_EQ(coin->getSprite()->getPosition(), engine::Point(400, 160)) << "where the pull ended";
    EXPECT_EQ(coin->getMoveTarget(), coin->getSprite()->getPosition()) << "the item is where it is drawn";
    EXPECT_NE(coin->getSprite()->getParent(), nullptr);
}

TEST_F(FieldItemsTest, VisitorsComeInOnTheSideAwayFromTheHero)
{
    // The side depends on the hero's half of the field. With a width of 1000, a hero at 750 brings
    // the wanderer in at 60 walking right and the merchant at 100; a hero at 250 brings them in at
    // 940 walking left and at 900, mirrored.
    const float width = DeviceConfig::winSize.width;
    struct Case {
        float heroX;
        float wandererX;
        bool wandererRight;
        float merchantX;
        bool merchantMirrored;
    } cases[] = {
        {width * 0.75f, 60, true, 100, false},
        {width * 0.25f, width - 60, false, width - 100, true},
    };
    enterField(false, engine::Point(cases[0].heroX, 160));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        hero->setPosition(engine::Point(c.heroX, 160));
        // The point passed in is the origin, yet the x checked below is 60 or 100 from a border:
        // the side comes from the hero, not from the caller.
        auto* wanderer = static_cast<VorlakSpecialmon*>(
            GameVorlakSystem::npcSpawnManager->addSpecialmon(7000, engine::Point()));
        auto* merchant = static_cast<VorlakMarketmon*>(
            GameVorlakSystem::npcSpawnManager->addSpecialmon(7002, engine::Point()));
        ASSERT_TRUE(wanderer && merchant);
        EXPECT_FLOAT_EQ(wanderer->getPosition().x, c.wandererX);
        EXPECT_EQ(wanderer->isMovingRight(), c.wandererRight);
        EXPECT_FLOAT_EQ(merchant->getPosition().x, c.merchantX);
        EXPECT_EQ(merchant->isNodeFlipX(), c.merchantMirrored);
        // Both visitors leave before the next case, so the second pair enters a field without the
        // first.
        wanderer->removeEntity();
        merchant->removeEntity();
    }
}
