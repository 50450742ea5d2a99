// The object factory finishes each kind of field object, and refuses one without a body.
#include "SpawnFixture.h"

#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakObjectFactory.h"
#include "core/VorlakObjectManager.h"

#include "Framework/DeviceConfig.h"
#include "battle/FieldLayerMonster.h"
#include "objects/item/VorlakItemCoin.h"
#include "objects/item/VorlakItemPotion.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/monster/VorlakMonsterPlant.h"
#include "objects/obstacle/VorlakObstacle.h"
#include "objects/obstacle/VorlakObstacleChu.h"
#include "objects/obstacle/VorlakObstacleRip.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/projectile/VorlakProjectileBlade.h"
#include "objects/projectile/VorlakProjectileEnergyball.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/scene/Layer.h"

#include <vector>

namespace {

/// Records the edge points the factory hands to an edge-entering kind.
template <class Base>
class EdgeRecorder : public Base {
public:
    // Replaces the allocation table for recorder objects, so name and type have to be set here.
    // The object is only autoreleased: the caller owns no reference and must retain it before
    // using it like an allocated one.
    static EdgeRecorder* make(const char* name, unsigned type)
    {
        auto* o = new EdgeRecorder();
        o->autorelease();
        o->setName(name);
        o->setType(type);
        return o;
    }
    // Records the point and then passes it on, so that the object is still placed as its real
    // class would be.
    void setSpawnPositionX_forSpecial(const engine::Point& p) override
    {
        edges.push_back(p);
        Base::setSpawnPositionX_forSpecial(p);
    }
    // One entry per call, so its size also tells whether the factory called once, twice or not at
    // all.
    std::vector<engine::Point> edges;
};

class ObjectFactory : public SpawnFixture {
protected:
    VorlakObjectFactory& factory() { return *GameVorlakSystem::entityFactory; }
    engine::Node* monsterLayer() { return GameVorlakSystem::fieldMonster->getLayer(); }
};

TEST_F(ObjectFactory, MonstersOfEveryKindGetBodyEntityStatsAndPlace)
{
    // One id from each monster range and each boss, so every class of the allocation table goes
    // through the factory.
    const int kinds[] = {1000, 1012, 1021, 1033, 1040, 1052, 1061, 1071, 6000, 6010, 6020, 6030, 6040};
    for (int type : kinds) {
        SCOPED_TRACE(type);
        VorlakMonster* m = VorlakGameDataMonster::allocMonster(type);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(factory().createMonster(monsterLayer(), m, engine::Point(1, 2)));
        ASSERT_NE(m->getBodyNode(), nullptr);
        EXPECT_EQ(m->getBodyNode()->getParent(), monsterLayer());
        EXPECT_EQ(m->getBodyNode()->getZOrder(), VorlakObjectFactory::Z_MONSTER);
        ASSERT_NE(m->getEntity(), nullptr);
        EXPECT_EQ(m->getEntity()->owner, m);
        // The entity must be found by its id in the manager as well, not merely be attached to the
        // monster.
        EXPECT_EQ(GameVorlakSystem::entityManager->getEntity(m->getEntityID()), m->getEntity());
        // The family depends on the kind, so only the range is checked, both ends included.
        EXPECT_GE(m->getEntity()->family, FAMILY_MONSTER_FLY);
        EXPECT_LE(m->getEntity()->family, FAMILY_MONSTER_GROUND);
        EXPECT_GT(m->stats[3], 0) << "maximum HP from the monster table";
        // Target and position agree after creation, so the monster has no leftover distance to
        // walk.
        EXPECT_EQ(m->getMoveTarget().x, m->getPosition().x);
        EXPECT_EQ(m->getMoveTarget().y, m->getPosition().y);
        // Removes entity and body together, which the two zero counts after the loop confirm.
        m->removeEntity();
    }
    EXPECT_EQ(entitiesIn(0, 10), 0);
    EXPECT_EQ(monsterLayer()->getChildrenCount(), 0u);
}

TEST_F(ObjectFactory, ObstaclesAndSpecialMonstersAreFiled)
{
    VorlakObstacle* spike = VorlakGameDataMonster::allocObstacle(5013);
    ASSERT_TRUE(factory().createObstacle(monsterLayer(), spike, engine::Point(300, 0)));
    EXPECT_EQ(spike->getEntity()->family, FAMILY_OBSTACLE);
    // A rushing trap keeps the x it was created at.
    EXPECT_FLOAT_EQ(spike->getPosition().x, 300.0f);
    VorlakObstacle* weight = VorlakGameDataMonster::allocObstacle(5002);
    ASSERT_TRUE(factory().createObstacle(monsterLayer(), weight, engine::Point(300, 0)));
    EXPECT_EQ(weight->getEntity()->family, FAMILY_OBSTACLE);
    // 7001 and 7002 each take a global slot when allocated; the checks at the end of the test
    // expect both to be free again.
    for (int type : {7000, 7001, 7002}) {
        SCOPED_TRACE(type);
        VorlakSpecialmon* s = VorlakGameDataMonster::allocSpecialmon(type);
        ASSERT_TRUE(factory().createSpecialmon(monsterLayer(), s, engine::Point(500, 400)));
        EXPECT_EQ(s->getEntity()->family, FAMILY_SPECIALMON);
        EXPECT_EQ(s->getBodyNode()->getParent(), monsterLayer());
        s->removeEntity();
    }
    spike->removeEntity();
    weight->removeEntity();
    EXPECT_EQ(entitiesIn(0, 10), 0);
    // The slots are read a frame later, once the last references to the special monsters can have
    // been dropped.
    stepFrames(1);
    EXPECT_EQ(GameVorlakSystem::feverMon, nullptr);
    EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
}

TEST_F(ObjectFactory, EdgeEnteringKindsGetTheLeftOrTheRightEdge)
{
    const float right = DeviceConfig::relativePixel(DeviceConfig::winSize.width);
    int lefts = 0, rights = 0;
    // The side is drawn at random. Twelve rounds with two objects give 24 draws, so with fair
    // draws a run that shows one side only has a chance of about 1 in 8 million.
    for (int i = 0; i < 12; ++i) {
        auto* weight = EdgeRecorder<VorlakObstacleChu>::make("weight_01", 5000);
        // Adds the caller's reference that an allocator would have given, which the object needs
        // before removeEntity is called on it.
        weight->retain();
        ASSERT_TRUE(factory().createObstacle(monsterLayer(), weight, engine::Point(300, 0)));
        auto* plant = EdgeRecorder<VorlakMonsterPlant>::make("plant_01", 1030);
        plant->retain();
        ASSERT_TRUE(factory().createMonster(monsterLayer(), plant, engine::Point()));
        // The pointers lead into the two objects, so the edges are read before either object is
        // removed.
        for (const auto* edges : {&weight->edges, &plant->edges}) {
            ASSERT_EQ(edges->size(), 1u);
            EXPECT_EQ(edges->front().y, 0.0f);
            // The edge is x = 0 or the screen width in relative pixels. The x of 300 passed for
            // the weight must not come through.
            EXPECT_TRUE(edges->front().x == 0.0f || edges->front().x == right) << edges->front().x;
            (edges->front().x == 0.0f ? lefts : rights) += 1;
        }
        weight->removeEntity();
        plant->removeEntity();
    }
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);

    // A rushing trap and a walking monster keep their own placement.
    auto* spike = EdgeRecorder<VorlakObstacleRip>::make("spike_01", 5010);
    spike->retain();
    ASSERT_TRUE(factory().createObstacle(monsterLayer(), spike, engine::Point(300, 0)));
    // 5010 goes through the same createObstacle as 5000, so the factory tells the two kinds apart
    // and leaves this one where the caller put it.
    EXPECT_TRUE(spike->edges.empty());
    EXPECT_FLOAT_EQ(spike->getPosition().x, 300.0f);
    spike->removeEntity();
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

TEST_F(ObjectFactory, MissingSkeletonIsRefusedAndFilesNothing)
{
    allowMissingFiles();
    VorlakMonster* m = VorlakGameDataMonster::allocMonster(1000);
    // Renamed after allocation, so class and type stay valid and only the skeleton lookup fails.
    m->setName("nosuchkind_01");
    EXPECT_FALSE(factory().createMonster(monsterLayer(), m, engine::Point()));
    EXPECT_EQ(m->getEntity(), nullptr);
    EXPECT_EQ(m->getBodyNode(), nullptr);
    EXPECT_EQ(entitiesIn(0, 10), 0);
    EXPECT_EQ(monsterLayer()->getChildrenCount(), 0u);
    // A refused object still belongs to the caller. It has no entity, so it is given back with
    // release and not with removeEntity.
    m->release();

    VorlakObstacle* o = VorlakGameDataMonster::allocObstacle(5000);
    o->setName("nosuchtrap_01");
    EXPECT_FALSE(factory().createObstacle(monsterLayer(), o, engine::Point()));
    EXPECT_EQ(o->getEntity(), nullptr);
    o->release();
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

// Calls createPlayer twice on one hero. The first call places it left of the screen; the second
// finds a hero that already has a body and entity, so it may swap only the skeleton.
TEST_F(ObjectFactory, NewHeroStartsLeftOfTheScreenAndAReloadKeepsPlaceAndFacing)
{
    VorlakPlayer* hero = VorlakPlayer::createHero(2);
    ASSERT_NE(hero, nullptr);
    hero->setName("shaq_01");
    ASSERT_TRUE(factory().createPlayer(monsterLayer(), hero));
    EXPECT_FLOAT_EQ(hero->getPosition().x, DeviceConfig::relativePixel(-800));
    EXPECT_FLOAT_EQ(hero->getPosition().y, hero->getBaseY());
    EXPECT_FLOAT_EQ(hero->getMoveTarget().x, DeviceConfig::relativePixel(-800));
    EXPECT_TRUE(hero->getSceneActing());
    EXPECT_EQ(hero->getBodyNode()->getZOrder(), VorlakObjectFactory::Z_PLAYER);

    // Differs from the starting place in both coordinates and in facing, so a reload that placed
    // the hero anew would fail all three checks below.
    hero->setPosition(engine::Point(420, 170));
    hero->flipX(true);
    engine::Node* before = hero->getBodyNode();
    hero->setName("shaq_02");
    ASSERT_TRUE(factory().createPlayer(monsterLayer(), hero));
    EXPECT_NE(hero->getBodyNode(), before);
    EXPECT_FLOAT_EQ(hero->getPosition().x, 420.0f);
    EXPECT_FLOAT_EQ(hero->getPosition().y, 170.0f);
    EXPECT_TRUE(hero->isFlipX());
    EXPECT_EQ(monsterLayer()->getChildrenCount(), 1u) << "the old body left the field";
    hero->removeEntity();
}

TEST_F(ObjectFactory, ItemsByType)
{
    // Raised tells whether the item starts above the requested point, and typed whether it keeps
    // its type id; otherwise getType stays 0.
    struct Case {
        int type;
        bool raised;
        bool typed;
        int coin, hp, sp;
    };
    // Coins are raised and typed, potions are raised but report type 0, and 10030 is neither. For
    // 10000 this means a y of 300 plus 80 relative pixels, for 10030 a y of exactly 300.
    const Case cases[] = {
        {10000, true, true, 1, 0, 0},  {10003, true, true, 10, 0, 0}, {10006, true, false, 0, 3, 0},
        {10009, true, false, 0, 0, 10}, {10030, false, false, 0, 0, 0},
    };
    const engine::Point p(200, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VorlakItem* item = GameVorlakSystem::itemSpawnManager->spawnItem(c.type, p, false);
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->getPosition().x, 200.0f);
        EXPECT_FLOAT_EQ(item->getPosition().y, c.raised ? 300.0f + DeviceConfig::relativePixel(80) : 300.0f);
        // The target is raised for all five items. A raised item is therefore already there, while
        // 10030 starts 80 relative pixels below its target.
        EXPECT_FLOAT_EQ(item->getMoveTarget().y, 300.0f + DeviceConfig::relativePixel(80));
        EXPECT_EQ(item->getType(), c.typed ? static_cast<unsigned>(c.type) : 0u);
        EXPECT_EQ(item->getItemData().coin, c.coin);
        EXPECT_EQ(item->getItemData().hp, c.hp);
        EXPECT_EQ(item->getItemData().sp, c.sp);
        ASSERT_NE(item->getEntity(), nullptr);
        EXPECT_EQ(item->getEntity()->family, FAMILY_ITEM);
        EXPECT_EQ(item->getBodyNode()->getZOrder(), VorlakObjectFactory::Z_ITEM);
        EXPECT_EQ(item->getBodyNode()->getParent(), GameVorlakSystem::itemSpawnManager->getBatchNode());
    }
    // None of the items is removed in the loop, so all five must still be registered.
    EXPECT_EQ(GameVorlakSystem::itemSpawnManager->getObjects().size(), std::size(cases));

    // Calls the factory directly with a valid object and an id that is no item. The coin is
    // autoreleased, so the refusal needs no release here.
    auto* stray = new VorlakItemCoin();
    stray->autorelease();
    EXPECT_FALSE(factory().createItem(GameVorlakSystem::itemSpawnManager->getBatchNode(), stray, 10004, p));
    EXPECT_EQ(stray->getEntity(), nullptr);
    EXPECT_EQ(stray->getBodyNode(), nullptr);
}

TEST_F(ObjectFactory, ProjectileSpeedAndPowerByKind)
{
    auto* blade = VorlakProjectileBlade::create();
    ASSERT_TRUE(factory().createProjectile(3010, monsterLayer(), blade, engine::Point(10, 20), engine::Point(90, 20),
                                           300, 40));
    // The blade ignores the 300 and 40 passed in and gets its own values, 80 and 15. The energy
    // ball below keeps the passed numbers.
    EXPECT_EQ(blade->stats[0], 80);
    EXPECT_FLOAT_EQ(blade->getAttackPower(), 15.0f);
    EXPECT_EQ(blade->getType(), 3010u);
    EXPECT_FLOAT_EQ(blade->getDestinationFinal().x, 90.0f);

    auto* ball = VorlakProjectileEnergyball::create();
    // The ball gets its sprite before it goes to the factory, which refuses an object without a
    // body.
    ball->loadSprite(32);
    ASSERT_TRUE(factory().createProjectile(3003, monsterLayer(), ball, engine::Point(10, 20), engine::Point(90, 20),
                                           300, 40));
    EXPECT_EQ(ball->stats[0], 300);
    EXPECT_FLOAT_EQ(ball->getAttackPower(), 40.0f);
    EXPECT_EQ(ball->getEntity()->family, FAMILY_ENEMY_PROJECTILE);
    // Both projectiles came from create without a reference of the caller's, so each gets one
    // before it is removed.
    blade->retain();
    ball->retain();
    blade->removeEntity();
    ball->removeEntity();
    EXPECT_EQ(entitiesIn(0, 10), 0);
}

} // namespace
