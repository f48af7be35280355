/*
 * Checks the two pieces of integer arithmetic whose exact results matter: a seeded random
 * sequence, compared value by value with known numbers, and a multiply-then-divide with rounding.
 * The generator exists as a shared one behind Srand and Rand and as separate instances, and both
 * must produce the same sequence from the same seed.
 */
#include "plat/mul_div.h"
#include "plat/random.h"

#include <climits>
#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Random, FollowsTheClassicGenerator) {
    Srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(Rand(), value);
    // Re-seeding repeats the sequence; the state is seed * a + c each step.
    Srand(1);
    // The state after one step is 2745024, and dividing that by 65536 and dropping the rest gives
    // 41.
    EXPECT_EQ(Rand(), 41);
    EXPECT_EQ(RandState(), 1u * 214013u + 2531011u);
}

TEST(Random, StaysInRangeAndWrapsTheState) {
    Srand(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int r = Rand();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, kRandMax);
    }
    Srand(0xFFFFFFFFu);
    Rand();
    EXPECT_EQ(RandState(), 0xFFFFFFFFu * 214013u + 2531011u);
}

TEST(Random, InstancesKeepTheirOwnSequence) {
    Random a(1), b(1);
    EXPECT_EQ(a.Next(), 41);
    Random other(7);
    other.Next();
    EXPECT_EQ(b.Next(), 41); // drawing from one instance leaves the other alone
    EXPECT_EQ(a.Next(), 18467);
    // A chance is one draw tested as value mod 100 < percent: 18467 % 100 = 67.
    Random c(1);
    c.Next();
    // The chance is drawn from a copy, so c itself has not moved and the next line tests the same
    // 18467 against 67.
    EXPECT_TRUE(Random(c).Chance(68));
    EXPECT_FALSE(c.Chance(67));
}

TEST(MulDivTest, RoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    // 10 * 10 / 6 is 16.67 and gives 17, while -3 / 2 is -1.5 and gives -2. The product may exceed
    // an int as long as the result fits, as in INT_MAX * 2 / 2. A zero divisor or a result out of
    // range gives -1, which is also the proper answer for -1 / 2.
    const Case cases[] = {
        {10, 10, 3, 33},
        {10, 10, 6, 17},
        {1, 1, 2, 1},
        {3, 1, 2, 2},
        {5, 1, 4, 1},
        {-1, 1, 2, -1},
        {-3, 1, 2, -2},
        {3, -1, 2, -2},
        {3, 1, -2, -2},
        {-3, -1, 2, 2},
        {-3, 1, -2, 2},
        {7, 3, 3, 7},
        {0, 5, 7, 0},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {65536, 65536, 65536, 65536},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
        {1, 2, 0, -1},
        {0, 0, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, -1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

} // namespace
} // namespace plat
