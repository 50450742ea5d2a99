/*
 * Spawns monsters in a simulated field, steps them frame by frame and checks the path of their
 * move target, or the shots they hand to the field. Set-up swaps the shared AI table for three
 * small rows, so a monster that loads one by name behaves predictably. The tests then wait with a
 * fixed number of frames or with a condition, and compare what they read with distances and times
 * worked out by hand. Positions are mostly read from the move target, so a test that places a
 * monster sets its position first and then copies it to the target.
 */
#include "MonsterFixture.h"

#include "core/MonsterAiDataManager.h"
#include "core/VorlakGameDataMonster.h"
#include "objects/monster/VorlakMonsterBat.h"
#include "objects/monster/VorlakMonsterBird.h"
#include "objects/monster/VorlakMonsterDown.h"
#include "objects/monster/VorlakMonsterEgg.h"
#include "objects/monster/VorlakMonsterGhost.h"
#include "objects/monster/VorlakMonsterPlant.h"
#include "objects/monster/VorlakMonsterPosion.h"
#include "objects/monster/VorlakMonsterSlime.h"

#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Minimum and maximum loop times are equal in each row, which leaves no spread in how long an
// action lasts. The bad row has a speed of 30, so a monster that walked on an unknown action would
// visibly leave its place.
const char* const TEST_AI = R"(<ai>
  <row><name>test_dive</name><probability>100</probability><action>7</action><maxLoopTime>0.1</maxLoopTime><minLoopTime>0.1</minLoopTime><speed>0</speed></row>
  <row><name>test_bad</name><probability>100</probability><action>42</action><maxLoopTime>0.5</maxLoopTime><minLoopTime>0.5</minLoopTime><speed>30</speed></row>
  <row><name>test_drop</name><probability>100</probability><action>9</action><maxLoopTime>0.1</maxLoopTime><minLoopTime>0.1</minLoopTime><speed>0</speed></row>
</ai>)";

class MonsterMotionTest : public MonsterFixture {
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        // Any table already loaded is dropped first, so that only the three test rows can be found
        // by name.
        MonsterAiDataManager::destroyData();
        ASSERT_TRUE(MonsterAiDataManager::loadBuffer(TEST_AI, std::strlen(TEST_AI)));
    }
    void TearDown() override
    {
        // The table is reached through static calls and would outlive the test, so it is destroyed
        // here, before the fixture goes down.
        MonsterAiDataManager::destroyData();
        MonsterFixture::TearDown();
    }
    /// Frames until pred holds, at most limit; -1 when it never does.
    template <class Pred>
    int framesUntil(Pred pred, int limit = 2000)
    {
        // The condition is tested before each frame, so 0 means it held already. It runs exactly
        // once per frame, which lets a caller's lambda also record values. The state after the
        // last frame is not tested.
        for (int i = 0; i < limit; ++i) {
            if (pred())
                return i;
            frame();
        }
        return -1;
    }
};

TEST_F(MonsterMotionTest, BirdRisesWaitsAndDashesWithGrowingSteps)
{
    VorlakMonsterBird* bird = spawn(VorlakMonsterBird::create(), 1060, "dash_01", 80);
    bird->setSpawnPositionX_forSpecial(engine::Point());
    // The special spawn changes the position, so the target is copied after it; the dash is
    // measured on the target.
    bird->setMoveTarget(bird->getPosition());
    // The hero is left of the half-screen line: the bird enters at the right edge.
    EXPECT_FLOAT_EQ(WIDTH - 16, bird->getPosition().x);

    // The rise must take exactly 20 frames, with the bird at its base height when the wait begins.
    ASSERT_EQ(20, framesUntil([&] { return bird->isStatus(MONSTER_STATUS::MONSTER_WAIT); }));
    EXPECT_FLOAT_EQ(bird->getBaseY(), bird->getMoveTarget().y);
    // At 60 frames a second, 239 frames are just under 4 s of waiting. A dash that never starts
    // gives -1 and fails here as well.
    ASSERT_GE(framesUntil([&] { return bird->isStatus(MONSTER_STATUS::MONSTER_ACTION); }), 239);

    // v = 8 per frame: v / 8, growing by v / 100 a frame, up to v. The dash's first step was taken
    // in the frame it started.
    std::vector<float> steps;
    float x = bird->getMoveTarget().x;
    // The cap of 400 ends the loop if the bird never leaves the dash.
    while (bird->isStatus(MONSTER_STATUS::MONSTER_ACTION) && steps.size() < 400) {
        frame();
        // Old minus new makes a step to the left positive, so a dash in the wrong direction would
        // give negative steps.
        steps.push_back(x - bird->getMoveTarget().x);
        x = bird->getMoveTarget().x;
    }
    ASSERT_GT(steps.size(), 10u);
    // The first step, 8 / 8 = 1, was taken before x was read, so the first one recorded is 1 +
    // 0.08 = 1.08, then 1.16 and 1.24.
    EXPECT_NEAR(1.08f, steps[0], 1e-3);
    EXPECT_NEAR(1.16f, steps[1], 1e-3);
    EXPECT_NEAR(1.24f, steps[2], 1e-3);
    // The largest step is compared, not the last: the loop also records the frame in which the
    // dash ends, and the wall may shorten that step.
    float fastest = 0;
    for (float step : steps)
        fastest = std::max(fastest, step);
    EXPECT_NEAR(8.0f, fastest, 1e-3);
    // The wall: one pixel inside (the edge follows the animated box), a new wait, and the other way.
    EXPECT_NEAR(bird->getLeftEdge() + 1, bird->getMoveTarget().x, 2.0f);
    EXPECT_TRUE(bird->isStatus(MONSTER_STATUS::MONSTER_WAIT));
    EXPECT_TRUE(bird->isNodeFlipX());
}

TEST_F(MonsterMotionTest, DownDivesLevelFirstLandsExactlyAndClimbsBeforeAnewPick)
{
    world.heroAt = engine::Point(300, 160);
    VorlakMonsterDown* down = spawn(VorlakMonsterDown::create(), 1050, "down_01", 25);
    // The x of 601 serves as a marker: the dive has begun as soon as the target's x is something
    // else.
    down->setPosition(engine::Point(601, down->getPosition().y));
    down->setMoveTarget(down->getPosition());
    down->loadAi("test_dive");
    // The dive starts once it has entered: level to the hero's x of that moment, which it keeps.
    ASSERT_GE(framesUntil([&] { return down->getMoveTarget().x != 601; }), 0);
    // During the level part only x changes, so a different height tells that the descent has
    // begun.
    const float diveHeight = down->getMoveTarget().y;
    // The hero moves away in mid-dive. If the monster looked at it again, x would drift from 300
    // and the next check would fail.
    world.heroAt = engine::Point(900, 160);
    ASSERT_GE(framesUntil([&] { return down->getMoveTarget().y != diveHeight; }), 0);
    EXPECT_FLOAT_EQ(300, down->getPosition().x);
    // Down to the ground line exactly (2.5 a frame lands on it), then up.
    float lowest = 10000;
    // The condition also tracks the lowest height seen. Its first call replaces 10000 with the
    // current height and returns false; it holds once the monster is more than 10 above its lowest
    // point.
    ASSERT_GE(framesUntil([&] {
                  lowest = std::min(lowest, down->getMoveTarget().y);
                  return down->getMoveTarget().y > lowest + 10;
              }),
              0);
    EXPECT_FLOAT_EQ(down->getBaseY(), lowest);
    EXPECT_FLOAT_EQ(300, down->getPosition().x);
    // Only at the sky line does it pick again: the next dive aims at the hero's new place.
    ASSERT_GE(framesUntil([&] { return down->getMoveTarget().x != 300; }), 0);
    EXPECT_GT(down->getMoveTarget().y, 380);
    // One more frame shows the direction: the new aim at 900 lies to the right of 300.
    frame();
    EXPECT_GT(down->getMoveTarget().x, 300);
}

TEST_F(MonsterMotionTest, BatLegsAreSquareAndTurnAtTheEdges)
{
    VorlakMonsterBat* bat = spawn(VorlakMonsterBat::create(), 1040, "bat_01", 40);
    bat->setPosition(engine::Point(200, bat->getPosition().y));
    bat->setMoveTarget(bat->getPosition());
    // The bat gets 150 frames to come in before its legs are measured.
    frames(150);
    // Per-frame moves of the target: horizontal legs of 144, vertical legs of 192.
    std::vector<engine::Point> moves;
    engine::Point last = bat->getMoveTarget();
    for (int i = 0; i < 400; ++i) {
        frame();
        moves.push_back(bat->getMoveTarget() - last);
        last = bat->getMoveTarget();
    }
    std::vector<float> legs;
    std::vector<bool> horizontal;
    for (const engine::Point& m : moves) {
        // A frame without any sideways move counts as vertical, so a frame in which the bat stood
        // still would add 0 to a vertical leg.
        const bool h = m.x != 0;
        // A new leg starts only when the axis changes. Turning back on the same axis does not
        // split a leg, because lengths are summed as absolute values.
        if (legs.empty() || horizontal.back() != h) {
            legs.push_back(0);
            horizontal.push_back(h);
        }
        legs.back() += std::abs(h ? m.x : m.y);
    }
    // Legs 1 to 3 are checked, and leg 3 is known to be complete only because a fifth one follows
    // it.
    ASSERT_GE(legs.size(), 5u);
    // The first leg may be partial; the next ones stay clear of the edges.
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(horizontal[i] ? 144 : 192, legs[i], 1e-3);
    }

    // Near the right edge a horizontal leg turns within the leg and stays turned.
    VorlakMonsterBat* edge = spawn(VorlakMonsterBat::create(), 1040, "bat_01", 40);
    frames(150);
    // The target is put 10 short of the right edge, less than a leg of 144, so a horizontal leg
    // has to turn back on the way.
    edge->setMoveTarget(engine::Point(edge->getRightEdge() - 10, edge->getMoveTarget().y));
    float rightmost = 0;
    for (int i = 0; i < 40; ++i) {
        frame();
        rightmost = std::max(rightmost, edge->getMoveTarget().x);
    }
    // The margin of 5 allows for the edge, which moves with the animated box.
    EXPECT_LT(rightmost, edge->getRightEdge() + 5);
    // Ending left of the starting place shows that the bat kept going after its turn and did not
    // hover at the edge.
    EXPECT_LT(edge->getMoveTarget().x, edge->getRightEdge() - 10);
}

TEST_F(MonsterMotionTest, AnUnknownAiActionStandsAndAnEmptyAiNeverFails)
{
    VorlakMonsterSlime* slime = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 300);
    slime->loadAi("test_bad");
    VorlakMonsterEgg* egg = spawn(VorlakMonsterEgg::create(), 1010, "egg_01", 300);
    // No row has this name, so the egg is left without any action to pick.
    egg->loadAi("no_such_ai");
    VorlakMonsterDown* down = spawn(VorlakMonsterDown::create(), 1050, "down_01", 300);
    down->loadAi("test_bad");
    // The places are recorded after 60 frames, once any entrance is over, and must still hold 120
    // frames later.
    frames(60);
    const float slimeX = slime->getMoveTarget().x;
    const engine::Point eggAt = egg->getMoveTarget();
    const float downX = down->getMoveTarget().x;
    frames(120);
    EXPECT_FLOAT_EQ(slimeX, slime->getMoveTarget().x);
    // Only the sky line, which follows the animated box, may nudge it.
    EXPECT_FLOAT_EQ(eggAt.x, egg->getMoveTarget().x);
    EXPECT_NEAR(eggAt.y, egg->getMoveTarget().y, 10);
    EXPECT_FLOAT_EQ(downX, down->getMoveTarget().x);
}

TEST_F(MonsterMotionTest, SpawnGroupsPlaceByTwentiethsAndAnEmptyGroupKeepsMidScreen)
{
    // The stats list is static and shared between tests, so it is loaded only when nobody has
    // filled it yet.
    if (VorlakGameDataMonster::_monsterStatsList.empty())
        VorlakGameDataMonster::loadScriptXML();
    // The last argument is the spawn group, the same group 1 whose members are read back below.
    VorlakMonsterSlime* placed = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 10, 100, 10, 50, 1);
    std::vector<int> ids;
    VorlakGameDataMonster::getSpawnGroup(1, ids);
    ASSERT_FALSE(ids.empty());
    // The monster may take any member of the group, so one matching column is enough. An id of 5
    // means 5 twentieths, a quarter of the width.
    bool onColumn = false;
    for (int id : ids)
        onColumn |= placed->getPosition().x == WIDTH / 20 * id;
    EXPECT_TRUE(onColumn);
    VorlakMonsterSlime* lost = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 10, 100, 10, 50, 9999);
    EXPECT_FLOAT_EQ(WIDTH / 2, lost->getPosition().x);
}

TEST_F(MonsterMotionTest, SetAnimateIgnoresStatesOutsideTheTable)
{
    VorlakMonsterSlime* slime = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 10);
    auto* node = static_cast<skeleton::SkeletonNode*>(slime->getBodyNode());
    slime->setAnimate(MONSTER_ANIMATION_GROGGY, false, false);
    ASSERT_EQ("groggy", node->getAnimationState(0)->getCurrentName());
    EXPECT_FLOAT_EQ(1.0f, node->getTimeScale());
    // These values lie on both sides of the valid range. Name and speed must both stay, as a
    // half-applied state would leave groggy playing at another speed.
    for (int state : {7, -1, 1000}) {
        slime->setAnimate(state, false, false);
        EXPECT_EQ("groggy", node->getAnimationState(0)->getCurrentName());
        EXPECT_FLOAT_EQ(1.0f, node->getTimeScale());
    }
    slime->setAnimate(MONSTER_ANIMATION_RUN, false, false);
    // Running has no single speed, only a range from 0.85 to 1.15, so just its bounds are checked,
    // with a little room for float rounding.
    EXPECT_GE(node->getTimeScale(), 0.85f - 1e-5f);
    EXPECT_LE(node->getTimeScale(), 1.15f + 1e-5f);
    bool loops = true;
    EXPECT_TRUE(VorlakMonster::getAnimationName(7, loops).empty());

    // A skeleton without the state's animation keeps the one it plays, at its speed.
    VorlakMonsterSlime* odd = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 10);
    odd->loadSkeleton("skel/zin_01.json", "skel/zin_01.atlas");
    auto* oddNode = static_cast<skeleton::SkeletonNode*>(odd->getBodyNode());
    // A scale of 0.5 is outside what groggy or run would set, so finding it unchanged proves that
    // the speed was not touched.
    oddNode->setTimeScale(0.5f);
    for (int state : {MONSTER_ANIMATION_APPEAR, MONSTER_ANIMATION_GROGGY, MONSTER_ANIMATION_DIE}) {
        odd->setAnimate(state, false, false);
        EXPECT_EQ("run", oddNode->getAnimationState(0)->getCurrentName());
        EXPECT_FLOAT_EQ(0.5f, oddNode->getTimeScale());
    }
}

TEST_F(MonsterMotionTest, GhostEntersAwayFromTheHeroAndBouncesInTheBand)
{
    world.heroAt = engine::Point(900, 160);
    VorlakMonsterGhost* ghost = spawn(VorlakMonsterGhost::create(), 1020, "ghost_01", 60);
    EXPECT_FLOAT_EQ(40, ghost->getPosition().x);
    EXPECT_TRUE(ghost->isNodeFlipX());
    // The starting values are beyond the band, so the first frame replaces both.
    float lowest = 10000, highest = -10000;
    for (int i = 0; i < 600; ++i) {
        frame();
        lowest = std::min(lowest, ghost->getMoveTarget().y);
        highest = std::max(highest, ghost->getMoveTarget().y);
    }
    // The ground line is fixed and is hit exactly, while the sky line moves with the animated box
    // and needs a margin.
    EXPECT_FLOAT_EQ(ghost->getBaseY(), lowest);
    EXPECT_NEAR(ghost->getSkyY(), highest, 10);
}

TEST_F(MonsterMotionTest, PlantShootsTowardTheFarSideEverySixSeconds)
{
    // After the speed of 0 come 100 hit points, power 7 and shot speed 40; the last two must
    // reappear in the seed.
    VorlakMonsterPlant* plant = spawn(VorlakMonsterPlant::create(), 1030, "plant_01", 0, 100, 7, 40);
    plant->setSpawnPositionX_forSpecial(engine::Point());
    plant->setMoveTarget(plant->getPosition());
    // At 7.3 s there must be one seed and at 13.2 s two, which fits a shot every 6 s after an
    // entrance of about 1.3 s.
    seconds(1.3f + 5.9f + 0.1f);
    ASSERT_EQ(1, world.countLaunches(3000));
    // The assertion above guarantees that this element exists. The reference is read only before
    // more frames run, since a later shot makes the list grow.
    const FakeFieldWorld::Launch& seed = world.launches[0];
    EXPECT_EQ(40, seed.speed);
    EXPECT_EQ(7, seed.power);
    // Spawned in the right half: it never turns and shoots left, 300 past the edge.
    EXPECT_FLOAT_EQ(-300, seed.to.x);
    EXPECT_LT(seed.from.x, plant->getPosition().x);
    seconds(5.9f);
    EXPECT_EQ(2, world.countLaunches(3000));
}

TEST_F(MonsterMotionTest, PoisonHangsStillWhileItDropsThenPicksAtOnce)
{
    VorlakMonsterPosion* poison = spawn(VorlakMonsterPosion::create(), 1070, "poison_01", 200, 100, 9, 30);
    poison->loadAi("test_drop");
    ASSERT_GE(framesUntil([&] { return world.countLaunches(3002) == 1; }), 0);
    const FakeFieldWorld::Launch& drop = world.launches[0];
    // The same x at both ends and the base height as the end mean a drop straight down to the
    // ground line.
    EXPECT_FLOAT_EQ(drop.from.x, drop.to.x);
    EXPECT_FLOAT_EQ(poison->getBaseY(), drop.to.y);
    // The row lasts only 0.1 s, yet no second drop may come within 1.9 s. It must be there at 2.1
    // s, so the hang of about 2 s sets the pace.
    seconds(1.9f);
    EXPECT_EQ(1, world.countLaunches(3002));
    seconds(0.2f);
    EXPECT_EQ(2, world.countLaunches(3002));
}

} // namespace
