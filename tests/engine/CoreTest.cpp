/*
 * Checks the building blocks under every task stream. It covers the seeded generator's sequence
 * and state, the values of the draw helpers and how many raw draws each one takes, integer vector
 * geometry, the fixed length tables, and wrapping 32-bit arithmetic. Tests either seed with
 * rnd::srand or set the raw state with rnd::setState. They compare rnd::state() before and after a
 * call to count the draws it took.
 */
#include "engine/Draws.h"
#include "engine/Geometry.h"
#include "engine/Int32.h"
#include "engine/Rng.h"
#include "engine/Tables.h"
#include <gtest/gtest.h>
#include <climits>

TEST(Rng, SeedOneGivesTheKnownSequence)
{
    rnd::srand(1);
    // Any change to the generator changes this sequence and, with it, every pinned variant in the
    // other tests.
    const int expected[] = {130, 10982, 1090, 11656, 7117};
    for (int value : expected)
        EXPECT_EQ(rnd::rand(), value);
}

TEST(Rng, SignDrawsAfterSeedOneKeepFourThenNegate)
{
    rnd::srand(1);
    // The signs follow the parity of rand() after seed 1 above: 130, 10982, 1090 and 11656 are
    // even and keep 5; 7117 is odd and negates it.
    const std::int32_t expected[] = {5, 5, 5, 5, -5};
    for (std::int32_t value : expected)
        EXPECT_EQ(draws::SignDraw(5), value);
    rnd::srand(1);
    const std::uint32_t before = rnd::state();
    draws::SignDraw(0);
    EXPECT_NE(rnd::state(), before) << "a SignDraw on 0 still consumes its draw";
}

TEST(Rng, NegativeSeedWrapsLikeUnsigned)
{
    rnd::srand(static_cast<std::uint32_t>(-1454515973));
    const std::uint32_t s = rnd::state();
    // state() right after srand already holds one multiply-add step of the unsigned seed, taken
    // modulo 2^32.
    EXPECT_EQ(s, static_cast<std::uint32_t>(-1454515973) * 22695477u + 1u);
}

// Finds a state whose next two draws give rand() % 3 == j and rand() % 2 == h.
static std::uint32_t stateFor(int j, int h)
{
    // Tries raw states 0, 1, 2 and so on, through setState rather than srand; the loop has no
    // bound and returns at the first match.
    for (std::uint32_t seed = 0;; ++seed) {
        rnd::setState(seed);
        const int a = rnd::rand() % 3;
        const int b = rnd::rand() % 2;
        if (a == j && b == h)
            return seed;
    }
}

TEST(Draws, OrderDrawPlacesComponents)
{
    struct Case {
        int j, h;
        Vec3 expected;
    } cases[] = {
        {0, 1, {4, 3, 0}}, {0, 0, {4, 0, 3}}, {1, 0, {0, 4, 3}}, {1, 1, {3, 4, 0}}, {2, 1, {3, 0, 4}}, {2, 0, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        rnd::setState(stateFor(c.j, c.h));
        // j fixes where the first component, 4, lands, and h orders 3 and 0 in the other two
        // places, so the six cases cover all six arrangements.
        EXPECT_EQ(draws::OrderDraw({4, 3, 0}), c.expected) << "j=" << c.j << " h=" << c.h;
    }
}

TEST(Draws, EntryDrawIsNeverZeroAndTakesTwoDraws)
{
    rnd::srand(7);
    for (int i = 0; i < 1000; ++i) {
        // The same start is replayed twice, once with two bare rand() calls and once with
        // EntryDraw, and both must end in the same state; the loop then goes on from EntryDraw's
        // end.
        const std::uint32_t before = rnd::state();
        const std::int32_t v = draws::EntryDraw(9);
        EXPECT_NE(v, 0);
        EXPECT_LE(i32::abs(v), 9);
        rnd::setState(before);
        rnd::rand();
        rnd::rand();
        const std::uint32_t afterTwo = rnd::state();
        rnd::setState(before);
        draws::EntryDraw(9);
        EXPECT_EQ(rnd::state(), afterTwo);
    }
}

TEST(Draws, WeightPairsAreIndependent)
{
    rnd::srand(3);
    for (int i = 0; i < 1000; ++i) {
        const draws::WeightPair w = draws::WeightPairDraw();
        // alpha0·beta1 - beta0·alpha1 and alpha0·beta0 - beta1·alpha1 must both be non-zero.
        EXPECT_NE(w.alpha0 * w.beta1, w.beta0 * w.alpha1);
        EXPECT_NE(w.alpha0 * w.beta0, w.beta1 * w.alpha1);
    }
}

TEST(Geometry, CrossProducts)
{
    EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(CrossProductMirrored({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(CrossProductMirrored({0, 1, 0}, {0, 0, 1}), (Vec3{1, 0, 0}));
    // The two products agree on x × y and y × z but differ on x × z: (0, 1, 0) against (0, -1, 0).
    EXPECT_EQ(CrossProductMirrored({1, 0, 0}, {0, 0, 1}), (Vec3{0, 1, 0}));
    EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 0, 1}), (Vec3{0, -1, 0}));
}

TEST(Geometry, IntLength)
{
    const struct {
        Vec3 v;
        std::int32_t length;
    } cases[] = {{{16, 15, 2}, 22}, {{16, 15, 12}, 25}, {{2, 1, 2}, 3}, {{0, 0, 0}, 0}, {{-83910, 44752, 0}, 95098}};
    for (const auto& c : cases)
        EXPECT_EQ(IntLength(c.v), c.length);
}

TEST(Geometry, TablesHaveTheirStatedLengths)
{
    const std::int32_t lengths9A[] = {3, 5, 7, 9, 11, 9, 11, 15, 13};
    const std::int32_t lengths9B[] = {13, 17, 17, 15, 17, 19, 21, 21, 25};
    // LenTable18 is 9A, then 9B without its last row, then (16, 15, 2) of length 22 at index 17.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(IntLength(tables::LenTable9A[i]), lengths9A[i]);
        EXPECT_EQ(IntLength(tables::LenTable9B[i]), lengths9B[i]);
        EXPECT_EQ(tables::LenTable18[i], tables::LenTable9A[i]);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tables::LenTable18[9 + i], tables::LenTable9B[i]);
    EXPECT_EQ(tables::LenTable18[17], (Vec3{16, 15, 2}));
}

TEST(Geometry, PairTablesGiveWholeHeightsButForFourRows)
{
    const std::int32_t lengthsU[] = {5, 5, 13, 13, 17, 17, 15, 3, 3, 11, 11, 11, 11, 11, 5};
    for (std::size_t k = 0; k < 15; ++k) {
        const Vec3& u = tables::PairTableU[k];
        EXPECT_EQ(IntLength(u), lengthsU[k]) << "row " << k;
        EXPECT_EQ(u[0] * u[0] + u[1] * u[1] + u[2] * u[2], lengthsU[k] * lengthsU[k]) << "row " << k;
        // |u x v| / |u| is whole exactly when |u x v| is a whole multiple of |u|.
        const Vec3 cross = CrossProduct(u, tables::PairTableV[k]);
        const std::int32_t crossSquare = cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2];
        // quotient is the height's truncated value; squaring it back tells whether the height is
        // whole. For example, |u| = 5 and |u x v|^2 = 225 give 3 · 3 · 5 · 5 = 225.
        const std::int32_t quotient = IntLength(cross) / lengthsU[k];
        const bool whole = quotient * quotient * lengthsU[k] * lengthsU[k] == crossSquare;
        EXPECT_EQ(whole, k != 3 && k != 11 && k != 12 && k != 14) << "row " << k;
        if (whole) {
            EXPECT_TRUE(quotient == 1 || quotient == 3 || quotient == 5) << "row " << k;
        }
    }
    EXPECT_EQ(tables::PairTableV[3], (Vec3{1, 0, 1}));
    EXPECT_EQ(tables::PairTableU[7], tables::PairTableU[8]);
    EXPECT_EQ(tables::PairTableV[7], tables::PairTableV[8]);
}

TEST(Int32, WrapsWithoutUndefinedBehaviour)
{
    // Overflow wraps in two's complement; division truncates toward zero, and INT32_MIN / -1 wraps
    // back to INT32_MIN instead of trapping.
    EXPECT_EQ(i32::add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(i32::mul(2002, 10000000), -1454836480);
    EXPECT_EQ(i32::div(-7, 2), -3);
    EXPECT_EQ(i32::div(INT32_MIN, -1), INT32_MIN);
}
