#include "StandInFieldObject.h"

#include "EngineFixture.h"

#include "core/ComponentSystem.h"
#include "core/PauseEnemyFlag.h"
#include "core/VorlakObjectManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace {

using Log = StandInFieldObject::Log;

// Holds the pause flag in a plain public field, so a test can set it directly or see what the
// system wrote through the interface.
class FakeDirector : public PauseEnemyFlag {
public:
    bool getPauseEnemy() override { return paused; }
    void setPauseEnemy(bool p) override { paused = p; }
    bool paused = false;
};

class ComponentSystemTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The manager comes first because the system is built on it. The flag and the log are
        // fixture members, so they outlive both.
        manager = new VorlakObjectManager();
        system = new ComponentSystem(manager);
        system->setPauseEnemyFlag(&director);
    }
    void TearDown() override
    {
        // Whatever is still on the field dies with the test.
        for (int f = 0; f < FAMILY_MAX; ++f) {
            // The entities are copied into a local vector before removal, so taking one off the
            // field cannot disturb the walk.
            std::vector<Entity*> left;
            manager->getEntities(static_cast<FAMILY_ID>(f), left);
            for (Entity* e : left)
                e->owner->removeEntity();
        }
        // The system is let go before the manager it was given, and both before the engine shuts
        // down.
        system->release();
        delete manager;
        EngineFixture::TearDown();
    }
    // Files an object under the family and hooks it to the fixture's log. The type matters where
    // the system treats members of one family differently, as with 7000 to 7002 among the
    // specials.
    StandInFieldObject* spawn(FAMILY_ID family, const std::string& name, unsigned type = 1000)
    {
        return StandInFieldObject::spawn(*manager, family, type, name, &log);
    }

    VorlakObjectManager* manager = nullptr;
    ComponentSystem* system = nullptr;
    FakeDirector director;
    Log log;
};

// Objects are spawned out of family order on purpose, so the expected log can only come from
// sorting by family. Within a family filing order counts: slime was filed before boss and is
// stepped before it.
TEST_F(ComponentSystemTest, StepsFamiliesInAscendingOrderAndEachFamilyInFilingOrder)
{
    spawn(FAMILY_ITEM, "coin");
    spawn(FAMILY_MONSTER_GROUND, "slime");
    spawn(FAMILY_PLAYER, "hero");
    spawn(FAMILY_MONSTER_FLY, "bat");
    spawn(FAMILY_SPECIALMON, "merchant", 7002);
    spawn(FAMILY_MONSTER_GROUND, "boss");
    spawn(FAMILY_PLAYER_PROJECTILE, "blade");
    spawn(FAMILY_ENEMY_PROJECTILE, "seed");
    spawn(FAMILY_OBSTACLE, "spike");
    system->update(1.0f / 60);
    EXPECT_EQ(log, (Log {"hero", "blade", "bat", "slime", "boss", "seed", "spike", "merchant", "coin"}));
}

TEST_F(ComponentSystemTest, ObjectMarkedDuringItsOwnStepIsDestroyedAtTheNextCollisionPass)
{
    StandInFieldObject* hero = spawn(FAMILY_PLAYER, "hero");
    // The hero runs the deletion pass in its own turn, and its family is stepped before the
    // monsters. The pass of a frame therefore comes before the slime's turn in that frame.
    hero->onUpdate = [this](StandInFieldObject&) { system->deleteFieldObjectsWaiting(); };
    StandInFieldObject* slime = spawn(FAMILY_MONSTER_GROUND, "slime");
    slime->onUpdate = [](StandInFieldObject& self) { self.SetWaitDelete(); };
    // The id is copied now, because the slime object no longer exists after the second update.
    const unsigned slimeId = slime->getEntity()->id;

    system->update(1.0f / 60);
    // In the first frame the pass runs before the slime marks itself, so it finds nothing to
    // delete and the slime is still stepped.
    EXPECT_EQ(log, (Log {"hero", "slime"}));
    EXPECT_NE(manager->getEntity(slimeId), nullptr) << "still on the field after marking itself";

    log.clear();
    system->update(1.0f / 60);
    // The second pass finds the mark and destroys the slime before its turn, so the log shows its
    // end but no further step.
    EXPECT_EQ(log, (Log {"hero", "~slime"}));
    EXPECT_EQ(manager->getEntity(slimeId), nullptr);
    EXPECT_EQ(manager->getEntitiesCnt(FAMILY_MONSTER_GROUND), 0);
}

TEST_F(ComponentSystemTest, DeletionDuringAFamilysTurnSkipsTheDestroyedObjects)
{
    StandInFieldObject* hero = spawn(FAMILY_PLAYER, "hero");
    StandInFieldObject* clone = spawn(FAMILY_PLAYER, "clone");
    // The clone is filed after the hero in the same family and marked beforehand. The hero's step
    // destroys it while that family is still being walked, and the walk must not step the dead
    // object.
    clone->SetWaitDelete();
    hero->onUpdate = [this](StandInFieldObject&) { system->deleteFieldObjectsWaiting(); };
    system->update(1.0f / 60);
    EXPECT_EQ(log, (Log {"hero", "~clone"}));
}

TEST_F(ComponentSystemTest, ObjectsCreatedDuringAStepWaitUnlessTheirFamilyComesLater)
{
    // Each spawner creates one object the first time it is stepped.
    struct Case {
        FAMILY_ID spawnerFamily;
        FAMILY_ID childFamily;
        // True when the child's family comes after the spawner's. A child in an earlier family, or
        // in the spawner's own, gets its first step in the next frame.
        bool steppedSameFrame;
    } cases[] = {
        {FAMILY_PLAYER, FAMILY_PLAYER_PROJECTILE, true},
        {FAMILY_MONSTER_GROUND, FAMILY_ITEM, true},
        {FAMILY_ITEM, FAMILY_MONSTER_FLY, false},
        {FAMILY_MONSTER_GROUND, FAMILY_MONSTER_GROUND, false},
    };
    for (const Case& c : cases) {
        log.clear();
        StandInFieldObject* spawner = spawn(c.spawnerFamily, "spawner");
        StandInFieldObject* child = nullptr;
        spawner->onUpdate = [&](StandInFieldObject&) {
            // The spawner is stepped in both updates below; this check keeps it from creating a
            // second child.
            if (!child)
                child = spawn(c.childFamily, "child");
        };
        system->update(1.0f / 60);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->steps, c.steppedSameFrame ? 1 : 0) << c.spawnerFamily << " -> " << c.childFamily;
        system->update(1.0f / 60);
        // From the second frame on each child is stepped once per frame, so the two kinds stay
        // exactly one step apart.
        EXPECT_EQ(child->steps, c.steppedSameFrame ? 2 : 1) << c.spawnerFamily << " -> " << c.childFamily;
        // Clears the field for the next case, whose log and step counts must not be mixed with
        // these objects.
        spawner->removeEntity();
        child->removeEntity();
    }
}

TEST_F(ComponentSystemTest, PausedEnemiesAreSkippedButHeroItemsAndMerchantMove)
{
    spawn(FAMILY_PLAYER, "hero", 0);
    spawn(FAMILY_PLAYER_GUARD, "guard", 3011);
    spawn(FAMILY_MONSTER_FLY, "bat", 1040);
    spawn(FAMILY_MONSTER_GROUND, "slime", 1000);
    spawn(FAMILY_ENEMY_PROJECTILE, "seed", 3000);
    spawn(FAMILY_OBSTACLE, "spike", 5010);
    spawn(FAMILY_SPECIALMON, "special", 7000);
    spawn(FAMILY_SPECIALMON, "fevermon", 7001);
    spawn(FAMILY_SPECIALMON, "merchant", 7002);
    spawn(FAMILY_ITEM, "coin", 10000);

    director.paused = true;
    system->update(1.0f / 60);
    // The specials are told apart by type: 7000 stands still like the other enemies, while 7001
    // and 7002 go on moving. Enemy projectiles and obstacles stop as well.
    EXPECT_EQ(log, (Log {"hero", "guard", "fevermon", "merchant", "coin"}));

    log.clear();
    director.paused = false;
    system->update(1.0f / 60);
    // With the flag cleared all ten objects are stepped again, so the pause left nothing behind.
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(ComponentSystemTest, PauseEntityActionLeavesTheHeroAndItsProjectilesAlone)
{
    StandInFieldObject* hero = spawn(FAMILY_PLAYER, "hero", 0);
    StandInFieldObject* ball = spawn(FAMILY_PLAYER_CHARGING_BALL, "ball", 3012);
    StandInFieldObject* slime = spawn(FAMILY_MONSTER_GROUND, "slime");
    StandInFieldObject* coin = spawn(FAMILY_ITEM, "coin", 10000);
    system->pauseEntityAction(true);
    EXPECT_FALSE(hero->getRecordingBody()->paused);
    EXPECT_FALSE(ball->getRecordingBody()->paused);
    EXPECT_TRUE(slime->getRecordingBody()->paused);
    // Items are paused here, although the enemy pause flag lets them move on. This call acts on
    // the bodies of the objects, not on the flag that update reads.
    EXPECT_TRUE(coin->getRecordingBody()->paused);
    system->pauseEntityAction(false);
    EXPECT_FALSE(slime->getRecordingBody()->paused);
    EXPECT_FALSE(coin->getRecordingBody()->paused);
}

TEST_F(ComponentSystemTest, FeverHidesFreezesAndProtectsEnemiesUntilItEnds)
{
    StandInFieldObject* bat = spawn(FAMILY_MONSTER_FLY, "bat", 1040);
    StandInFieldObject* slime = spawn(FAMILY_MONSTER_GROUND, "slime", 1000);
    StandInFieldObject* seed = spawn(FAMILY_ENEMY_PROJECTILE, "seed", 3000);
    StandInFieldObject* weight = spawn(FAMILY_OBSTACLE, "weight", 5000);
    StandInFieldObject* fevermon = spawn(FAMILY_SPECIALMON, "fevermon", 7001);
    StandInFieldObject* coin = spawn(FAMILY_ITEM, "coin", 10020);

    system->startFeverMode(true);
    // Fever mode also raises the shared pause flag, and that is what stops update from stepping
    // the enemies.
    EXPECT_TRUE(director.paused);
    for (StandInFieldObject* o : {bat, slime, seed, weight}) {
        EXPECT_FALSE(o->getBodyNode()->isVisible());
        EXPECT_TRUE(o->getRecordingBody()->paused);
    }
    // Only the monsters turn untouchable; the projectile and the obstacle are hidden and paused
    // without it.
    EXPECT_TRUE(bat->untouchable);
    EXPECT_TRUE(slime->untouchable);
    EXPECT_FALSE(seed->untouchable);
    EXPECT_FALSE(weight->untouchable);
    for (StandInFieldObject* o : {fevermon, coin}) {
        EXPECT_TRUE(o->getBodyNode()->isVisible());
        EXPECT_FALSE(o->getRecordingBody()->paused);
    }
    system->update(1.0f / 60);
    // The four hidden objects are missing from the log, so they are not only invisible but also
    // not stepped.
    EXPECT_EQ(log, (Log {"fevermon", "coin"}));

    system->startFeverMode(false);
    EXPECT_FALSE(director.paused);
    for (StandInFieldObject* o : {bat, slime, seed, weight}) {
        EXPECT_TRUE(o->getBodyNode()->isVisible());
        EXPECT_FALSE(o->getRecordingBody()->paused);
        // Ending fever has to undo all three changes: visibility, body pause and protection.
        EXPECT_FALSE(o->untouchable);
    }
}

TEST_F(ComponentSystemTest, EnemyQueriesAppendOrReplaceAsTheirCallersExpect)
{
    spawn(FAMILY_PLAYER, "hero", 0);
    spawn(FAMILY_MONSTER_FLY, "bat");
    spawn(FAMILY_MONSTER_GROUND, "slime");
    spawn(FAMILY_OBSTACLE, "spike", 5010);
    spawn(FAMILY_SPECIALMON, "merchant", 7002);
    spawn(FAMILY_ITEM, "coin", 10000);

    std::vector<engine::Point> positions;
    system->getEnemyPos(positions);
    system->getEnemyPos(positions);
    // getEnemyPos adds to what the vector already holds, so a caller that reuses one has to clear
    // it first.
    EXPECT_EQ(positions.size(), 4u) << "two enemies, appended twice";

    std::list<Entity*> enemies;
    system->getEnemyEntity(enemies);
    system->getEnemyEntity(enemies);
    // getEnemyEntity starts afresh: two calls still leave two entries, not four.
    EXPECT_EQ(enemies.size(), 2u);

    std::list<Entity*> all;
    system->getMonsterAll(all);
    // Six objects are on the field; four is what remains without the hero and the coin, so this
    // query also takes in obstacles and specials.
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(ComponentSystemTest, BossClearingMarksEveryEnemyAndSpecialButNotTheHeroOrItems)
{
    StandInFieldObject* hero = spawn(FAMILY_PLAYER, "hero", 0);
    StandInFieldObject* slime = spawn(FAMILY_MONSTER_GROUND, "slime");
    StandInFieldObject* bat = spawn(FAMILY_MONSTER_FLY, "bat");
    StandInFieldObject* seed = spawn(FAMILY_ENEMY_PROJECTILE, "seed", 3000);
    StandInFieldObject* spike = spawn(FAMILY_OBSTACLE, "spike", 5010);
    StandInFieldObject* special = spawn(FAMILY_SPECIALMON, "special", 7000);
    StandInFieldObject* coin = spawn(FAMILY_ITEM, "coin", 10000);
    int effects = 0;
    // The callback stands in for the visual effect and counts its calls, one for each object taken
    // away.
    system->setClearEffect([&effects](int effect, const engine::Point&) {
        EXPECT_EQ(effect, 29);
        ++effects;
    });
    // The recording backend has to be in place before the clearing starts, or its sounds would not
    // be recorded.
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->useRecordingBackend();

    system->removeMonsterAll();
    EXPECT_EQ(effects, 5);
    // rfind with position 0 tests for a prefix, so whatever follows the file name in a recorded
    // call does not matter.
    EXPECT_EQ(std::count_if(audio->calls().begin(), audio->calls().end(),
                            [](const std::string& c) { return c.rfind("playEffect s_58.mp3", 0) == 0; }),
              5)
        << "one clearing sound per object taken away";
    // Clearing only marks the objects. They are still alive here, which is why their pointers may
    // be read; after the deletion pass below only the manager's counts are asked.
    for (StandInFieldObject* o : {slime, bat, seed, spike, special})
        EXPECT_TRUE(o->getWaitDelete());
    EXPECT_FALSE(hero->getWaitDelete());
    EXPECT_FALSE(coin->getWaitDelete());

    system->deleteFieldObjectsWaiting();
    for (FAMILY_ID f : {FAMILY_MONSTER_FLY, FAMILY_MONSTER_GROUND, FAMILY_ENEMY_PROJECTILE, FAMILY_OBSTACLE, FAMILY_SPECIALMON})
        EXPECT_EQ(manager->getEntitiesCnt(f), 0) << f;
    EXPECT_EQ(manager->getEntitiesCnt(FAMILY_PLAYER), 1);
    EXPECT_EQ(manager->getEntitiesCnt(FAMILY_ITEM), 1);
}

TEST_F(ComponentSystemTest, ConstructionPreloadsTheCoinSound)
{
    // The sound is preloaded by the constructor, and the fixture's own system was built before
    // this backend was in place. A second system is therefore created for the backend to record.
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->useRecordingBackend();
    ComponentSystem* another = new ComponentSystem(manager);
    EXPECT_NE(std::find(audio->calls().begin(), audio->calls().end(), "preloadEffect coin.mp3"), audio->calls().end());
    // The system is given back with release, not delete, as in TearDown.
    another->release();
}

TEST(VorlakObjectManager, GivesIdsFromOneAndFindsEntitiesByFamilyAndId)
{
    VorlakObjectManager manager;
    // Constructing a manager also registers it in the static pointer that entities share.
    EXPECT_EQ(Entity::objectManager, &manager);
    Entity* a = manager.createEntity();
    Entity* b = manager.createEntity();
    Entity* c = manager.createEntity();
    EXPECT_EQ(a->id, 1u);
    EXPECT_EQ(c->id, 3u);
    // b is filed before a although its id is higher, so the expected order shows filing order and
    // not id order. c is never filed under a family.
    manager.addComponent(FAMILY_ITEM, b);
    manager.addComponent(FAMILY_ITEM, a);
    // The vector starts with c in it to show that getEntities appends and does not clear.
    std::vector<Entity*> items {c};
    manager.getEntities(FAMILY_ITEM, items);
    EXPECT_EQ(items, (std::vector<Entity*> {c, b, a})) << "appended, in filing order";
    EXPECT_EQ(manager.getEntitiesCnt(FAMILY_ITEM), 2);
    EXPECT_EQ(manager.getEntity(2), b);
    EXPECT_EQ(manager.getEntity(99), nullptr);

    // An id that does not exist is ignored and changes no count.
    manager.removeEntity(99);
    EXPECT_EQ(manager.getEntitiesCnt(FAMILY_ITEM), 2);
    // Removal takes the entity out of the id lookup and its family but does not free it, so b may
    // still be handed to deleteEntity.
    manager.removeEntity(b->id);
    EXPECT_EQ(manager.getEntity(2), nullptr);
    EXPECT_EQ(manager.getEntitiesCnt(FAMILY_ITEM), 1);
    manager.deleteEntity(b);  // removed, still owned: freed here
    manager.deleteEntity(b);  // a second delete is refused, not a double free
    // a was never removed first, so deleteEntity must also take it out of its family, as the count
    // of 0 shows.
    manager.deleteEntity(a);
    EXPECT_EQ(manager.getEntitiesCnt(FAMILY_ITEM), 0);
    // c is freed by the manager's destructor.
}

} // namespace
