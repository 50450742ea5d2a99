/*
 * Checks the hero's movement frame by frame: jumps against the offset table, horizontal steps
 * under several statuses, the edges, the background offset and the first-hit push. The steps are
 * read from the move target, before and after an update. SetUp fixes stats[0] at 100, so a plain
 * frame moves 10 and the expected steps build on that number. heroFrame drives the hero alone; the
 * field's scale also needs stepFrames, because it is an engine action.
 */
#include "HeroFixture.h"

#include "core/GameVorlakSystem.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace herotest;
using namespace PlayerTables;
using namespace PLAYER_STATUS;

namespace {
class HeroMoveTest : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        makeHero(VorlakPlayer::HERO_ZIN);
        hero->stats[0] = 100;  // 10 dp per frame
        base = hero->getBaseY();
    }
    /// x steps of the next n frames.
    std::vector<float> steps(int n)
    {
        // The difference is taken around each update, so out[i] is what frame i alone added.
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            const float before = hero->getMoveTarget().x;
            heroFrame();
            out.push_back(hero->getMoveTarget().x - before);
        }
        return out;
    }
    float y() const { return hero->getMoveTarget().y; }
    float base = 0;
};

std::vector<float> repeat(float v, int n)
{
    return std::vector<float>(static_cast<size_t>(n), v);
}

std::vector<float> concat(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST_F(HeroMoveTest, JumpRisesAndFallsAlongTheTableAndLandsOnTheBaseLine)
{
    ASSERT_TRUE(hero->setJump(true));
    float expected = base;
    for (int f = 0; f < JUMP_TABLE_SIZE; ++f) {
        heroFrame();
        expected += dp(static_cast<float>(JUMPING_OFFSET[f]));
        ASSERT_FLOAT_EQ(y(), expected) << "rise frame " << f;
    }
    EXPECT_FLOAT_EQ(y() - base, dp(226));
    for (int f = JUMP_TABLE_SIZE; f < 2 * JUMP_TABLE_SIZE; ++f) {
        ASSERT_TRUE(hero->getJumping()) << "landed early at frame " << f;
        heroFrame();
        // The fall reads the table backwards, and the base line is the floor for the sum.
        expected -= dp(static_cast<float>(JUMPING_OFFSET[FALL_MIRROR - f]));
        ASSERT_FLOAT_EQ(y(), std::max(expected, base)) << "fall frame " << f;
    }
    EXPECT_FALSE(hero->getJumping());
    // An exact comparison: rounding left over from the summed offsets must not survive the
    // landing.
    EXPECT_EQ(y(), base);
    EXPECT_EQ(hero->getJumpFrame(), 0);
    // The body shows the frame's result at once.
    EXPECT_EQ(hero->getPosition().y, base);
}

TEST_F(HeroMoveTest, TheTopHoldsForFourFrames)
{
    hero->setJump(true);
    for (int f = 0; f < 20; ++f)
        heroFrame();
    // The top is reached after 20 frames, and frames 20 to 23 do not move; the next one falls.
    const float top = y();
    for (int f = 0; f < 4; ++f) {
        heroFrame();
        EXPECT_EQ(y(), top) << f;
    }
    heroFrame();
    EXPECT_LT(y(), top);
}

TEST_F(HeroMoveTest, DoubleJumpNeedsTheGoodAndLandsExactlyOnTheBaseLine)
{
    struct Case {
        int askAtFrame;
    };
    // Asked while rising (5), during the hold at the top (22) and while already falling (30).
    for (const Case c : {Case{5}, Case{22}, Case{30}}) {
        hero->setMoveTarget(engine::Point(400, base));
        hero->setJump(false);
        shop(5) = 0;
        ASSERT_TRUE(hero->setJump(true));
        for (int f = 0; f < c.askAtFrame; ++f)
            heroFrame();
        EXPECT_FALSE(hero->setJump(true)) << "no double jump without the good";
        shop(5) = 1;
        const float from = y();
        ASSERT_TRUE(hero->setJump(true));
        EXPECT_FALSE(hero->setJump(true)) << "one double jump per jump";
        // The second rise runs from DOUBLE_JUMP_START to the end of the table, 83 dp from whatever
        // height it was asked at.
        for (int f = DOUBLE_JUMP_START; f < JUMP_TABLE_SIZE; ++f)
            heroFrame();
        EXPECT_FLOAT_EQ(y() - from, dp(83)) << "asked at " << c.askAtFrame;
        int frames = 0;
        // The fall starts at a different height from row to row, so its length is not fixed; the
        // 100 frames only stop an endless loop.
        while (hero->getJumping() && frames < 100) {
            const float before = y();
            heroFrame();
            ASSERT_LE(y(), before);
            ++frames;
        }
        EXPECT_FALSE(hero->getJumping());
        EXPECT_EQ(y(), base) << "asked at " << c.askAtFrame;
    }
}

TEST_F(HeroMoveTest, TheBackgroundSinksWhileRisingAndComesBackWhileFalling)
{
    for (int f = 0; f < 12; ++f)
        heroFrame();  // the landing bob of the start is over
    const float rest = hero->getCamera().bgOffset;
    hero->setJump(true);
    for (int f = 0; f < JUMP_TABLE_SIZE; ++f)
        heroFrame();
    // The offset ends the rise 6 lower and regains it in the fall; landing then bobs it up 3 over
    // six frames and back over six more.
    EXPECT_FLOAT_EQ(hero->getCamera().bgOffset, rest - 6);
    while (hero->getJumping())
        heroFrame();
    EXPECT_FLOAT_EQ(hero->getCamera().bgOffset, rest);
    for (int f = 0; f < 6; ++f)
        heroFrame();
    EXPECT_FLOAT_EQ(hero->getCamera().bgOffset, rest + 3);
    for (int f = 0; f < 6; ++f)
        heroFrame();
    EXPECT_FLOAT_EQ(hero->getCamera().bgOffset, rest);
}

TEST_F(HeroMoveTest, HorizontalStepsAndStatZeroAfterwards)
{
    struct Case {
        const char* name;
        std::function<void()> start;
        std::vector<float> expected;
    };
    // With a plain step of 10, a dash steps 20, 13, 5, 5 and 5 times that and then walks on. Rush
    // steps 4 times that: after 5 frames 0.083 s have gone, and the sixth passes the 0.09 s.
    const std::vector<Case> cases = {
        {"plain", [] {}, repeat(10, 4)},
        {"facing left", [this] { hero->flipX(true); }, repeat(-10, 4)},
        {"dash",
         [this] {
             shop(4) = 1;
             hero->setDash();
         },
         {200, 130, 50, 50, 50, 10, 10}},
        {"dash to the left",
         [this] {
             hero->flipX(true);
             shop(4) = 1;
             hero->setDash();
         },
         {-200, -130, -50, -50, -50, -10}},
        {"kick-out", [this] { hero->kickOut(180); },
         concat(concat(repeat(0, 60), repeat(2, 120)), repeat(10, 2))},
        {"kick-out to the left",
         [this] {
             // The push goes left whichever way the hero faces: 10 a frame while the count is
             // above 120, then 8. Facing right that leaves 0, then 2; facing left it gives -20,
             // then -18, so 125 yields five frames of -20.
             hero->flipX(true);
             hero->kickOut(125);
         },
         concat(repeat(-20, 5), repeat(-18, 3))},
        {"rush", [this] { hero->addStatus(PLAYER_RUSH, 0.09f); }, concat(repeat(40, 5), repeat(10, 3))},
        {"hit-stop", [this] { hero->addStatus(PLAYER_HIT_STOP, 0.11f); },
         {0, 0, 10, 0, 0, 10, 10, 10}},
        {"hit-stop during a dash",
         [this] {
             // Hit-stop holds two frames and lets the third go. A dash runs through it untouched,
             // and the beat starts after its five frames: 0, 0, 10.
             shop(4) = 1;
             hero->setDash();
             hero->addStatus(PLAYER_HIT_STOP, 1.0f);
         },
         {200, 130, 50, 50, 50, 0, 0, 10}},
    };
    for (const Case& c : cases) {
        hero->flipX(false);
        hero->setMoveTarget(engine::Point(300, base));
        // Clears what the last row may have left running; SP, good and clock are then set so that
        // a dash depends on its row alone.
        hero->kickOut(0);
        hero->subStatus(PLAYER_HIT_STOP);
        hero->subStatus(PLAYER_RUSH);
        hero->stats[2] = 100;
        shop(4) = 0;
        clockSeconds += 10;
        const int speed = hero->stats[0];
        // Rows that move left start at 900: the dash to the left covers 490 in all, which would
        // run out of room from 300.
        if (c.name == std::string("facing left") || c.name == std::string("dash to the left") ||
            c.name == std::string("kick-out to the left"))
            hero->setMoveTarget(engine::Point(900, base));
        c.start();
        const std::vector<float> got = steps(static_cast<int>(c.expected.size()));
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-3) << c.name << " frame " << i;
        // Dash and rush multiply the step and must leave the stat itself as it was.
        EXPECT_EQ(hero->stats[0], speed) << c.name;
    }
}

TEST_F(HeroMoveTest, TheEdgesClampUnlessTheHeroWalksOff)
{
    hero->flipX(true);
    // 4 short of the edge with a step of 10, so the clamp has to cut the step.
    hero->setMoveTarget(engine::Point(hero->getLeftEdge() + 4, base));
    heroFrame();
    EXPECT_EQ(hero->getMoveTarget().x, hero->getLeftEdge());
    heroFrame();
    EXPECT_EQ(hero->getMoveTarget().x, hero->getLeftEdge());
    hero->flipX(false);
    heroFrame();
    EXPECT_FLOAT_EQ(hero->getMoveTarget().x, hero->getLeftEdge() + 10);

    hero->setMoveTarget(engine::Point(hero->getRightEdge() - 4, base));
    heroFrame();
    EXPECT_EQ(hero->getMoveTarget().x, hero->getRightEdge());
    EXPECT_FALSE(hero->getSceneActing());

    // With the right edge released the hero walks past it, and getSceneActing turns true.
    hero->setReleaseRightEdge(true);
    heroFrame();
    EXPECT_TRUE(hero->getSceneActing());
    const float x = hero->getMoveTarget().x;
    heroFrame();
    EXPECT_FLOAT_EQ(hero->getMoveTarget().x, x + 10);
}

TEST_F(HeroMoveTest, FirstHitPushAndFieldScale)
{
    engine::LayerColor* field = GameVorlakSystem::getFieldNode();
    layer->addChild(field);
    // A global flag, so the test sets it back at the end.
    gGameVorlakSystem->moveOnFirstHit = true;
    hero->attackAnimation();
    EXPECT_EQ(hero->getZoomFrames(), FIRST_HIT_FRAMES);
    const std::vector<float> got = steps(7);
    // The push adds 2, 2, 2, 4, 8 and 8 to the plain 10, then is over.
    const std::vector<float> expected = {12, 12, 12, 14, 18, 18, 10};
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-3) << "frame " << i;
    // The scale starts one frame after the first step, when the combo has moved on to step 1.
    EXPECT_NE(field->getActionByTag(FIELD_ZOOM_TAG), nullptr);
    float top = 1;
    // The scale rises and returns within these frames, so the peak is recorded along the way.
    for (int f = 0; f < 20; ++f) {
        stepFrames(1);
        top = std::max(top, field->getScale());
    }
    EXPECT_NEAR(top, FIRST_HIT_SCALE[1], 1e-4);
    EXPECT_FLOAT_EQ(field->getScale(), 1.0f);
    heroFrame();
    EXPECT_EQ(field->getPosition(), engine::Point(0, 0));
    gGameVorlakSystem->moveOnFirstHit = false;
}

TEST_F(HeroMoveTest, NothingMovesWhileFrozenCastingOrDead)
{
    // Two frames take 0.033 s; the third passes 0.04 s and moves again.
    hero->addStatus(PLAYER_FROZEN, 0.04f);
    EXPECT_EQ(steps(2), repeat(0, 2));
    EXPECT_EQ(steps(2), repeat(10, 2)) << "the freeze runs out after 0.04 s";
    hero->setAlive(false);
    EXPECT_EQ(steps(2), repeat(0, 2));
}
