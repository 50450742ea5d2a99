/*
 * Checks how the three special monsters enter, act, react to a touch and leave. `make` builds one
 * at the origin and lets the spawn steps place it, and `frame` then runs its update followed by
 * one engine step. The fever monster and the merchant are also named by global battle pointers,
 * which must be cleared when the named monster goes and left alone when another of its kind does.
 * The merchant tests further depend on the director, whose stop 10003 stands while the shop is
 * open.
 */
#include "../effects/EffectsFixture.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/special/VorlakFevermon.h"
#include "objects/special/VorlakMarketmon.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

#include <string>

namespace {

using namespace effectstest;

class SpecialMonstersTest : public EffectsFixture {
protected:
    void SetUp() override
    {
        EffectsFixture::SetUp();
        // The upgrade is added to the fever monster's life, so a value left in the shared data
        // would break the tests that expect five seconds.
        CharacterData::sharedCharacterData()->lobbyUpgrade.plus_fever_value = 0;
        monsterLayer = engine::Layer::create();
        GameVorlakSystem::nodeField->addChild(monsterLayer, 3);
    }

    /// A special monster as the factory finishes it.
    template <class T>
    T* make(unsigned type, const char* name)
    {
        auto* special = new T();
        special->setType(type);
        special->setName(name);
        const std::string files = std::string("skel/") + name;
        special->loadSkeleton(files + ".json", files + ".atlas");
        special->setAnimate(MONSTER_ANIMATION_RUN, false, false);
        special->setPosition(engine::Point());
        special->setParent(monsterLayer, 3);
        special->setEntity(GameVorlakSystem::entityManager->createEntity());
        special->setSpawnPositionY();
        special->setSpawnPositionX_forSpecial(engine::Point());
        // The target is taken after both spawn steps, because they replace the origin set above:
        // the wanderer stands at 60 from the right edge and at height 700 by now. A target copied
        // earlier would pull it from the wrong place.
        special->setMoveTarget(special->getPosition());
        return special;
    }

    /// Two of a kind, `slot` (the battle's pointer to that kind) naming the second: the first going
    /// leaves the slot alone, the second going clears it.
    template <class T>
    void expectEachForgetsOnlyItself(unsigned type, const char* name, VorlakFieldObject*& slot)
    {
        T* first = make<T>(type, name);
        T* second = make<T>(type, name);
        // `slot` is a reference to the global pointer itself, so what `removeEntity` does to the
        // global shows up in it.
        slot = second;
        first->removeEntity();
        EXPECT_EQ(slot, second);
        second->removeEntity();
        EXPECT_EQ(slot, nullptr);
    }

    void frame(VorlakFieldObject& object)
    {
        object.update(kFrame);
        stepFrames(1);
    }

    engine::Layer* monsterLayer = nullptr;
};

} // namespace

// The entrance lowers the target by 4 a frame and holds it at the sky line. With a sky line of
// 601, for example, it would go 700, 696 and so on to 604, and then to 601 instead of 600.
TEST_F(SpecialMonstersTest, WithoutAHeroTheWandererComesFromTheRightAndDescendsToItsSkyLine)
{
    VorlakSpecialmon* wanderer = make<VorlakSpecialmon>(7000, "specialmon_01");
    EXPECT_FLOAT_EQ(wanderer->getPosition().x, DeviceConfig::winSize.width - 60);
    EXPECT_FLOAT_EQ(wanderer->getPosition().y, 700);
    EXPECT_FALSE(wanderer->isMovingRight());
    // A still pose keeps its box, and so its sky line, from changing.
    wanderer->getSkeletonNode()->setTimeScale(0);
    stepFrames(1);
    const float sky = wanderer->getSkyY();
    float y = wanderer->getMoveTarget().y;
    while (!wanderer->isEntered()) {
        frame(*wanderer);
        const float now = wanderer->getMoveTarget().y;
        // The flag is read again because the frame just run may have ended the entrance. The rules
        // of the descent are checked only for frames that leave it unfinished.
        if (!wanderer->isEntered()) {
            EXPECT_FLOAT_EQ(now, std::max(y - 4.0f, sky));
            // It does not move sideways while it comes down.
            EXPECT_FLOAT_EQ(wanderer->getMoveTarget().x, DeviceConfig::winSize.width - 60);
        }
        y = now;
    }
    // The wanderer came from the right, so it now faces and moves left, 4 a frame.
    EXPECT_TRUE(wanderer->isNodeFlipX());
    const float x = wanderer->getMoveTarget().x;
    frame(*wanderer);
    EXPECT_FLOAT_EQ(wanderer->getMoveTarget().x, x - 4);
    wanderer->removeEntity();
}

TEST_F(SpecialMonstersTest, AWandererTooTallForItsBandIsHeldAtTheSkyLineAndTurnsEveryFrame)
{
    VorlakSpecialmon* wanderer = make<VorlakSpecialmon>(7000, "specialmon_01");
    // The larger box lowers the sky line. The engine step below runs before the line is read, so
    // the value belongs to the new scale.
    wanderer->setScale(4.0f);
    wanderer->getSkeletonNode()->setTimeScale(0);
    stepFrames(1);
    const float sky = wanderer->getSkyY();
    // The wanderer roams between `getBaseY() + 100` and the sky line. The test needs the lower
    // limit to lie above the upper one, so that no height satisfies both.
    ASSERT_GT(wanderer->getBaseY() + 100, sky);
    // Starting on the sky line skips the descent, and the next frame completes the entrance.
    wanderer->setMoveTarget(engine::Point(500, sky));
    frame(*wanderer);
    ASSERT_TRUE(wanderer->isEntered());
    bool down = wanderer->isMovingDown();
    // At this height each step breaks a limit whichever way it goes, so the direction flips every
    // frame while the height stays on the sky line. `down` keeps the previous frame's direction
    // for the comparison.
    for (int i = 0; i < 6; ++i) {
        frame(*wanderer);
        EXPECT_FLOAT_EQ(wanderer->getMoveTarget().y, sky);
        EXPECT_NE(wanderer->isMovingDown(), down);
        down = wanderer->isMovingDown();
    }
    wanderer->removeEntity();
}

TEST_F(SpecialMonstersTest, AStruckWandererTurnsIntoOneCard)
{
    VorlakSpecialmon* wanderer = make<VorlakSpecialmon>(7000, "specialmon_01");
    // The count is taken beforehand, so items already on the field do not matter. The second
    // strike comes before the removal and must not add another card.
    const size_t items = GameVorlakSystem::itemSpawnManager->getObjects().size();
    wanderer->doAction();
    wanderer->doAction();
    EXPECT_TRUE(wanderer->getWaitDelete());
    EXPECT_EQ(GameVorlakSystem::itemSpawnManager->getObjects().size(), items + 1);
    wanderer->removeEntity();
}

TEST_F(SpecialMonstersTest, TheFeverMonsterThrowsACoinEveryTenthOfASecondForFiveSeconds)
{
    VorlakFevermon* fever = make<VorlakFevermon>(7001, "fevermon_01");
    // The test fills the battle's pointer itself, so that the removal at the end has something to
    // clear.
    GameVorlakSystem::feverMon = fever;
    EXPECT_FLOAT_EQ(fever->getLife(), 5.0f);
    std::vector<int> throwFrames;
    int frameNo = 0;
    float timer = 0;
    while (fever->getLife() >= 0 && frameNo < 400) {
        frame(*fever);
        // The coin timer grows until a throw sets it back, so a value below the previous frame's
        // marks a throw.
        if (fever->getCoinTimer() < timer)
            throwFrames.push_back(frameNo);
        timer = fever->getCoinTimer();
        ++frameNo;
    }
    EXPECT_NEAR(frameNo, 300, 1);
    // A tenth of a second is 6 frames, but rounding in the summed times can make it 7. Over 300
    // frames that gives at most 300 / 6 = 50 throws and at least 300 / 7, rounded down to 42.
    ASSERT_GE(throwFrames.size(), 42u);
    EXPECT_LE(throwFrames.size(), 50u);
    for (size_t i = 1; i < throwFrames.size(); ++i) {
        const int gap = throwFrames[i] - throwFrames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << gap;
    }
    // Its life over, it asks once to go and no more coins come.
    const unsigned actions = fever->getBodyNode()->numberOfRunningActions();
    // Only the monster is updated here, not the engine, so the action that will take it away stays
    // pending. A second request or another action on the body would raise the count.
    for (int i = 0; i < 10; ++i)
        fever->update(kFrame);
    EXPECT_EQ(fever->getBodyNode()->numberOfRunningActions(), actions);
    // One engine step lets the pending action run, and that marks the monster for deletion.
    stepFrames(1);
    EXPECT_TRUE(fever->getWaitDelete());
    fever->removeEntity();
    EXPECT_EQ(GameVorlakSystem::feverMon, nullptr);
}

TEST_F(SpecialMonstersTest, AFeverMonsterForgetsOnlyItself)
{
    expectEachForgetsOnlyItself<VorlakFevermon>(7001, "fevermon_01", GameVorlakSystem::feverMon);
}

TEST_F(SpecialMonstersTest, AFeverUpgradeLengthensItsLife)
{
    // The upgrade must be set before the monster is made, since its life is already fixed when
    // `make` returns: 5 + 3 = 8 seconds.
    CharacterData::sharedCharacterData()->lobbyUpgrade.plus_fever_value = 3;
    VorlakFevermon* fever = make<VorlakFevermon>(7001, "fevermon_01");
    EXPECT_FLOAT_EQ(fever->getLife(), 8.0f);
    fever->removeEntity();
}

TEST_F(SpecialMonstersTest, TheMerchantIdlesAfterItsEntranceAndLeavesAfterTenSeconds)
{
    VorlakMarketmon* merchant = make<VorlakMarketmon>(7002, "machant_01");
    ASSERT_NE(merchant->getShopIcon(), nullptr);
    EXPECT_EQ(merchant->getShopIcon()->getParent(), merchant->getBodyNode());
    // Unlike the wanderer, the merchant stands at its base height from the start.
    EXPECT_FLOAT_EQ(merchant->getPosition().y, merchant->getBaseY());
    int frames = 0;
    while (!merchant->isIdle() && frames < 200) {
        frame(*merchant);
        ++frames;
    }
    EXPECT_NEAR(frames, 73, 1);
    // `frames` is not reset, so the ten seconds run from the merchant's creation and include the
    // 73 frames or so of its entrance: 10 * 60 = 600, plus the frame that notices it.
    while (!merchant->isLeaving() && frames < 1000) {
        frame(*merchant);
        ++frames;
    }
    EXPECT_NEAR(frames, 601, 1);
    EXPECT_FALSE(merchant->getWaitDelete());
    // Leaving takes about two seconds, or 120 frames. The merchant must still be there after 118
    // and be marked after 122.
    for (int i = 0; i < 118; ++i)
        frame(*merchant);
    EXPECT_FALSE(merchant->getWaitDelete());
    for (int i = 0; i < 4; ++i)
        frame(*merchant);
    EXPECT_TRUE(merchant->getWaitDelete());
    merchant->removeEntity();
}

TEST_F(SpecialMonstersTest, TouchingTheMerchantOpensTheShopOnce)
{
    VorlakMarketmon* merchant = make<VorlakMarketmon>(7002, "machant_01");
    GameVorlakDirector* director = GameVorlakSystem::director;
    merchant->doAction();
    EXPECT_TRUE(merchant->getActionStart());
    EXPECT_TRUE(director->isStoping(10003));
    // The stop is lifted by hand because closing the shop would send the merchant away. With no
    // stop left, the second touch is refused because the first was spent, not because a shop is
    // open.
    director->stopDelete(10003);
    merchant->doAction();
    EXPECT_FALSE(director->isStoping(10003));
    merchant->removeEntity();
}

TEST_F(SpecialMonstersTest, AMerchantForgetsOnlyItself)
{
    expectEachForgetsOnlyItself<VorlakMarketmon>(7002, "machant_01", GameVorlakSystem::marketMon);
}

// Two merchants on the field: the shop that opens is the touched one's, so closing it sends that
// merchant away and leaves the other, whose own touch opens the shop again later.
TEST_F(SpecialMonstersTest, TwoMerchantsNeverCloseEachOthersShop)
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    // The merchants are held by reference because closing the shop removes them from the field,
    // and the test still asks them for their entity afterwards.
    engine::RefPtr<VorlakMarketmon> older(make<VorlakMarketmon>(7002, "machant_01"));
    engine::RefPtr<VorlakMarketmon> newer(make<VorlakMarketmon>(7002, "machant_01"));
    GameVorlakSystem::marketMon = newer.get();  // the allocator names the newest

    // The touch moves the global pointer from the newer merchant to this one. Closing the shop
    // acts on the merchant named there, so without the move the wrong one would leave.
    older->doAction();
    ASSERT_TRUE(director->isStoping(10003));
    EXPECT_EQ(GameVorlakSystem::marketMon, older.get());
    newer->doAction();
    EXPECT_FALSE(newer->getActionStart()) << "a touch refused while a shop is open is not spent";
    EXPECT_EQ(GameVorlakSystem::marketMon, older.get());

    director->closePlayShop();
    EXPECT_FALSE(director->isStoping(10003));
    EXPECT_EQ(older->getEntity(), nullptr) << "the merchant whose shop closed goes";
    EXPECT_NE(newer->getEntity(), nullptr) << "the other merchant stays";
    EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);

    // The earlier refusal left this merchant's touch unspent, so it can open the shop now and put
    // itself in the pointer that the closing had cleared.
    newer->doAction();
    ASSERT_TRUE(director->isStoping(10003));
    EXPECT_EQ(GameVorlakSystem::marketMon, newer.get());
    director->closePlayShop();
    EXPECT_EQ(newer->getEntity(), nullptr);
}
