/*
 * Checks what the skeleton and sprite bases give their objects: boxes, ground and sky lines,
 * movement, stats, and removal from the field and the entity registry. Two minimal subclasses fill
 * in the required overrides, so what is measured comes from the bases. Objects are made with one
 * reference owned by the test, which ends with release unless removeEntity has already dropped it.
 * Expected positions go through DeviceConfig, so they hold at any device scale.
 */
#include "BattleCoreFixture.h"

#include "objects/VorlakSkeletonObject.h"
#include "objects/VorlakSpriteObject.h"

#include "Framework/DeviceConfig.h"

#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

namespace battlecore {
namespace {

/// A skeleton-bodied object with nothing of its own.
class BareSkeletonObject : public VorlakSkeletonObject {
public:
    static BareSkeletonObject* make() { return new BareSkeletonObject(); }
    void update(float) override {}
    void setEntity(Entity* e) override { fileEntity(e, FAMILY_MONSTER_GROUND); }
    // Counting the calls lets the removal test show that cleanup runs exactly once.
    void removeEntityCustom() override { ++cleanups; }
    void setSpawnPositionY() override {}
    int cleanups = 0;
};

/// A sprite-bodied object with nothing of its own.
class BareSpriteObject : public VorlakSpriteObject {
public:
    static BareSpriteObject* make() { return new BareSpriteObject(); }
    void update(float) override {}
    void setEntity(Entity* e) override { fileEntity(e, FAMILY_ITEM); }
    void removeEntityCustom() override {}
    void setSpawnPositionY() override {}
};

using FieldObjectBaseTest = BattleCoreFixture;

TEST_F(FieldObjectBaseTest, ASkeletonBodyGivesItsBoxesLinesAndEdges)
{
    BareSkeletonObject* slime = BareSkeletonObject::make();
    ASSERT_TRUE(slime->loadSkeleton("skel/slime_01.json", "skel/slime_01.atlas"));
    slime->setParent(field, 3);
    slime->setPosition(engine::Point(400, 160));
    const engine::Rect box = slime->getBoundingBox();
    ASSERT_GT(box.size.height, 0);
    // A skeleton's position is at its feet, so the ground line needs no height correction. The sky
    // line takes off the full box height to keep the top below the limit, and the centre lies half
    // a height up: a box 40 high at y 160 has its centre at 180.
    EXPECT_FLOAT_EQ(slime->getBaseY(), DeviceConfig::relativePixel(160));
    EXPECT_FLOAT_EQ(slime->getSkyY(), DeviceConfig::relativePixel(500) - box.size.height);
    EXPECT_FLOAT_EQ(slime->getCenterPosition().y, 160 + box.size.height / 2);
    // The edges are limits for the object's position, each moved inward by half the width so that
    // the whole body stays inside.
    EXPECT_FLOAT_EQ(slime->getLeftEdge(), box.size.width / 2);
    EXPECT_FLOAT_EQ(slime->getRightEdge(), DeviceConfig::rightEdge - box.size.width / 2);
    EXPECT_GT(slime->getBoundingBox("body").size.width, 0);
    // An unknown slot name gives an empty rectangle at x 0 instead of failing, so callers can test
    // the width.
    const engine::Rect none = slime->getBoundingBox("no_such_slot");
    EXPECT_EQ(none.size.width, 0);
    EXPECT_EQ(none.origin.x, 0);
    slime->flipX(true);
    EXPECT_TRUE(slime->isNodeFlipX());
    EXPECT_TRUE(slime->isFlipX());

    // A reload takes the old body off the field; the new one waits for its caller.
    engine::Node* old = slime->getBodyNode();
    // Holding the old body keeps it readable after the reload, and keeps its address from being
    // reused, which the comparison with the new body relies on.
    old->retain();
    // The call returns false here although a new body is in place afterwards, so a false result
    // does not mean the object has no body.
    EXPECT_FALSE(slime->loadSkeleton("skel/bat_01.json", "skel/bat_01.atlas"));
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_NE(slime->getBodyNode(), old);
    EXPECT_EQ(slime->getBodyNode()->getParent(), nullptr);
    old->release();
    slime->release();
}

TEST_F(FieldObjectBaseTest, RemovingAnObjectDetachesItCleansUpAndDeletesItsEntityOnce)
{
    BareSkeletonObject* slime = BareSkeletonObject::make();
    ASSERT_TRUE(slime->loadSkeleton("skel/slime_01.json", "skel/slime_01.atlas"));
    slime->setParent(field, 3);
    slime->setEntity(GameVorlakSystem::entityManager->createEntity());
    // The id is saved now because the registry is searched with it after the entity is gone.
    const unsigned id = slime->getEntityID();
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntity(id)->owner, slime);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_GROUND), 1);
    engine::Node* body = slime->getBodyNode();
    body->retain();
    // Removal drops the creation reference. With this extra one the count goes from 2 to 1 and the
    // object can still be inspected; the release at the end frees it.
    slime->retain();  // to look at it afterwards

    slime->removeEntity();
    EXPECT_EQ(body->getParent(), nullptr);
    EXPECT_EQ(slime->cleanups, 1);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntity(id), nullptr);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_GROUND), 0);
    EXPECT_EQ(slime->getReferenceCount(), 1u) << "the allocating code's reference is gone";
    body->release();
    slime->release();
}

TEST_F(FieldObjectBaseTest, ASpriteBodyKeepsTheGroundLineItFirstComputed)
{
    BareSpriteObject* coin = BareSpriteObject::make();
    coin->setSprite(engine::Sprite::create("ui/badge.png"));
    ASSERT_NE(coin->getSprite(), nullptr);
    coin->setPosition(engine::Point(100, 200));
    // This is a copy, so the expected values below still use the original size after the texture
    // rectangle grows.
    const engine::Size size = coin->getSprite()->getTextureRect().size;
    const engine::Rect box = coin->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100 - size.width / 2);
    EXPECT_FLOAT_EQ(box.origin.y, 200 - size.height / 2);
    const float base = coin->getBaseY();
    // A sprite is placed by its centre, so its ground line is raised by half its height, unlike a
    // skeleton's.
    EXPECT_FLOAT_EQ(base, DeviceConfig::relativePixel(160) + size.height / 2);
    // Tripling the height separates the cached value from the live one. For a sprite 20 high, the
    // ground line keeps its offset of 10, while the sky line now subtracts 30.
    coin->getSprite()->setTextureRect(engine::Rect(0, 0, size.width, size.height * 3));
    EXPECT_FLOAT_EQ(coin->getBaseY(), base);
    EXPECT_FLOAT_EQ(coin->getSkyY(), DeviceConfig::relativePixel(500) - size.height * 3 / 2);
    EXPECT_FLOAT_EQ(coin->getCenterPosition().x, 100);
    coin->release();
}

TEST_F(FieldObjectBaseTest, MovingTowardATargetLandsOnItExactly)
{
    BareSpriteObject* o = BareSpriteObject::make();
    // Movement works on the move target alone, so no sprite is needed here.
    o->setMoveTarget(engine::Point(10, 50));
    const float step = 1000;  // larger than any distance below, whatever the device scale
    // The step of 1000 far exceeds the 3.5 left to go, so the result must be clamped to the target
    // rather than overshoot it.
    EXPECT_TRUE(o->moveToX(13.5f, step));
    EXPECT_FLOAT_EQ(o->getMoveTarget().x, 13.5f);
    EXPECT_TRUE(o->moveToX(13.5f, 1)) << "already there";
    EXPECT_FLOAT_EQ(o->getMoveTarget().x, 13.5f);
    // The step is scaled by the device, and its direction comes from the target: a step of 1
    // toward a line three units below moves down one unit and reports that it has not arrived.
    EXPECT_FALSE(o->moveToGroundLine(50 - 3 * DeviceConfig::relativePixel(1), 1));
    EXPECT_FLOAT_EQ(o->getMoveTarget().y, 50 - DeviceConfig::relativePixel(1));
    EXPECT_TRUE(o->moveToGroundLine(0, step));
    EXPECT_FLOAT_EQ(o->getMoveTarget().y, 0);
    // This shift is not scaled: 13.5 plus 5 gives 18.5.
    o->placeBy(5);
    EXPECT_FLOAT_EQ(o->getMoveTarget().x, 18.5f);
    o->release();
}

TEST_F(FieldObjectBaseTest, StatsComeFromTheTablesByTypeAndRejectASlotPastTheEnd)
{
    BareSkeletonObject* slime = BareSkeletonObject::make();
    // The type selects the table row, so it must be set before the stats are loaded.
    slime->setType(1000);
    slime->setCharacterStats();
    EXPECT_GT(slime->getStat(3), 0) << "maximum HP from the monster table";
    EXPECT_EQ(slime->getStat(1), slime->getStat(3));
    BareSkeletonObject* special = BareSkeletonObject::make();
    special->setType(7002);
    // Set before the load, so a load that overwrote this type's stats would show up as a changed
    // value.
    special->setStat(9, 42);
    special->setCharacterStats();
    EXPECT_EQ(special->getStat(9), 42) << "special monsters keep their own stats";
    // The death check runs in a child process, so the slime here stays valid and is still released
    // below. The highest index accepted is CHARACTER_STATS_MAX minus 1.
    EXPECT_DEATH(slime->getStat(CHARACTER_STATS_MAX), "CHARACTER_STATS_MAX > type");
    slime->release();
    special->release();
}

} // namespace
} // namespace battlecore
