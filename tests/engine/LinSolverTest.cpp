/*
 * Checks the linear algebra solvers against the generators that produce each task's data. It pins
 * fixed answers for seed 0 and for the student variant on faculties 3 and 10, and checks that
 * matrices of tasks 4 and 7 report their true rank. A sweep over hundreds of seeds runs each
 * solver from the stream state its generator started at and requires it to end at the generator's
 * end state. Its answers are then judged by ExpectAnswerFits against reference maths on the shown
 * data rather than against stored values.
 */
#include "tests/engine/LinStream.h"
#include <gtest/gtest.h>

using lintest::kVariant;

using lintest::Answers;
using lintest::Solve;
using lintest::SolveAll;
using lintest::Product;

namespace {

using Big = std::int64_t;

// Checks the answer of one task against the mathematics of the data it was shown.
void ExpectAnswerFits(int task, int faculty, const LinTaskData& d, const Answers& a)
{
    using lintest::Determinant;
    using lintest::ToVectors;
    // Each case checks an identity on the data, not a stored answer, so any correct answer passes
    // whatever the seed; a task number outside 1 to 9 checks nothing.
    switch (task) {
    case 1:
        EXPECT_EQ(a.detA, Determinant(ToVectors(d.task1.A)));
        EXPECT_EQ(a.detB, Determinant(ToVectors(d.task1.B)));
        // det(AB) equals det(BA), so the one detAB answer must match the determinant of both
        // products.
        EXPECT_EQ(a.detAB, Determinant(ToVectors(Product(d.task1.A, d.task1.B))));
        EXPECT_EQ(a.detAB, Determinant(ToVectors(Product(d.task1.B, d.task1.A))));
        break;
    case 2: EXPECT_EQ(a.det, Determinant(ToVectors(d.task2.M))); break;
    case 3: {
        const Mat3 ax = Product(d.task3.A, a.X);
        // Faculty 10 draws only A and C, so X must satisfy A X = C; the other faculties need A X B
        // = C, compared exactly entry by entry.
        EXPECT_EQ(faculty == 10 ? ax : Product(ax, d.task3.B), d.task3.C);
        break;
    }
    // RankByMinors is the slow reference from LinStream.h and shares no code with the solver.
    case 4: EXPECT_EQ(a.rank, lintest::RankByMinors(ToVectors(d.task4.M))); break;
    case 5:
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.task5.A[i][0] * a.xyz[0] + d.task5.A[i][1] * a.xyz[1] + d.task5.A[i][2] * a.xyz[2],
                      d.task5.b[i]);
        break;
    case 6: {
        // Faculty 10's matrix comes from the two-row generator, so only its first two rows are
        // equations; each of the three columns of F6 must solve every equation.
        const int equations = faculty == 10 ? 2 : 3;
        for (int r = 0; r < equations; ++r)
            for (int j = 0; j < 3; ++j) {
                Big sum = 0;
                for (int k = 0; k < 5; ++k)
                    sum += Big{d.task6.M[r][k]} * a.F6[k][j];
                EXPECT_EQ(sum, 0) << "equation " << r << " solution " << j;
            }
        // Rows 2 to 4 of F6 must read as the 3x3 identity: column j gives unknown j + 2 the value
        // 1 and the other two free unknowns 0.
        for (int k = 2; k < 5; ++k)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(a.F6[k][j], k - 2 == j ? 1 : 0) << "the free variables make the solutions independent";
        break;
    }
    case 7:
        for (int i = 0; i < 4; ++i) {
            Big sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += Big{d.task7.A[i][k]} * a.xyzu[k];
            EXPECT_EQ(sum, d.task7.b[i]);
        }
        break;
    case 8:
        EXPECT_TRUE(a.lambda[0] != a.lambda[1] && a.lambda[0] != a.lambda[2] && a.lambda[1] != a.lambda[2]);
        for (int k = 0; k < 3; ++k) {
            // The last component of each column of V must be positive, which fixes the sign of
            // each eigenvector; the student variant's columns end in 3, 7 and 12.
            EXPECT_GT(a.V[2][k], 0);
            for (int i = 0; i < 3; ++i) {
                Big av = 0;
                for (int j = 0; j < 3; ++j)
                    av += Big{d.task8.A[i][j]} * a.V[j][k];
                // A v = lambda v is checked exactly in 64 bits, so a column may be any positive
                // integer multiple of the eigenvector.
                EXPECT_EQ(av, Big{a.lambda[k]} * a.V[i][k]) << "A v = lambda v, eigenvector " << k;
            }
        }
        break;
    case 9: {
        const Mat3& m = d.task9.A;
        const Mat3 square = Product(m, m);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(a.F9[i][j], d.task9.coef[0] * square[i][j] + d.task9.coef[1] * m[i][j] +
                                          (i == j ? d.task9.coef[2] : 0));
        break;
    }
    }
}

} // namespace

// No generator runs here: after seeding, the solvers draw from the stream as the generators would,
// so seeding and calling tasks in order is enough.
TEST(LinSolver, SeedZeroAnswers)
{
    Answers a;
    lintest::Seed(0);
    // Task 2 must follow task 1 because it starts where task 1 left the stream; faculty 3 has no
    // effect here, since only tasks 3 and 6 branch on faculty.
    Solve(1, 3, a);
    Solve(2, 3, a);
    EXPECT_EQ(a.detA, -8);
    EXPECT_EQ(a.detB, 7);
    EXPECT_EQ(a.detAB, -56);
    EXPECT_EQ(a.det, -50);
}

TEST(LinSolver, StudentVariantFacultyThree)
{
    const Answers a = SolveAll(kVariant, 3);
    // detAB is 30 = 6 × 5, the product of detA and detB.
    EXPECT_EQ((std::array{a.detA, a.detB, a.detAB, a.det}), (std::array{6, 5, 30, -663}));
    EXPECT_EQ(a.X, (Mat3{{{-2, -3, 1}, {-2, -3, 3}, {-4, -2, 0}}}));
    EXPECT_EQ(a.rank, 3);
    EXPECT_EQ(a.xyz, (Vec3{2, 5, 5}));
    EXPECT_EQ(a.F6, (Mat5x3{{{41, 17, 12}, {-32, -13, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    EXPECT_EQ(a.xyzu, (std::array<std::int32_t, 4>{2, 1, -2, 3}));
    EXPECT_EQ(a.lambda, (Vec3{1, 3, -2}));
    // Columns (1/3, 1/3, 1), (2/7, 1/7, 1) and (1/6, 11/12, 1), each times its denominator.
    EXPECT_EQ(a.V, (Mat3{{{1, 2, 2}, {1, 1, 11}, {3, 7, 12}}}));
    EXPECT_EQ(a.F9, (Mat3{{{11, 8, -2}, {-8, -15, 4}, {5, 14, 6}}}));
}

TEST(LinSolver, StudentVariantFacultyTen)
{
    // Only tasks 3 and 6 differ by faculty, yet lambda differs from faculty 3 ({1, 3, -2}); the
    // different draws of those tasks move the stream for every later task.
    const Answers a = SolveAll(kVariant, 10);
    EXPECT_EQ(a.X, (Mat3{{{2, -1, 1}, {2, 0, -3}, {2, -2, -4}}}));
    EXPECT_EQ(a.F6, (Mat5x3{{{1, 11, -1}, {-4, -17, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    EXPECT_EQ(a.lambda, (Vec3{-1, 3, 2}));
}

// Where rows the generator never tests happen to be dependent, the rank is 2.
TEST(LinSolver, RankIsTheTrueRankOfTheShownMatrix)
{
    const struct {
        int task, faculty;
        std::int32_t seed, rank;
    } cases[] = {
        {4, 1, 430, 2}, {4, 4, 637, 2}, {4, 10, 4289, 2}, {4, 3, kVariant, 3},
        {7, 10, 26, 2}, {7, 10, 104, 2}, {7, 10, 1818, 2}, {7, 1, 613, 2}, {7, 3, kVariant, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << " faculty " << c.faculty << " seed " << c.seed);
        // SeedBefore runs the earlier generators, so the stream stands where this task begins for
        // that seed and faculty.
        lintest::SeedBefore(c.seed, c.faculty, c.task);
        LinTaskData d;
        lintest::Generate(c.task, c.faculty, d);
        const auto rank = c.task == 4 ? lintest::RankByMinors(lintest::ToVectors(d.task4.M))
                                      : lintest::RankByMinors(lintest::ToVectors(d.task7.A));
        EXPECT_EQ(rank, c.rank);
        // Only task 4 has a rank answer; for task 7 the rank is checked on the generated matrix
        // alone.
        if (c.task == 4) {
            Answers a;
            // Generate advanced the stream, so it is set back to the task's start before the
            // solver runs.
            lintest::SeedBefore(c.seed, c.faculty, c.task);
            Solve(4, c.faculty, a);
            EXPECT_EQ(a.rank, c.rank);
        }
    }
}

// The Replay rule and the answers' mathematics, task by task along the stream: the
// solver of task k, started where the generator of task k started, ends where it
// ended and answers the data it showed.
TEST(LinSolver, ReplaysItsGeneratorAndAnswersWhatItShowed)
{
    for (int faculty : {3, 4, 10}) {
        // Faculty 4 takes the DetB1 variant of task 3, whose search for a B of determinant 1 the
        // task 3 search tests describe as the slow one.
        const int seeds = faculty == 4 ? 80 : 400;
        for (int i = 0; i < seeds; ++i) {
            // At most 399 × 104729 + 12345 = 41 799 216, well inside int32.
            const std::int32_t seed = i * 104729 + 12345;
            LinTaskData d;
            lintest::Seed(seed);
            // The stream is not reseeded between tasks, so each task begins where the previous
            // generator ended, as it does for a real student.
            for (int task = 1; task <= 9; ++task) {
                SCOPED_TRACE(testing::Message() << "faculty " << faculty << " seed " << seed << " task " << task);
                // The state is recorded before and after the generator, then rewound, so the
                // solver replays exactly the same start.
                const std::uint32_t start = rnd::state();
                lintest::Generate(task, faculty, d);
                const std::uint32_t end = rnd::state();
                rnd::setState(start);
                Answers a;
                Solve(task, faculty, a);
                // ASSERT stops the whole test on a mismatch, since every later task would start
                // from a wrong state.
                ASSERT_EQ(rnd::state(), end);
                ExpectAnswerFits(task, faculty, d, a);
            }
        }
    }
}
