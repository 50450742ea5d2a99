/*
 * Covers what happens to a hero when timed statuses run out, plus SP regeneration, queued
 * animations, stat refill and revival. Each test makes a hero first, puts a status or stat in a
 * known state, then moves time on: statusProcess ages statuses by a chosen dt, heroFrame runs the
 * hero's own frame, and stepFrames advances the engine, which plays colour flashes and queued
 * animations. Results are read from the hero's flags and stats or from its skeleton.
 */
#include "HeroFixture.h"

#include "engine/base/Color.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonNode.h"

using namespace herotest;
using namespace PlayerTables;
using namespace PLAYER_STATUS;

namespace {
class HeroStatusTest : public HeroFixture {
protected:
    skeleton::SkeletonNode* body() { return hero->getSkeletonNode(); }
    // Reads track 0, so a queued follow-up shows here only after the engine has stepped far enough
    // to start it.
    std::string animation() { return body()->getAnimationState(0)->getCurrentName(); }
};
} // namespace

TEST_F(HeroStatusTest, ExpiryActions)
{
    makeHero(VorlakPlayer::HERO_ZIN);

    hero->addStatus(PLAYER_HURT, 0.01f);
    // Painted red by hand so that white afterwards can only come from the expiry.
    body()->setColor(engine::Color3B(255, 0, 0));
    hero->statusProcess(0.02f);
    EXPECT_EQ(body()->getColor(), engine::Color3B(255, 255, 255));

    hero->setAnimate(PLAYER_ANIMATION_SKILL);
    hero->addStatus(PLAYER_RUSH, 0.01f);
    heroFrame();
    EXPECT_EQ(hero->getRushFrame(), -1);
    EXPECT_EQ(animation(), "run");

    // These three ignore time: even with zero seconds given, a 100 s step leaves them in place.
    hero->addStatus(PLAYER_TUTORIAL, 0);
    hero->addStatus(PLAYER_DASH, 0);
    hero->addStatus(PLAYER_SHADOW_ATTACK, 0);
    hero->statusProcess(100.0f);
    EXPECT_TRUE(hero->isStatus(PLAYER_TUTORIAL));
    EXPECT_TRUE(hero->isStatus(PLAYER_DASH));
    EXPECT_TRUE(hero->isStatus(PLAYER_SHADOW_ATTACK));
}

TEST_F(HeroStatusTest, TheTornadoIsFollowedByARestThatFlashesYellow)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    hero->action();
    EXPECT_TRUE(hero->isStatus(PLAYER_TONADO));
    EXPECT_TRUE(hero->isStatus(PLAYER_TONADO_SPEED));
    EXPECT_TRUE(hero->isAttackAnimating());
    // 1.0 s of tornado, then a rest of 0.5 s.
    int frames = 0;
    // The cap of 200 makes a tornado that never ends fail the count below instead of hanging the
    // test.
    while (hero->isStatus(PLAYER_TONADO) && frames < 200) {
        hero->statusProcess(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_TRUE(hero->isStatus(PLAYER_TONADO_AFTER));
    hero->action();
    EXPECT_FALSE(hero->isStatus(PLAYER_TONADO)) << "the action button rests";
    hero->statusProcess(0.51f);
    EXPECT_FALSE(hero->isStatus(PLAYER_TONADO_AFTER));
    // The body flashes yellow (0.05 s) and back to white (0.05 s).
    const engine::Color3B yellow(255, 255, 0);
    const engine::Color3B white(255, 255, 255);
    int f = 0;
    while (!(body()->getColor() == yellow) && f < 10) {
        stepFrames(1);
        ++f;
    }
    // At 60 frames a second 0.05 s is 3 frames; one more is allowed for the start.
    EXPECT_LE(f, 4) << "yellow after about 0.05 s";
    f = 0;
    while (!(body()->getColor() == white) && f < 10) {
        stepFrames(1);
        ++f;
    }
    EXPECT_LE(f, 4) << "white again after about 0.05 s";
    hero->action();
    EXPECT_TRUE(hero->isStatus(PLAYER_TONADO));
}

TEST_F(HeroStatusTest, OneLongStepAgesARestAddedByTheTornadoInTheSameWalk)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    hero->addStatus(PLAYER_TONADO, 0.1f);
    // The tornado drops to 0.1 - 2.0 = -1.9 and adds its 0.5 s rest, which the same call takes to
    // -1.5, so both are gone.
    hero->statusProcess(2.0f);
    EXPECT_FALSE(hero->isStatus(PLAYER_TONADO));
    EXPECT_FALSE(hero->isStatus(PLAYER_TONADO_AFTER));
}

TEST_F(HeroStatusTest, NothingAgesWhileDead)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    hero->addStatus(PLAYER_HIT_STOP, 0.01f);
    hero->setAlive(false);
    hero->statusProcess(1.0f);
    EXPECT_TRUE(hero->isStatus(PLAYER_HIT_STOP));
}

TEST_F(HeroStatusTest, SpRegeneratesOnceMoreThanTenSecondsHaveGathered)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    hero->stats[2] = 10;
    const int regen = hero->stats[5];
    ASSERT_GT(regen, 0);
    // Whole seconds add up exactly in floating point, so the sum is 10 and tests the strict
    // comparison.
    for (int i = 0; i < 10; ++i)
        heroFrame(1.0f);
    EXPECT_EQ(hero->stats[2], 10) << "exactly 10 s is not more than 10 s";
    heroFrame(0.5f);
    EXPECT_EQ(hero->stats[2], 10 + regen);
    // The leftover 0.5 s is dropped.
    for (int i = 0; i < 10; ++i)
        heroFrame(1.0f);
    // Had the 0.5 s been kept, these ten seconds would make 10.5 and give a second helping.
    EXPECT_EQ(hero->stats[2], 10 + regen);
}

TEST_F(HeroStatusTest, AnimationStatesAndTheirQueues)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    bool loop = true;
    EXPECT_STREQ(VorlakPlayer::getAnimationName(PLAYER_ANIMATION_JUMP_ATTACK, loop), "jump_attack");
    EXPECT_FALSE(loop);
    EXPECT_STREQ(VorlakPlayer::getAnimationName(PLAYER_ANIMATION_RUN, loop), "run");
    EXPECT_TRUE(loop);
    EXPECT_STREQ(VorlakPlayer::getAnimationName(8, loop), "");

    hero->setAnimate(PLAYER_ANIMATION_ATTACK1);
    EXPECT_EQ(animation(), "attack1");
    stepFrames(60);
    EXPECT_EQ(animation(), "run");

    hero->setJump(true);
    hero->setAnimate(PLAYER_ANIMATION_ATTACK2);
    stepFrames(60);
    EXPECT_EQ(animation(), "jump") << "an attack in the air lands in the jump pose";

    // A value with no animation of its own leaves the current one playing.
    hero->setAnimate(static_cast<VORLAK_PLAYER_ANIMATION_STATE>(9));
    EXPECT_EQ(animation(), "jump");
}

TEST_F(HeroStatusTest, StatUpdateRefillsFromTheTableAndReviveTakesAPercentOfMaxHp)
{
    makeHero(VorlakPlayer::HERO_SHAQ);
    const int maxHp = hero->stats[3];
    hero->stats[1] = 3;
    hero->stats[2] = 1;
    shop(6) = 2;
    hero->statUpdate();
    EXPECT_EQ(hero->stats[0], 50 + 30);
    EXPECT_EQ(hero->stats[1], maxHp);
    EXPECT_EQ(hero->stats[2], hero->stats[4]);
    hero->setAlive(false);
    hero->revive(50.5f);
    EXPECT_TRUE(hero->getAlive());
    // The result is cut to a whole number: a maximum of 120 would give 60.6, stored as 60.
    EXPECT_EQ(hero->stats[1], static_cast<int>(maxHp * 50.5f / 100.0f));
}
