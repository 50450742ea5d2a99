/*
 * Tests the seeded generator, in its global and its object form, and the weighted pick built on
 * it. A draw steps the seed with a linear congruential formula, keeps 31 bits and scales the
 * result to the wanted range. Equal seeds therefore give equal draws, and the pick tests use this:
 * they search for a seed with the wanted first draw and hand it to the pick's own generator.
 */
#include "Framework/Random.h"
#include "Framework/RandomProbability.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// seedGlobal is static, so it is saved and restored around each test to keep one test's draws out
// of the next.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { saved = Random::seedGlobal; }
    void TearDown() override { Random::seedGlobal = saved; }
    int saved = 0;
};

TEST_F(RandomTest, GlobalSequenceFromSeedOne)
{
    Random::seedGlobal = 1;
    std::vector<int> got;
    for (int i = 0; i < 10; ++i)
        got.push_back(Random::randGlobal(100));
    EXPECT_EQ(got, (std::vector<int> {51, 17, 30, 53, 94, 17, 70, 22, 49, 12}));
}

TEST_F(RandomTest, ObjectGeneratorMatchesTheGlobalArithmetic)
{
    Random r;
    r.setSeed(1);
    // Seed 1 steps to 1103527590, and 1103527590 * 10 / 2147483647 is 5 after truncation.
    EXPECT_EQ(r.range(0, 10), 5);
    r.setSeed(1);
    Random::seedGlobal = 1;
    // Only the low 31 bits survive, so a 64-bit seed walks the same sequence as the global one.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r.range(0, 100), Random::randGlobal(100));
    r.setSeed(-123456789012345LL);
    EXPECT_GE(r.range(0, 10), 0);
    EXPECT_LT(r.getSeed(), 0x80000000LL);
}

TEST_F(RandomTest, RangesAreInclusiveAndNeverLeaveTheirBounds)
{
    Random::seedGlobal = 12345;
    EXPECT_EQ(Random::randGlobal(0), 0);
    Random r;
    EXPECT_EQ(r.range(5, 5), 5);
    for (int i = 0; i < 20000; ++i) {
        int g = Random::randGlobal(10);
        ASSERT_GE(g, 0);
        ASSERT_LE(g, 10);
        int v = r.range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}

// Huge n: the product must not wrap, and the result stays in 0..n however large n is.
TEST_F(RandomTest, HugeRangesNeitherWrapNorGoNegative)
{
    for (int seed : {1, 12345, 1 << 30, INT_MAX - 1, INT_MAX}) {
        for (long long n : {1LL << 31, 1LL << 40, LLONG_MAX / 2, LLONG_MAX}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", n " << n);
            Random::seedGlobal = seed;
            int r = Random::randGlobal(n);
            unsigned long long stepped = (static_cast<unsigned long long>(seed) * 1103515245u + 12345u) & 0x7FFFFFFFu;
            // The product can need about 94 bits, hence the 128-bit type. With seed 1 and n = 2^40
            // the exact value is far above INT_MAX, so the expected result is clamped to INT_MAX.
            unsigned __int128 exact = static_cast<unsigned __int128>(stepped) * static_cast<unsigned long long>(n) / 2147483647u;
            long long want = exact > static_cast<unsigned __int128>(INT_MAX) ? INT_MAX : static_cast<long long>(exact);
            EXPECT_GE(r, 0);
            EXPECT_EQ(r, want);
        }
    }
}

// Draws that the weighted pick will see: the pick's generator makes the same first draw.
long long seedDrawing(int wanted, int total)
{
    // The search has no upper limit, so wanted must lie in 0..total or it never ends. It returns
    // the seed from before the draw, because drawing moves the probe's own seed on.
    for (long long seed = 1;; ++seed) {
        Random probe;
        probe.setSeed(seed);
        if (probe.range(0, total) == wanted)
            return seed;
    }
}

// Forces the draw r and returns the picked index. The weights must not be negative: add counts
// those as 0, while the total here would shrink and no longer match the range of the pick.
unsigned pickWith(const std::vector<int>& weights, int r, std::string* printed = nullptr)
{
    RandomProbability p;
    int total = 0;
    for (int w : weights) {
        p.add(w);
        total += w;
    }
    p.getRandom().setSeed(seedDrawing(r, total));
    testing::internal::CaptureStdout();
    unsigned pick = p.random();
    std::string out = testing::internal::GetCapturedStdout();
    if (printed)
        *printed = out;
    return pick;
}

TEST(RandomProbability, BoundaryDrawsBelongToTheEarlierEntry)
{
    // An entry owns the draws up to and including its running total. For {10, 0, 10} the totals
    // are 10, 10 and 20, so draw 10 picks entry 0, draw 11 picks entry 2, and the middle entry is
    // not reached. Draw 0 goes to the first entry even when its weight is 0.
    struct Case {
        std::vector<int> weights;
        int r;
        unsigned pick;
    } cases[] = {
        {{30, 70}, 0, 0}, {{30, 70}, 30, 0}, {{30, 70}, 31, 1}, {{30, 70}, 99, 1},
        {{0, 5}, 0, 0},   {{0, 5}, 1, 1},    {{0, 5}, 4, 1},    {{10, 0, 10}, 10, 0},
        {{10, 0, 10}, 11, 2},
    };
    for (const Case& c : cases) {
        std::string printed;
        EXPECT_EQ(pickWith(c.weights, c.r, &printed), c.pick) << "r = " << c.r;
        EXPECT_EQ(printed, std::to_string(c.r) + "\n");
    }
}

TEST(RandomProbability, AddReturnsIndexesAndNoWeightsPicksZero)
{
    RandomProbability p;
    EXPECT_EQ(p.add(3), 0);
    EXPECT_EQ(p.add(-4), 1) << "a negative weight counts as 0";
    EXPECT_EQ(p.getTotal(), 3);
    EXPECT_EQ(p.getCount(), 2);
    RandomProbability empty;
    testing::internal::CaptureStdout();
    // With no entries the result is still index 0, so getCount is what tells an empty table from a
    // real first pick.
    EXPECT_EQ(empty.random(), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0\n");
}

} // namespace
