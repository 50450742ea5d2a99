/*
 * Runs whole battles on fakes and checks what carries over between objects, services and rounds:
 * fever status, the clearing of the field, marks for deletion, and what is left after the end.
 * Longer tests use playScripted, which plays a seeded battle with a kill at a fixed beat and
 * returns its trace. The remaining tests place objects by hand and call the component system, the
 * card collector or GameVorlakSystem directly.
 */
#include "BattleCoreFixture.h"

#include "core/FeverCardCollector.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace battlecore {
namespace {

class BattleLifecycleTest : public BattleCoreFixture {
protected:
    /// A battle in which the hero kills the oldest monster every `every` frames; the trace of spawns
    /// and kills comes back.
    Trace playScripted(int seed, int frames, int every)
    {
        // Set before startBattle, so that the draws of the new battle start from this seed.
        Random::seedGlobal = seed;
        battle->trace.clear();
        startBattle();
        for (int f = 1; f <= frames; ++f) {
            stepFrames(1);
            if (f % every != 0)
                continue;
            for (FakeFieldObject* o : battle->spawned) {
                const FAMILY_ID family = familyOf(static_cast<int>(o->getType()));
                if ((family == FAMILY_MONSTER_FLY || family == FAMILY_MONSTER_GROUND) && !o->getWaitDelete()) {
                    o->killByHero();
                    // Stopping here is required as well as enough: a kill that ends a phase can
                    // place a new object, and growing the spawned list would invalidate this
                    // loop's iterator.
                    break;
                }
            }
            // Reached only on kill beats because of the continue above. A boss sent with a 5 s
            // delay therefore appears at the next beat.
            battle->releaseDelayed();
        }
        // Copied before the shutdown, whose removals add lines of their own to the trace.
        Trace out = battle->trace;
        // Called separately so that the count below shows what the manager's exit clears by
        // itself, before endBattle removes what is left.
        battle->exit();
        entitiesAfterExit = fieldEntityCount();
        endBattle();
        return out;
    }

    int entitiesAfterExit = -1;
};

TEST_F(BattleLifecycleTest, FeverGivesMonstersStatusSevenAndItsEndTakesItAway)
{
    startBattle();
    FakeFieldObject* bat = battle->place(1040);
    FakeFieldObject* slime = battle->place(1000);
    FakeFieldObject* boss = battle->place(6000);
    FakeFieldObject* weight = battle->place(5000);
    FakeFieldObject* feverMonster = battle->place(7001);
    FakeFieldObject* coin = battle->place(10020);

    components->startFeverMode(true);
    EXPECT_TRUE(director->getPauseEnemy());
    for (FakeFieldObject* o : {bat, slime, boss})
        EXPECT_TRUE(o->feverStatus);
    // Among these only the trap is hidden during fever; it gets no status to act on.
    for (FakeFieldObject* o : {weight, feverMonster, coin, hero})
        EXPECT_FALSE(o->feverStatus);
    EXPECT_FALSE(weight->getBodyNode()->isVisible());
    EXPECT_TRUE(feverMonster->getBodyNode()->isVisible());

    FeverCollector* collector = FeverCollector::create();
    field->addChild(collector);
    collector->feverEnd();
    // At 60 frames a second 110 frames are about 1.83 s, and 15 more make about 2.08 s, so the
    // checks fall on both sides of the 2 s wait.
    stepFrames(110);
    EXPECT_TRUE(slime->feverStatus) << "the enemies wake 2 s after the fever monster leaves";
    stepFrames(15);
    for (FakeFieldObject* o : {bat, slime, boss})
        EXPECT_FALSE(o->feverStatus);
    EXPECT_FALSE(director->getPauseEnemy());
    EXPECT_TRUE(weight->getBodyNode()->isVisible());
    collector->removeFromParentAndCleanup(true);
}

TEST_F(BattleLifecycleTest, TheBossClearPlaysItsEffectThroughTheEffectsService)
{
    startBattle();
    // An empty function takes out the recorder set by the fixture, so the clear goes to the
    // effects service.
    components->setClearEffect({});
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    ASSERT_NE(effects, nullptr);
    field->addChild(effects);
    for (engine::SpriteBatchNode* sheet : effects->getBatchNode())
        field->addChild(sheet);
    const size_t before = effects->getPlayingEffectCount();
    for (int type : {1000, 1040, 5000, 7000})
        battle->place(type);
    battle->place(10000);
    components->removeMonsterAll();
    EXPECT_EQ(effects->getPlayingEffectCount(), before + 4) << "one per monster, trap and special, none for the coin";
    effects->clearBatchNode();
    effects->removeFromParentAndCleanup(true);
}

TEST_F(BattleLifecycleTest, FiveDifferentCardsStartFeverAndDuplicatesAddNothing)
{
    FeverCollector* collector = FeverCollector::create();
    ASSERT_NE(collector, nullptr);
    // The repeated 3 leaves four cards. Kind 9 is then ignored, and kind 4 is the fifth that
    // completes the set.
    for (int kind : {0, 1, 2, 3, 3})
        collector->addCard(kind);
    EXPECT_EQ(collector->cardCount(), 4);
    EXPECT_EQ(collector->getChildrenCount(), 4u);
    collector->addCard(9);
    EXPECT_EQ(collector->cardCount(), 4);
    collector->addCard(4);
    EXPECT_EQ(collector->cardCount(), 0) << "the full set is spent on fever";
    EXPECT_EQ(collector->getChildrenCount(), 0u);
    collector->addCard(2);
    EXPECT_TRUE(collector->hasCard(2)) << "a new set can start at once";
    EXPECT_EQ(FeverCollector::getPositionCard(1).x - FeverCollector::getPositionCard(0).x, DeviceConfig::relativePixel(46));
}

TEST_F(BattleLifecycleTest, MarkingForDeletionCountsOnceAndHidesTheObjectFromTargetSearches)
{
    startBattle();
    FakeFieldObject* slime = battle->place(1000);
    FakeFieldObject* bat = battle->place(1040);
    slime->SetWaitDelete();
    slime->SetWaitDelete();
    EXPECT_EQ(slime->damageReports, 1);

    // No frame has run since the marking, so the slime is still filed under its family. The
    // searches have to pass over it because of its mark.
    std::list<Entity*> enemies;
    components->getEnemyEntity(enemies);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies.front()->owner, bat);
    std::vector<engine::Point> positions;
    components->getEnemyPos(positions);
    EXPECT_EQ(positions.size(), 1u);

    clearEffects.clear();
    components->removeMonsterAll();
    EXPECT_EQ(clearEffects.size(), 1u) << "an object already going gets no second puff";
    EXPECT_EQ(bat->damageReports, 1);
}

TEST_F(BattleLifecycleTest, AnEntityWithoutAnObjectIsLoggedOnceAndSkipped)
{
    startBattle();
    FakeFieldObject* slime = battle->place(1000);
    // Created and filed without an owner, so the stepping and the clear both come across an entity
    // with nothing behind it.
    Entity* orphan = GameVorlakSystem::entityManager->createEntity();
    GameVorlakSystem::entityManager->addComponent(FAMILY_MONSTER_GROUND, orphan);
    testing::internal::CaptureStderr();
    stepFrames(3);
    components->removeMonsterAll();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(slime->steps, 3) << "the objects around it are stepped";
    EXPECT_TRUE(slime->getWaitDelete());
    size_t lines = 0;
    // Each search starts one past the last hit, so every occurrence is counted. Three frames and
    // one clear must share a single line.
    for (size_t at = log.find("has no field object"); at != std::string::npos; at = log.find("has no field object", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    // No object owns this entity, so endBattle would not take it away.
    GameVorlakSystem::entityManager->deleteEntity(orphan);
}

TEST_F(BattleLifecycleTest, TwoBattlesInARowLeaveNoEntitiesAndNoLiveObjects)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // 3600 frames with a beat every 45 allow at most 80 kills. The seed differs per round, so
        // the two battles need not run alike.
        playScripted(7 + round, 60 * 60, 45);
        EXPECT_EQ(entitiesAfterExit, 0) << "the battle's end takes every object but the hero off the field";
        EXPECT_EQ(fieldEntityCount(), 0);
        EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_PLAYER), 0);
        EXPECT_TRUE(battle->spawned.empty());
        EXPECT_EQ(FakeFieldObject::live, 0);
        EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
    }
}

TEST_F(BattleLifecycleTest, TheSameSeedGivesTheSameBattle)
{
    const Trace first = playScripted(424242, 60 * 90, 40);
    // Played on the same services as the first run. startBattle puts the stage back to 0 and the
    // seed is set again, so state left over from the first battle could show up as a difference.
    const Trace second = playScripted(424242, 60 * 90, 40);
    ASSERT_GT(first.size(), 30u) << "the battle spawned and killed";
    EXPECT_EQ(first, second);
    EXPECT_NE(std::count(first.begin(), first.end(), "special 7000"), 0) << "it got past a phase";
    const Trace other = playScripted(99, 60 * 90, 40);
    EXPECT_NE(first, other) << "the trace depends on the draw";
}

TEST_F(BattleLifecycleTest, InitRunsOnceAndASecondCallKeepsTheServices)
{
    ComponentSystem* before = GameVorlakSystem::componentSystem;
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    // Any non-null value will do to show that Init clears the slot. The node is a plain scene, so
    // nothing may use it as a field.
    GameVorlakSystem::vorlakField = reinterpret_cast<LayerGameVorlakField*>(field);
    GameVorlakSystem::Init();
    EXPECT_EQ(GameVorlakSystem::componentSystem, before);
    EXPECT_EQ(GameVorlakSystem::entityManager, manager);
    EXPECT_EQ(GameVorlakSystem::director, director);
    EXPECT_EQ(GameVorlakSystem::vorlakField, nullptr) << "registrations start empty";
}

TEST_F(BattleLifecycleTest, TheFieldNodeIsMadeOnceAndComesBackEmptyAndDetached)
{
    engine::LayerColor* node = GameVorlakSystem::getFieldNode();
    ASSERT_NE(node, nullptr);
    field->addChild(node);
    node->addChild(engine::Node::create());
    // Asking again empties and detaches the node, so a caller must not fetch it just to look at it
    // while it is in use.
    EXPECT_EQ(GameVorlakSystem::getFieldNode(), node);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getParent(), nullptr);
}

} // namespace
} // namespace battlecore
