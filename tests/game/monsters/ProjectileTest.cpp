/*
 * Launches single projectiles into a simulated field, steps it and checks how each one flies,
 * hits, shows its particle and ends. An ending has two stages: the projectile marks itself as
 * waiting for deletion, and a later pass removes it and stops its particle. The field records
 * shakes, effects, launches, particles and kills, and the tests compare these records with numbers
 * worked out from the speed, where 100 means 10 a frame.
 */
#include "MonsterFixture.h"

#include "objects/monster/VorlakMonsterPlant.h"
#include "objects/monster/VorlakMonsterSlime.h"
#include "objects/projectile/VorlakProjectileBlade.h"
#include "objects/projectile/VorlakProjectileChargingBall.h"
#include "objects/projectile/VorlakProjectileEnergyball.h"
#include "objects/projectile/VorlakProjectileFeathersBullet.h"
#include "objects/projectile/VorlakProjectileFirerainBullet.h"
#include "objects/projectile/VorlakProjectileGuard.h"
#include "objects/projectile/VorlakProjectileMeteor.h"
#include "objects/projectile/VorlakProjectilePlantBullet.h"
#include "objects/projectile/VorlakProjectilePoison.h"
#include "objects/projectile/VorlakProjectilePoisonFire.h"
#include "objects/projectile/VorlakProjectileRipperBullet.h"
#include "objects/player/VorlakPlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ProjectileTest : public MonsterFixture {
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        world.heroObject = makeHero(0);
    }
    /// Frames until the projectile asks for deletion; -1 when it never does within limit.
    int framesToEnd(VorlakProjectile* p, int limit = 2000)
    {
        // Checked before each frame, so 0 means that the projectile has already ended.
        for (int i = 0; i < limit; ++i) {
            if (p->getWaitDelete())
                return i;
            frame();
        }
        return -1;
    }
    VorlakMonsterSlime* slimeAt(engine::Point at, int hp = 100)
    {
        VorlakMonsterSlime* m = spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 0, hp);
        // A speed of 0 and a target equal to the position keep the slime where the test wants it.
        m->setPosition(at);
        m->setMoveTarget(at);
        return m;
    }
};

TEST_F(ProjectileTest, MovingToTheDestinationXEndsThereInBothDirections)
{
    auto* right = launch(VorlakProjectileRipperBullet::create(), 3005, {100, 300}, {200, 160}, 100);
    auto* left = launch(VorlakProjectilePlantBullet::create(), 3000, {500, 300}, {-300, 300}, 80);
    // 10 a frame over 100; 8 a frame over 800, 10 frames of which have passed.
    EXPECT_EQ(10, framesToEnd(right));
    // The destination's height is 160, but the projectile stays at 300: only the x of the
    // destination counts.
    EXPECT_FLOAT_EQ(300, right->getMoveTarget().y);
    EXPECT_NEAR(90, framesToEnd(left), 1);
    // Reaching the end does not stop the particle; that is left to the deletion pass.
    EXPECT_TRUE(left->getParticle().isPlaying());
    EXPECT_EQ(std::vector<int>{13}, world.chaseParticles);
}

TEST_F(ProjectileTest, WithoutSpeedAProjectileEndsInsteadOfLivingForEver)
{
    auto* seed = launch(VorlakProjectilePlantBullet::create(), 3000, {100, 300}, {900, 300}, 0);
    VorlakProjectileEnergyball* ball = VorlakProjectileEnergyball::create();
    ball->loadSprite(32);
    launch(ball, 3003, {100, 300}, {900, 300}, -5);
    auto* drop = launch(VorlakProjectilePoison::create(), 3002, {100, 600}, {100, 160}, 0);
    frame();
    // Zero and negative speeds are treated alike. None of the three could ever reach its
    // destination, so each must end on its first frame.
    EXPECT_TRUE(seed->getWaitDelete());
    EXPECT_TRUE(ball->getWaitDelete());
    EXPECT_TRUE(drop->getWaitDelete());
    // Deleted with the next pass; the particle is stopped exactly once.
    world.particleRemovals = 0;
    components->deleteFieldObjectsWaiting();
    EXPECT_EQ(1, world.particleRemovals);
    EXPECT_EQ(3u, world.removedProjectiles.size());
}

TEST_F(ProjectileTest, AParticleThatCannotBeMadeIsNeverStopped)
{
    world.particleGivesRecord = false;
    auto* rain = launch(VorlakProjectileFirerainBullet::create(), 3008, {100, 900}, {100, -100}, 60);
    rain->setName("rain");
    frame();
    EXPECT_FALSE(rain->getParticle().isPlaying());
    // The request for the particle is still recorded, but no particle came back. Deletion must
    // then have nothing to stop.
    EXPECT_EQ(std::vector<int>{20}, world.chaseParticles);
    rain->SetWaitDelete();
    components->deleteFieldObjectsWaiting();
    EXPECT_EQ(0, world.particleRemovals);
}

TEST_F(ProjectileTest, FireParticleFollowsTheNameNotTheKind)
{
    auto* breath = launch(VorlakProjectileFirerainBullet::create(), 3008, {100, 300}, {-300, 300}, 60);
    // Same class and kind as the rain above, which asked for particle 20. The name is set before
    // the first frame, in time to lead to 19 instead.
    breath->setName("breath");
    frame();
    EXPECT_EQ(std::vector<int>{19}, world.chaseParticles);
    EXPECT_FALSE(breath->getBodyNode()->isVisible());
    // 1 s of flight, 1 s at the destination.
    EXPECT_NEAR(120, framesToEnd(breath), 2);
}

TEST_F(ProjectileTest, MissingEffectFramesRefuseTheLaunch)
{
    // This has to be set before the projectile is created, because creation already decides
    // whether it can be launched.
    world.missingEffect = 37;
    VorlakProjectileRipperBullet* axe = VorlakProjectileRipperBullet::create();
    EXPECT_FALSE(axe->isLaunchable());
    EXPECT_TRUE(axe->getWaitDelete());
    // The body node exists even for a refused projectile, so code that reaches for it does not
    // meet a null pointer.
    EXPECT_NE(nullptr, axe->getBodyNode());
    launch(axe, 3005, {100, 300}, {900, 300}, 100);
    frame();
    // At speed 100 one frame would have moved it by 10, so an x of 100 shows that the launch had
    // no effect.
    EXPECT_FLOAT_EQ(100, axe->getPosition().x);
}

TEST_F(ProjectileTest, MeteorBelowTheGroundLineExplodesOnItsFirstUpdateOnGroundMonsters)
{
    VorlakMonsterSlime* ground = slimeAt({400, 160});
    // The start height of 150 is already under the ground line at 160, so there is no fall before
    // the explosion.
    auto* meteor = launch(VorlakProjectileMeteor::create(), 3001, {400, 150}, {0, 0}, 250);
    frame();
    EXPECT_TRUE(meteor->getWaitDelete());
    EXPECT_EQ(std::vector<int>{1}, world.shakes);
    EXPECT_EQ(1, world.countEffects(19));
    // Stat 1 holds the current hit points, which were 100 at the spawn.
    EXPECT_LT(ground->getStat(1), 100);
    // Waiting for deletion it never explodes again.
    frames(3);
    EXPECT_EQ(1u, world.shakes.size());
}

TEST_F(ProjectileTest, MeteorFallsDownAndLeft)
{
    auto* meteor = launch(VorlakProjectileMeteor::create(), 3001, {1000, 900}, {0, 0}, 250);
    frame();
    // Speed 250 gives 25 down a frame and three quarters of that, 18.75, to the left. A straight
    // line to the destination {0, 0} would go further left than down, so the slope does not come
    // from it.
    EXPECT_FLOAT_EQ(1000 - 18.75f, meteor->getMoveTarget().x);
    EXPECT_FLOAT_EQ(900 - 25, meteor->getMoveTarget().y);
    // From 900 to at or below 160 in steps of 25.
    EXPECT_EQ(30, framesToEnd(meteor) + 1);
}

TEST_F(ProjectileTest, HoppingBallArcsAlternateAndEndAfterPassingTheDestination)
{
    VorlakProjectileEnergyball* ball = VorlakProjectileEnergyball::create();
    ball->loadSprite(32);
    launch(ball, 3004, {100, 200}, {700, 160}, 70);
    EXPECT_EQ(32, ball->getEffectNumber());
    frame();
    // The launch height of 200 is not kept: the hop runs around a middle line at 360.
    EXPECT_FLOAT_EQ(360, ball->getPosition().y);
    float lowest = 360, highest = 360;
    int frames = 0;
    while (!ball->getWaitDelete() && frames < 600) {
        frame();
        ++frames;
        lowest = std::min(lowest, ball->getPosition().y);
        highest = std::max(highest, ball->getPosition().y);
    }
    // 240 per arc: three arcs reach 820, past 700; about 0.6 s each.
    EXPECT_EQ(3, ball->getArcCount());
    EXPECT_NEAR(820, ball->getPosition().x, 1);
    EXPECT_NEAR(108, frames, 3);
    // Going well below and well above the middle line is possible only if arcs alternate in
    // direction.
    EXPECT_LT(lowest, 360 - 100);
    EXPECT_GT(highest, 360 + 100);

    // Leftwards within one arc: flipped, one arc.
    VorlakProjectileEnergyball* back = VorlakProjectileEnergyball::create();
    back->loadSprite(32);
    launch(back, 3004, {600, 200}, {500, 160}, 70);
    // The distance of 100 is less than one arc of 240, so a single arc of about 36 frames ends it.
    EXPECT_NEAR(37, framesToEnd(back), 3);
    EXPECT_FALSE(back->isGoingRight());
    EXPECT_TRUE(back->isNodeFlipX());
    EXPECT_EQ(1, back->getArcCount());
}

TEST_F(ProjectileTest, EveryFeatherTakesTheFirstFeathersFlightTime)
{
    auto* first = launch(VorlakProjectileFeathersBullet::create(), 3006, {100, 400}, {400, 400}, 100);
    // The first feather gets a frame of its own, so its flight time is in place before the other
    // two are launched.
    frame();
    const float flight = VorlakProjectileFeathersBullet::getFlightTime();
    ASSERT_GT(flight, 0);
    // One feather has 10 to go and the other 900; with the shared time both must finish together.
    auto* near = launch(VorlakProjectileFeathersBullet::create(), 3006, {100, 400}, {110, 400}, 100);
    auto* far = launch(VorlakProjectileFeathersBullet::create(), 3006, {100, 400}, {1000, 400}, 100);
    frame();
    EXPECT_FLOAT_EQ(flight, VorlakProjectileFeathersBullet::getFlightTime());
    // After the flight come 0.15 s and 0.5 s more. A flight of 0.5 s would give 1.15 s, about 69
    // frames.
    const int expected = static_cast<int>((flight + 0.15f + 0.5f) * 60);
    const int a = framesToEnd(near);
    EXPECT_NEAR(expected, a, 3);
    EXPECT_NEAR(0, framesToEnd(far), 1);
    EXPECT_TRUE(first->getWaitDelete());
}

TEST_F(ProjectileTest, GuardBallsTakeSlotsInTurnAndHideThreeSecondsAfterAHit)
{
    // The slot counter is static and carries on from earlier tests, so the test starts from its
    // present value. With a base of 6 the five balls get slots 2, 3, 0, 1 and 2.
    const int base = VorlakProjectileGuard::_guardIDXGen;
    std::vector<VorlakProjectileGuard*> balls;
    for (int i = 0; i < 5; ++i)
        balls.push_back(launch(VorlakProjectileGuard::create(), 3011, {0, 0}, {0, 0}, 80));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((base + i) % 4, balls[static_cast<size_t>(i)]->getGuardIndex());

    // One ball on the field for the hit.
    for (size_t i = 1; i < balls.size(); ++i)
        balls[i]->SetWaitDelete();
    components->deleteFieldObjectsWaiting();
    VorlakProjectileGuard* ball = balls[0];
    const engine::Point slot = world.heroGuardPosition(ball->getGuardIndex());
    // The slime has 1000 hit points so that it survives the hit and its loss can be measured
    // afterwards.
    VorlakMonsterSlime* monster = slimeAt(slot + engine::Point(0, -10), 1000);
    frame();
    EXPECT_FALSE(ball->getAlive());
    EXPECT_FALSE(ball->getBodyNode()->isVisible());
    const int hp = monster->getStat(1);
    EXPECT_LT(hp, 1000);
    seconds(2.9f);
    EXPECT_FALSE(ball->getAlive());
    // While hidden the ball must not strike, although the monster has no speed to leave with.
    EXPECT_EQ(hp, monster->getStat(1));
    // This makes 3.1 s since the hit, just past the three seconds of hiding. The ball then returns
    // and is not deleted.
    seconds(0.2f);
    EXPECT_TRUE(ball->getAlive());
    EXPECT_TRUE(ball->getBodyNode()->isVisible());
    EXPECT_FALSE(ball->getWaitDelete());
}

TEST_F(ProjectileTest, BladeStrikesOncePerStunAndEndsAfterSevenTenths)
{
    // A plant is never knocked out of the blade's reach.
    VorlakMonsterPlant* monster = spawn(VorlakMonsterPlant::create(), 1030, "plant_01", 0, 1000);
    monster->setPosition(engine::Point(500, monster->getPosition().y));
    monster->setMoveTarget(monster->getPosition());
    auto* blade = launch(VorlakProjectileBlade::create(), 3010, {500, 180}, {500, 180}, 80);
    frame();
    EXPECT_EQ(990, monster->getStat(1));
    EXPECT_GE(world.fieldPauses, 1);
    const int end = framesToEnd(blade);
    // 0.7 s are 42 frames, and one of them has already run.
    EXPECT_NEAR(41, end, 2);
    // One hit per 0.2 s stun, for 0.7 s.
    EXPECT_LE(monster->getStat(1), 1000 - 30);
    const int hp = monster->getStat(1);
    frames(30);
    EXPECT_EQ(hp, monster->getStat(1));
}

TEST_F(ProjectileTest, ChargedBallGoesLeftFlippedAndPassesThroughMonsters)
{
    // Both slimes stand in the ball's path with enough hit points to survive, so neither a hit nor
    // a kill may end the flight early.
    slimeAt({300, 160}, 1000);
    slimeAt({250, 160}, 1000);
    auto* ball = launch(VorlakProjectileChargingBall::create(), 3012, {400, 170}, {-100, 170}, 80);
    const int end = framesToEnd(ball);
    EXPECT_TRUE(ball->isNodeFlipX());
    // From 400 to -100 are 500, and 500 / 8 = 62.5, so 63 frames.
    EXPECT_NEAR(63, end, 1);
    EXPECT_LE(ball->getMoveTarget().x, -100);
    EXPECT_EQ(0u, world.kills.size());
}

TEST_F(ProjectileTest, ABossPhaseKillStopsLaterProjectilesCountingKills)
{
    std::vector<VorlakMonsterSlime*> monsters;
    for (int i = 0; i < 4; ++i)
        monsters.push_back(slimeAt({500.0f + i, 160}, 5));
    // The kill that meets the quota starts a boss phase, which marks every monster for deletion.
    world.onKill = [&](unsigned) {
        for (VorlakMonsterSlime* m : monsters)
            m->SetWaitDelete();
        return true;
    };
    launch(VorlakProjectileBlade::create(), 3010, {500, 180}, {500, 180}, 80);
    launch(VorlakProjectileBlade::create(), 3010, {500, 180}, {500, 180}, 80);
    launch(VorlakProjectileMeteor::create(), 3001, {500, 150}, {0, 0}, 250);
    frame();
    EXPECT_EQ(1u, world.kills.size());
    int struck = 0;
    // The comparison adds 1 for each slime that lost hit points. Just one may have, even though
    // three projectiles were updated in that frame.
    for (VorlakMonsterSlime* m : monsters)
        struck += m->getStat(1) < 5;
    EXPECT_EQ(1, struck);
}

TEST_F(ProjectileTest, PoisonDropLandsLightsAFireAndFadesAway)
{
    // The drop starts at 100, below its landing height of 160, so it lands on its first frame.
    auto* drop = launch(VorlakProjectilePoison::create(), 3002, {300, 100}, {300, 160}, 50, 9);
    frame();
    EXPECT_TRUE(drop->isLanded());
    // The fire stands 20 above the landed drop.
    ASSERT_EQ(1, world.countLaunches(3009));
    EXPECT_FLOAT_EQ(drop->getCenterPosition().y + 20, world.launches[0].from.y);
    // Equal heights at both ends: the fire burns where it was lit and does not travel.
    EXPECT_FLOAT_EQ(world.launches[0].from.y, world.launches[0].to.y);
    EXPECT_NEAR(182, framesToEnd(drop), 3);

    auto* fire = launch(VorlakProjectilePoisonFire::create(), 3009, {300, 200}, {300, 200}, 80);
    EXPECT_NEAR(180, framesToEnd(fire), 3);
}

} // namespace
