/*
 * Checks what a dash costs and when it starts, against a clock that the tests move by hand. Each
 * table row first runs one dash to its end, which fixes the time of the last dash, then sets the
 * wait, the SP and the good and asks again. The second test asks during a running dash and counts
 * its frames down.
 */
#include "HeroFixture.h"

using namespace herotest;
using namespace PLAYER_STATUS;

namespace {
class HeroDashTest : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        makeHero(VorlakPlayer::HERO_ZIN);
        hero->stats[2] = 50;
    }
};
} // namespace

TEST_F(HeroDashTest, WhatADashCostsAndWhenItRuns)
{
    struct Case {
        const char* name;
        int sp;
        int good;
        bool jumping;
        long long secondsSinceLast;
        int spAfter;
        bool dashes;
    };
    const Case cases[] = {
        {"too few SP", 4, 1, false, 5, 4, false},
        {"without the good the SP are still spent", 5, 0, false, 5, 0, false},
        {"in the same second the SP are still spent", 20, 1, false, 0, 15, false},
        {"a second later", 20, 1, false, 1, 15, true},
        {"in the air", 20, 1, true, 5, 20, false},
    };
    for (const Case& c : cases) {
        // A dash one second ago (or now) sets the clock's reference.
        hero->stats[2] = 50;
        shop(4) = 1;
        hero->setJump(false);
        hero->setDash();
        ASSERT_TRUE(hero->isStatus(PLAYER_DASH)) << c.name;
        // A dash lasts 5 frames, so the sixth leaves a margin.
        for (int f = 0; f < 6; ++f)
            heroFrame();
        ASSERT_FALSE(hero->isStatus(PLAYER_DASH)) << c.name;
        clockSeconds += c.secondsSinceLast;

        hero->stats[2] = c.sp;
        shop(4) = c.good;
        if (c.jumping)
            hero->setJump(true);
        hero->setDash();
        // 5 SP go before the good and the clock can refuse, so 20 becomes 15 even when no dash
        // follows; a jump refuses earlier and keeps all 20.
        EXPECT_EQ(hero->stats[2], c.spAfter) << c.name;
        EXPECT_EQ(hero->isStatus(PLAYER_DASH), c.dashes) << c.name;
        EXPECT_EQ(hero->getDashFrames(), c.dashes ? 5 : 0) << c.name;
        for (int f = 0; f < 6; ++f)
            heroFrame();
        // Keeps the next row's reference dash from being refused for coming within the same
        // second.
        clockSeconds += 10;
    }
}

TEST_F(HeroDashTest, NoSecondDashWhileOneRunsAndTheBodyFreezesMeanwhile)
{
    shop(4) = 1;
    hero->setDash();
    EXPECT_EQ(hero->stats[2], 45);
    // With the clock ruled out, only the running dash can refuse.
    clockSeconds += 5;
    hero->setDash();
    EXPECT_EQ(hero->stats[2], 45) << "a running dash refuses before taking SP";
    heroFrame();
    EXPECT_EQ(hero->getDashFrames(), 4);
    for (int f = 0; f < 4; ++f)
        heroFrame();
    EXPECT_EQ(hero->getDashFrames(), 0);
    EXPECT_FALSE(hero->isStatus(PLAYER_DASH));
}
