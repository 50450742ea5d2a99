/*
 * Runs the four bosses and the dragon frame by frame and checks when they wait, attack, hide and
 * can be hurt. A test usually builds its boss with spawn, moves the clock with frame, seconds or
 * framesUntil, then compares the boss's statuses with what the fake world recorded. Time is
 * counted in 60ths of a second, and many checks sit just before and just after the expected
 * moment. The world's records pile up through a test, so a check for new launches has to clear the
 * list or remember its size first.
 */
#include "MonsterFixture.h"

#include "objects/monster/VorlakMonsterBossA.h"
#include "objects/monster/VorlakMonsterBossB.h"
#include "objects/monster/VorlakMonsterBossC.h"
#include "objects/monster/VorlakMonsterBossD.h"
#include "objects/monster/VorlakMonsterDragon.h"
#include "objects/player/VorlakPlayer.h"

#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using S = MONSTER_STATUS::VALUES;

class BossTimelineTest : public MonsterFixture {
protected:
    // Tests the condition before each step, so the result is the number of frames run and 0 means
    // it already held. It is not tested again after the last allowed frame, and a timeout gives
    // -1.
    template <class Pred>
    int framesUntil(Pred pred, int limit = 6000)
    {
        for (int i = 0; i < limit; ++i) {
            if (pred())
                return i;
            frame();
        }
        return -1;
    }
    static std::string animation(VorlakMonster* m)
    {
        return static_cast<skeleton::SkeletonNode*>(m->getBodyNode())->getAnimationState(0)->getCurrentName();
    }
};

TEST_F(BossTimelineTest, ChargingBossFallsWaitsChargesCrashesAndOpensOnlyInTheGroggyWindow)
{
    VorlakMonsterBossA* boss = spawn(VorlakMonsterBossA::create(1), 6000, "buffalo_01", 100);
    EXPECT_FLOAT_EQ(WIDTH - 60, boss->getPosition().x);
    EXPECT_FLOAT_EQ(700, boss->getPosition().y);

    // Falls 10 a frame to the ground line, then shakes the field and waits.
    const int fall = framesUntil([&] { return !world.shakes.empty(); });
    // 54 steps of 10 take the boss from 700 down to about 160.
    EXPECT_NEAR(54, fall, 2);
    EXPECT_EQ(std::vector<int>{2}, world.shakes);
    EXPECT_EQ(1, world.countEffects(29));
    EXPECT_TRUE(boss->isStatus(S::MONSTER_WAIT));
    EXPECT_TRUE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    EXPECT_EQ("run", animation(boss));

    // Four seconds of waiting with four dust puffs, then the charge, first to the left.
    const int wait = framesUntil([&] { return boss->isStatus(S::MONSTER_ACTION); });
    EXPECT_NEAR(240, wait, 2);
    EXPECT_EQ(4, world.countEffects(16));
    EXPECT_EQ("attack", animation(boss));
    // Its first step, 1.25, was taken in that frame; the next is 0.1 longer.
    const float x0 = boss->getMoveTarget().x;
    frame();
    // Left is negative: 1.25 + 0.1 = 1.35, so the target moves by -1.35.
    EXPECT_NEAR(-1.35f, boss->getMoveTarget().x - x0, 1e-3);

    ASSERT_GE(framesUntil([&] { return world.shakes.size() == 2; }), 0);
    EXPECT_EQ(1, world.shakes[1]);
    EXPECT_TRUE(boss->isStatus(S::MONSTER_GROGGY));
    // At the crash itself the boss is groggy but still protected; the protection drops within the
    // next 0.35 s.
    EXPECT_TRUE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    EXPECT_EQ("groggy", animation(boss));
    // A projectile's hit now protects it for the rest of the window.
    boss->addStatus(S::MONSTER_ATTACKED, boss->getAttackTakeTime());
    seconds(0.35f);
    EXPECT_FALSE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    EXPECT_TRUE(boss->isStatus(S::MONSTER_ATTACKED));
    // This is 0.35 + 2.3 = 2.65 s after the crash, with the window still open. Another 0.2 s must
    // close it, so it ends between 2.65 and 2.85 s.
    seconds(2.3f);
    EXPECT_TRUE(boss->isStatus(S::MONSTER_GROGGY));
    seconds(0.2f);
    EXPECT_FALSE(boss->isStatus(S::MONSTER_GROGGY));
    EXPECT_FALSE(boss->isStatus(S::MONSTER_ATTACKED));
    EXPECT_TRUE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    EXPECT_TRUE(boss->isStatus(S::MONSTER_WAIT));
    // The next charge goes right.
    EXPECT_FALSE(boss->isNodeFlipX());
    ASSERT_GE(framesUntil([&] { return boss->isStatus(S::MONSTER_ACTION); }), 0);
    const float x1 = boss->getMoveTarget().x;
    frame();
    EXPECT_GT(boss->getMoveTarget().x, x1);
}

/// The cannon boss's shots per appearance at an HP ratio, with either order of the frame's steps.
struct ShotCase {
    // Out of the maximum of 100 that the test passes to spawn, so 50 is a ratio of 0.5.
    int hp;
    // Counts the first shot too: 1 plus the extra shots for the ratio.
    int shots;
    // Chooses frameActionsFirst, because the timing must hold in both orders.
    bool actionsFirst;
};

class CannonBossShots : public BossTimelineTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(CannonBossShots, ExtraShotsFollowTheHpRatioAndThePendingHideWaitsForThem)
{
    const ShotCase c = GetParam();
    VorlakMonsterBossB* boss = spawn(VorlakMonsterBossB::create(1), 6010, "peng_01", 0, 100, 12);
    // Lowers the current HP only; the maximum in stat 3 stays 100. It comes before the first
    // frame, so the first appearance already sees this ratio.
    boss->setStat(1, c.hp);
    auto step = [&] { c.actionsFirst ? frameActionsFirst() : frame(); };
    auto shots = [&] { return world.countLaunches(3003) + world.countLaunches(3004); };
    // Appears at once, fires after 1.0 s, then one more every 1.5 s, hides 1.5 s after the last.
    const float lastShot = 1.0f + 1.5f * (c.shots - 1);
    // For three shots the last is due at 1.0 + 1.5 * 2 = 4.0 s and the loop runs for about 4.1 s,
    // a margin of 0.1 s.
    for (int i = 0; i < static_cast<int>((lastShot + 0.1f) * 60); ++i)
        step();
    EXPECT_EQ(c.shots, shots());
    EXPECT_FALSE(boss->isStatus(S::MONSTER_HIDE));
    // Ends about 1.4 s after the last shot, when the boss must still be there; the next loop
    // passes 1.5 s and it must be gone.
    for (int i = 0; i < static_cast<int>(1.3f * 60); ++i)
        step();
    EXPECT_FALSE(boss->isStatus(S::MONSTER_HIDE));
    for (int i = 0; i < static_cast<int>(0.2f * 60); ++i)
        step();
    EXPECT_TRUE(boss->isStatus(S::MONSTER_HIDE));
    EXPECT_FALSE(boss->getBodyNode()->isVisible());
    EXPECT_EQ(c.shots, shots());
    for (const FakeFieldWorld::Launch& l : world.launches) {
        EXPECT_EQ(VorlakMonsterBossB::SHOT_SPEED, l.speed);
        EXPECT_EQ(12, l.power);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CannonBossShots,
                         ::testing::Values(ShotCase{70, 1, false}, ShotCase{50, 2, false}, ShotCase{20, 3, false},
                                           ShotCase{70, 1, true}, ShotCase{50, 2, true}, ShotCase{20, 3, true}));

TEST_F(BossTimelineTest, CannonBossRatioIsFloatingPointAndGuardsAZeroMaximum)
{
    EXPECT_FLOAT_EQ(0.5f, VorlakMonsterBossB::hpRatio(50, 100));
    // A maximum of 0 or below counts as full health instead of giving a division by zero or a
    // negative ratio.
    EXPECT_FLOAT_EQ(1.0f, VorlakMonsterBossB::hpRatio(5, 0));
    EXPECT_FLOAT_EQ(1.0f, VorlakMonsterBossB::hpRatio(5, -3));
    EXPECT_EQ(0, VorlakMonsterBossB::extraShotsFor(0.7f, 0));
    EXPECT_EQ(1, VorlakMonsterBossB::extraShotsFor(0.5f, 0));
    EXPECT_EQ(2, VorlakMonsterBossB::extraShotsFor(0.2f, 0));
    // Healed above 60 %: the last count stays.
    EXPECT_EQ(2, VorlakMonsterBossB::extraShotsFor(0.9f, 2));
}

TEST_F(BossTimelineTest, CannonBossTakesTheFarSideMostlyAndHopsOnlyFromHighSpots)
{
    world.heroAt = engine::Point(200, 160);
    VorlakMonsterBossB* boss = spawn(VorlakMonsterBossB::create(1), 6010, "peng_01", 0, 100);
    // At full HP a round is 1.0 s until the shot, 1.5 s until hiding and 3 s hidden, 5.5 s
    // together, so this covers about 40 rounds of one shot each.
    seconds(5.5f * 40);
    int far = 0;
    for (const FakeFieldWorld::Launch& l : world.launches) {
        far += l.from.x > WIDTH / 2;
        // The comparison binds both ways: a shot from above 300 has to be kind 3004, and one from
        // 300 or lower must not be.
        EXPECT_EQ(l.kind == 3004, l.from.y > 300) << l.from.y;
        // Fired across the field from its side.
        EXPECT_FLOAT_EQ(l.from.x > WIDTH / 2 ? 0 : WIDTH, l.to.x);
    }
    ASSERT_GE(world.launches.size(), 35u);
    // Of 40 shots more than 24 must come from the far side, but not all of them.
    EXPECT_GT(far, static_cast<int>(world.launches.size()) * 6 / 10);
    EXPECT_LT(far, static_cast<int>(world.launches.size()));
    (void)boss;
}

TEST_F(BossTimelineTest, CannonBossHitBeforeItsFirstShotHidesWithoutFiring)
{
    VorlakMonsterBossB* boss = spawn(VorlakMonsterBossB::create(1), 6010, "peng_01", 0, 100);
    seconds(0.5f);
    boss->addStatus(S::MONSTER_ATTACKED, boss->getAttackTakeTime());
    frame();
    EXPECT_TRUE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    seconds(0.4f);
    EXPECT_TRUE(boss->isStatus(S::MONSTER_HIDE));
    // Runs well past the 1.0 s mark at which the first shot was due, so a shot that outlived the
    // hit would be recorded.
    seconds(1.0f);
    EXPECT_TRUE(world.launches.empty());
    // Back after its 3 s hidden, touchable again.
    seconds(2.1f);
    // 1.0 + 2.1 = 3.1 s have passed since the boss was seen hidden, just over its 3 s.
    EXPECT_FALSE(boss->isStatus(S::MONSTER_HIDE));
    EXPECT_FALSE(boss->isStatus(S::MONSTER_ATTACKED));
}

TEST_F(BossTimelineTest, DragonBreathsThreeSecondsApartAndRainsInFourColumns)
{
    VorlakMonsterDragon* dragon = spawn(VorlakMonsterDragon::create(1), 6040, "dragon_01", 100, 500, 20, 60);
    ASSERT_GE(framesUntil([&] { return dragon->hasEntered(); }), 0);
    std::vector<int> breathFrames;
    int rainSets = 0;
    // Index of the first launch not yet examined; it carries over between frames so that none is
    // counted twice.
    size_t seen = 0;
    for (int f = 0; f < 60 * 240 && (breathFrames.size() < 6 || rainSets < 1); ++f) {
        frame();
        for (; seen < world.launches.size(); ++seen) {
            const FakeFieldWorld::Launch& l = world.launches[seen];
            if (l.kind == 3007) {
                breathFrames.push_back(f);
                EXPECT_FLOAT_EQ(-300, l.to.x);
                EXPECT_FLOAT_EQ(l.from.y, l.to.y);
                EXPECT_EQ(60, l.speed);
            } else if (l.kind == 3008) {
                // The four launches of a rain set must be recorded in the same frame, next to each
                // other. The check also keeps the indexing below in range.
                ASSERT_LE(seen + 4, world.launches.size());
                const float columns[4] = {50, 240, 430, 620};
                for (int i = 0; i < 4; ++i) {
                    const FakeFieldWorld::Launch& rain = world.launches[seen + i];
                    EXPECT_EQ(3008, rain.kind);
                    EXPECT_FLOAT_EQ(columns[i], rain.from.x);
                    EXPECT_FLOAT_EQ(WIDTH - 160, rain.from.y);
                    EXPECT_FLOAT_EQ(0.5f, rain.delay);
                }
                // Skips the other three launches of the set; the loop's own increment passes the
                // first.
                seen += 3;
                ++rainSets;
            }
        }
    }
    ASSERT_GE(breathFrames.size(), 6u);
    EXPECT_GE(rainSets, 1);
    // Within an attack the breaths are 3.0 s apart; the next attack's first comes 3.5 s or more after the last.
    for (size_t i = 1; i < breathFrames.size(); ++i) {
        const int gap = breathFrames[i] - breathFrames[i - 1];
        // 180 frames are 3.0 s, and 209 are 3.5 s less one frame of slack. A gap between the two
        // ranges, such as 195, fails.
        EXPECT_TRUE(std::abs(gap - 180) <= 1 || gap >= 209) << gap;
    }
}

TEST_F(BossTimelineTest, DragonHitBlowsTheHeroBackOncePerUntouchableWindow)
{
    world.heroObject = makeHero(0);
    VorlakMonsterDragon* dragon = spawn(VorlakMonsterDragon::create(1), 6040, "dragon_01", 100, 500);
    frame();
    dragon->addStatus(S::MONSTER_ATTACKED, 0.2f);
    frame();
    EXPECT_EQ(std::vector<int>{180}, world.kickOuts);
    EXPECT_EQ(std::vector<int>{21}, world.particles);
    // This second hit falls inside the untouchable window, so the count of kick-outs has to stay
    // at 1.
    dragon->addStatus(S::MONSTER_ATTACKED, 0.2f);
    seconds(1.0f);
    EXPECT_EQ(1u, world.kickOuts.size());
    seconds(1.1f);
    EXPECT_FALSE(dragon->isStatus(S::MONSTER_UNTOUCHABLE));
}

TEST_F(BossTimelineTest, AxeBossShowsThrowsAndVanishesButStaysHittable)
{
    VorlakMonsterBossC* boss = spawn(VorlakMonsterBossC::create(1), 6020, "ripper_01", 0, 100);
    frame();
    EXPECT_TRUE(boss->getBodyNode()->isVisible());
    seconds(1.05f);
    ASSERT_EQ(1, world.countLaunches(3005));
    // Use this reference before more frames run: another launch may reallocate the vector and
    // leave it dangling.
    const FakeFieldWorld::Launch& axe = world.launches[0];
    EXPECT_FLOAT_EQ(boss->getSpot() >= 2 ? 0 : WIDTH, axe.to.x);
    EXPECT_EQ(0, axe.speed);
    seconds(3.0f);
    EXPECT_FALSE(boss->getBodyNode()->isVisible());
    EXPECT_EQ(VorlakMonsterBossC::STATE_APPEAR, boss->getState());
    // Hidden, yet a hit lands.
    VorlakPlayer* hero = makeHero(0);
    world.heroObject = hero;
    bool light = false, meteor = false;
    boss->hitByPlayer(ATTACKED_SKILL, hero, light, meteor);
    // Without shop upgrades a hit costs 10 HP, so 100 becomes 90.
    EXPECT_EQ(90, boss->getStat(1));
    seconds(3.0f);
    EXPECT_TRUE(boss->getBodyNode()->isVisible());
}

TEST_F(BossTimelineTest, FeatherBossVolleysAndAHitBreaksOffAFeatherAttack)
{
    VorlakMonsterBossD* boss = spawn(VorlakMonsterBossD::create(1), 6030, "eagle_01", 0, 100);
    seconds(30.0f);
    ASSERT_GT(world.launches.size(), 0u);
    for (const FakeFieldWorld::Launch& l : world.launches)
        EXPECT_EQ(3006, l.kind);

    // Wait for a feather attack to start, then hit the boss.
    ASSERT_GE(framesUntil([&] {
                  // Body attacks are passed over, since the test needs an attack with feathers to
                  // break off.
                  return boss->isBusy() && boss->getAttack() != VorlakMonsterBossD::ATTACK_BODY &&
                         boss->getAttack() != VorlakMonsterBossD::ATTACK_NONE;
              }),
              0);
    const size_t before = world.launches.size();
    boss->addStatus(S::MONSTER_ATTACKED, 0.2f);
    frame();
    EXPECT_TRUE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
    // It moves on at once: the broken-off attack fires nothing more.
    EXPECT_TRUE(boss->isBusy());
    EXPECT_LE(world.launches.size(), before + 5);
    seconds(1.1f);
    EXPECT_FALSE(boss->isStatus(S::MONSTER_UNTOUCHABLE));
}

TEST_F(BossTimelineTest, SideVolleyFeathersLandFromTheBossOwnEdge)
{
    for (float in : VorlakMonsterBossD::FEATHER_TARGET_X)
        EXPECT_GT(in, 0);
    VorlakMonsterBossD* boss = spawn(VorlakMonsterBossD::create(1), 6030, "eagle_01", 0, 100);
    ASSERT_GE(framesUntil([&] { return boss->getAttack() == VorlakMonsterBossD::ATTACK_FEATHERS_SIDE; }), 0);
    // Drops the feathers of earlier attacks, which would otherwise count towards the five awaited
    // below.
    world.launches.clear();
    ASSERT_GE(framesUntil([&] { return world.launches.size() == 5; }, 60 * 3), 0);
    const bool leftSide = boss->getPosition().x < WIDTH / 2;
    for (int i = 0; i < 5; ++i) {
        // The table holds distances from the boss's edge: 100 would mean x 100 on the left and
        // 1136 - 100 = 1036 on the right.
        const float expected = leftSide ? VorlakMonsterBossD::FEATHER_TARGET_X[i] : WIDTH - VorlakMonsterBossD::FEATHER_TARGET_X[i];
        EXPECT_FLOAT_EQ(expected, world.launches[static_cast<size_t>(i)].to.x);
        EXPECT_FLOAT_EQ(boss->getBaseY(), world.launches[static_cast<size_t>(i)].to.y);
    }
}

} // namespace
