// Task 3 draws its matrices by jumps of the generator, in batches drawn ahead and in
// batches of attempts; these tests hold it to the plain draw-by-draw loop it replaced.
#include "tests/engine/LinStream.h"
#include "engine/Lin_al_test.h"
#include "engine/Rng.h"
#include "engine/OneZeroDraws.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

// Optimised builds compare every seed of a range that holds the slowest Faculty 4
// student of seeds 0 to 99 999 (1208) and thousands of searches of every length; the
// Debug and sanitizer builds, many times slower, a shorter one.
#ifdef NDEBUG
constexpr std::int32_t kSeedCount = 4096;
#else
constexpr std::int32_t kSeedCount = 48;
#endif
constexpr std::int32_t kSlowSeeds[] = {1208, 12722, 63302};

using Ahead = lin::OneZeroStream::Ahead;
constexpr Ahead kBothWays[] = {Ahead::OneAtATime, Ahead::Batch};

std::int32_t Det(const Mat3& m)
{
    return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
           m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

Mat3 ReferenceFill(int n)
{
    Mat3 m{};
    for (auto& row : m)
        for (auto& entry : row) {
            const std::int32_t value = rnd::rand() % n + 1;
            entry = rnd::rand() % 2 == 1 ? -value : value;
        }
    const int k = rnd::rand() % 9;
    m[k / 3][k % 3] = 0;
    return m;
}

// Not the determinant of X: its third product is X10*X21*X20.
std::int32_t ReferenceAcceptance(const Mat3& x)
{
    return x[0][0] * x[1][1] * x[2][2] + x[0][1] * x[1][2] * x[2][0] + x[1][0] * x[2][1] * x[2][0] -
           (x[2][0] * x[1][1] * x[0][2] + x[2][1] * x[1][2] * x[0][0] + x[0][1] * x[1][0] * x[2][2]);
}

struct Task3 {
    Mat3 A{}, B{}, C{}, X{};
    std::uint32_t stateAfter = 0;
};

enum class Variant { AXB, DetB1, AX };

// The sequential loop, one rnd::rand after another.
Task3 ReferenceTask3(std::uint32_t stateBefore, Variant variant = Variant::DetB1)
{
    rnd::setState(stateBefore);
    Task3 t;
    for (;;) {
        do
            t.A = ReferenceFill(5);
        while (Det(t.A) == 0);
        if (variant == Variant::AX)
            t.B = Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        else if (variant == Variant::DetB1)
            do
                t.B = ReferenceFill(4);
            while (Det(t.B) != 1);
        else
            do
                t.B = ReferenceFill(4);
            while (Det(t.B) == 0);
        do
            t.X = ReferenceFill(4);
        while (ReferenceAcceptance(t.X) == 0);
        t.C = lintest::Product(lintest::Product(t.A, t.X), t.B);
        bool within = true;
        for (const auto& row : t.C)
            for (std::int32_t c : row)
                within = within && std::abs(c) <= 20;
        if (within)
            break;
    }
    t.stateAfter = rnd::state();
    return t;
}

// The state task 3 starts from: the student's stream after tasks 1 and 2.
std::uint32_t StateBeforeTask3(std::int32_t seed, int faculty = 4)
{
    lintest::SeedBefore(seed, faculty, 3);
    return rnd::state();
}

void ExpectSameAsReference(std::int32_t seed)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const std::uint32_t before = StateBeforeTask3(seed);
    const Task3 expected = ReferenceTask3(before);

    Task3 generated;
    rnd::setState(before);
    LinGenerator{}.GenLinTask3DetB1(&generated.A, &generated.B, &generated.C);
    EXPECT_EQ(generated.A, expected.A);
    EXPECT_EQ(generated.B, expected.B);
    EXPECT_EQ(generated.C, expected.C);
    EXPECT_EQ(rnd::state(), expected.stateAfter);

    Mat3 solved{};
    rnd::setState(before);
    LinSolver{}.SolveLinTask3DetB1(&solved);
    EXPECT_EQ(solved, expected.X);
    EXPECT_EQ(rnd::state(), expected.stateAfter);

    // The checker marks each entry 0 when right: the reference's X and determinants are.
    Mat3 adjA{}, adjB{}, adjAC{}, checked = expected.X;
    LinChecker::Int2 dets{Det(expected.A), 1};
    rnd::setState(before);
    LinChecker{}.CheckLinTask3DetB1(&adjA, &adjB, &adjAC, &checked, &dets);
    EXPECT_EQ(checked, Mat3{});
    EXPECT_EQ(dets, (LinChecker::Int2{0, 0}));
    EXPECT_EQ(rnd::state(), expected.stateAfter);
}

} // namespace

TEST(LinTask3Search, JumpEqualsThatManyDraws)
{
    for (std::uint32_t start : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 2'718'281'828u}) {
        rnd::setState(start);
        for (std::uint64_t steps = 0; steps <= 1000; ++steps) {
            ASSERT_EQ(rnd::JumpOf(steps)(start), rnd::state()) << "start " << start << " steps " << steps;
            rnd::rand();
        }
    }
    // The full period of the generator brings every state back.
    EXPECT_EQ(rnd::JumpOf(std::uint64_t{1} << 32)(12345u), 12345u);
}

TEST(LinTask3Search, UnitDetSearchMatchesTheSequentialLoop)
{
    // Thousands of searches from scattered states, so that hits fall in every lane of a batch.
    for (Ahead ahead : kBothWays) {
        for (std::uint32_t start = 0; start < 4000; ++start) {
            const std::uint32_t state = start * 2'654'435'761u;
            rnd::setState(state);
            Mat3 expected{};
            do
                expected = ReferenceFill(4);
            while (Det(expected) != 1);

            lin::OneZeroStream searched(state, ahead);
            ASSERT_EQ(searched.NextUntilUnitDet(), expected) << "state " << state;
            ASSERT_EQ(searched.State(), rnd::state()) << "state " << state;
        }
    }
}

TEST(LinTask3Search, OneMatrixMatchesTheSequentialDraws)
{
    for (Ahead ahead : kBothWays) {
        for (std::uint32_t start = 0; start < 2000; ++start) {
            const std::uint32_t state = start * 2'654'435'761u + 17u;
            rnd::setState(state);
            const Mat3 five = ReferenceFill(5);
            const Mat3 four = ReferenceFill(4);
            lin::OneZeroStream drawn(state, ahead);
            ASSERT_EQ(drawn.Next<5>(), five) << "state " << state;
            ASSERT_EQ(drawn.Next<4>(), four) << "state " << state;
            ASSERT_EQ(drawn.State(), rnd::state()) << "state " << state;
        }
    }
}

// Matrices of both sizes across several batches, with searches mid-batch and at a
// batch's last matrix, so the stream must restart its batches where each search ends.
TEST(LinTask3Search, StreamMatchesTheSequentialDrawsAcrossBatchesAndSearches)
{
    constexpr int kBatch = lin::OneZeroStream::kBatch;
    for (Ahead ahead : kBothWays) {
        for (std::uint32_t start = 0; start < 200; ++start) {
            const std::uint32_t state = start * 2'654'435'761u + 5u;
            rnd::setState(state);
            lin::OneZeroStream stream(state, ahead);
            for (int i = 0; i < 4 * kBatch; ++i) {
                SCOPED_TRACE(testing::Message() << "state " << state << " matrix " << i);
                if (i == 5 || i == 2 * kBatch - 1) {
                    Mat3 expected{};
                    do
                        expected = ReferenceFill(4);
                    while (Det(expected) != 1);
                    ASSERT_EQ(stream.NextUntilUnitDet(), expected);
                } else if (i % 3 == 0) {
                    const Mat3 expected = ReferenceFill(5);
                    ASSERT_EQ(stream.Next<5>(), expected);
                } else {
                    const Mat3 expected = ReferenceFill(4);
                    ASSERT_EQ(stream.Next<4>(), expected);
                }
                ASSERT_EQ(stream.State(), rnd::state());
            }
        }
    }
}

TEST(LinTask3Search, FacultyFourTask3MatchesTheSequentialLoopOnEverySeed)
{
    for (std::int32_t seed = 0; seed < kSeedCount; ++seed)
        ExpectSameAsReference(seed);
    for (std::int32_t seed : kSlowSeeds)
        ExpectSameAsReference(seed);
    for (std::int32_t seed : {lintest::kVariant, std::int32_t{-1}, INT32_MIN, INT32_MAX})
        ExpectSameAsReference(seed);
}

// The slowest students of seeds 0 to 99 999, as the draw-by-draw loop left them.
TEST(LinTask3Search, SlowestFacultyFourStudentsKeepTheirTask3)
{
    struct Pinned {
        std::int32_t seed;
        std::uint32_t before, after;
        Mat3 A, B, C;
    };
    const Pinned pinned[] = {
        {1208, 3680464890u, 2207972993u, Mat3{{{-4, -2, -4}, {0, 1, 4}, {-4, -3, 3}}},
         Mat3{{{2, 0, -3}, {-1, -1, 2}, {-2, 3, 1}}}, Mat3{{{4, 10, -8}, {12, -9, -14}, {3, 19, -16}}}},
        {12722, 3584714355u, 4010397812u, Mat3{{{-2, 4, -3}, {-1, -5, -3}, {1, -4, 0}}},
         Mat3{{{3, -4, -1}, {-1, 1, 0}, {2, -2, -1}}}, Mat3{{{-2, 2, 14}, {-2, 5, 2}, {-10, 13, -2}}}},
    };
    for (const Pinned& p : pinned) {
        SCOPED_TRACE(testing::Message() << "seed " << p.seed);
        EXPECT_EQ(StateBeforeTask3(p.seed), p.before);
        Mat3 A{}, B{}, C{};
        LinGenerator{}.GenLinTask3DetB1(&A, &B, &C);
        EXPECT_EQ(A, p.A);
        EXPECT_EQ(B, p.B);
        EXPECT_EQ(C, p.C);
        EXPECT_EQ(rnd::state(), p.after);
    }
}

// The other faculties take their matrices from batches drawn ahead.
TEST(LinTask3Search, OtherFacultiesTask3MatchesTheSequentialLoopOnEverySeed)
{
    for (std::int32_t seed = 0; seed < kSeedCount; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::uint32_t before = StateBeforeTask3(seed, 3);
        const Task3 axb = ReferenceTask3(before, Variant::AXB);
        Task3 generated;
        rnd::setState(before);
        LinGenerator{}.GenLinTask3(&generated.A, &generated.B, &generated.C);
        ASSERT_EQ(generated.A, axb.A);
        ASSERT_EQ(generated.B, axb.B);
        ASSERT_EQ(generated.C, axb.C);
        ASSERT_EQ(rnd::state(), axb.stateAfter);
        rnd::setState(before);
        LinSolver{}.SolveLinTask3(&generated.X);
        ASSERT_EQ(generated.X, axb.X);
        ASSERT_EQ(rnd::state(), axb.stateAfter);

        const std::uint32_t beforeAX = StateBeforeTask3(seed, 10);
        const Task3 ax = ReferenceTask3(beforeAX, Variant::AX);
        rnd::setState(beforeAX);
        LinGenerator{}.GenLinTask3AX(&generated.A, &generated.C);
        ASSERT_EQ(generated.A, ax.A);
        ASSERT_EQ(generated.C, ax.C);
        ASSERT_EQ(rnd::state(), ax.stateAfter);
        rnd::setState(beforeAX);
        LinSolver{}.SolveLinTask3AX(&generated.X);
        ASSERT_EQ(generated.X, ax.X);
        ASSERT_EQ(rnd::state(), ax.stateAfter);
    }
}
