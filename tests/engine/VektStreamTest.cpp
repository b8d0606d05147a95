/*
 * Pins the exact tasks and answers of a few seeds. GenerateVektStream gives the shown data, and
 * SolveAll runs the five solvers one after another after a single srand. Each solver therefore
 * starts where the previous one stopped, and gives the pinned answers only when every earlier
 * solver used exactly its generator's draws. The seeds are 0, a wrapped variant number, one seed
 * for each lambda rule of task 4, and one with a collinear task-5 base.
 */
#include "engine/Rng.h"
#include "tests/engine/VektStream.h"
#include "engine/Vekt_al_otv.h"
#include <gtest/gtest.h>

namespace {

// The defaulted == compares num and den as stored, so an unreduced 22 / 11 does not equal 2 / 1.
struct Fraction {
    std::int32_t num = 0, den = 0;
    bool operator==(const Fraction&) const = default;
};

struct Answers {
    Fraction task1, task2;
    Vec3 c{};
    std::int32_t lenC = 0;
    Fraction task4, task5;
    // Starts true, so for non-collinear seeds EXPECT_FALSE passes only if the solver writes the
    // flag.
    bool collinearBase = true;
};

// All five solvers after one srand, as the answers windows run them.
Answers SolveAll(std::uint32_t seed)
{
    Answers r;
    // One srand only; the solvers run back to back with no state resets between them.
    rnd::srand(seed);
    VektSolver::SolveVektTask1(&r.task1.num, &r.task1.den);
    VektSolver::SolveVektTask2(&r.task2.num, &r.task2.den);
    VektSolver::SolveVektTask3(&r.c, &r.lenC);
    VektSolver::SolveVektTask4(&r.task4.num, &r.task4.den);
    VektSolver::SolveVektTask5(&r.task5.num, &r.task5.den, &r.collinearBase);
    return r;
}

// Equals -1454516000 + 27, the 27th of the wrapped seeds in Seeds().
const std::uint32_t VariantNumber2002 = static_cast<std::uint32_t>(-1454515973);

} // namespace

TEST(VektStream, SeedZeroGivesTheKnownTasksAndAnswers)
{
    const VektTaskData d = GenerateVektStream(0).shown;
    EXPECT_EQ(d.task1.a, (Vec3{6, 7, 6}));
    EXPECT_EQ(d.task1.b, (Vec3{3, -12, 4}));
    EXPECT_EQ(d.task2.a, (Vec3{-1, 2, -2}));
    EXPECT_EQ(d.task2.b, (Vec3{-15, -2, -16})) << "the table row of length sqrt(485)";
    EXPECT_EQ(d.task3.a, (Vec3{-6, -77, -158}));
    EXPECT_EQ(d.task3.b, (Vec3{-3, 40, 78}));
    EXPECT_EQ(d.task4.A, (Vec3{8, 12, 7}));
    EXPECT_EQ(d.task4.B, (Vec3{2, 1, 3}));
    EXPECT_EQ(d.task4.C, (Vec3{8, 10, 5}));
    EXPECT_EQ(d.task5.A, (Vec3{0, 1, 2}));
    EXPECT_EQ(d.task5.B, (Vec3{33, -71, -65}));
    EXPECT_EQ(d.task5.C, (Vec3{3, 1, 1}));
    EXPECT_EQ(d.task5.D, (Vec3{-1, 11, 10}));

    const Answers r = SolveAll(0);
    // -42 = 6·3 + 7·(-12) + 6·4, and 143 = 11·13 from |a|² = 121 and |b|² = 169.
    EXPECT_EQ(r.task1, (Fraction{-42, 143}));
    EXPECT_EQ(r.task2, (Fraction{43, 22})) << "22 is the integer part of sqrt(485)";
    // (-6, -77, -158) × (-3, 40, 78) = (314, 942, -471), whose squared length 1207801 is exactly
    // 1099².
    EXPECT_EQ(r.c, (Vec3{314, 942, -471}));
    EXPECT_EQ(r.lenC, 1099);
    // BA = (6, 11, 4) and BC = (6, 9, 2) give BC × BA = (14, -12, 12) of length 22, and |BC| = 11.
    EXPECT_EQ(r.task4, (Fraction{22, 11}));
    // CB = (30, -72, -66) and CD = (-4, 10, 9) give (12, -6, 12) of length 18; its dot product
    // with CA = (-3, 0, 1) is -24.
    EXPECT_EQ(r.task5, (Fraction{24, 18})) << "the mixed product is -24; num is its absolute value";
    EXPECT_FALSE(r.collinearBase);
}

TEST(VektStream, WrappedVariantNumberGivesTheKnownTasks)
{
    const VektTaskData d = GenerateVektStream(VariantNumber2002).shown;
    EXPECT_EQ(d.task3.a, (Vec3{102, 86, -136}));
    EXPECT_EQ(d.task3.b, (Vec3{-54, -25, 72}));
    EXPECT_EQ(d.task4.A, (Vec3{0, -1, -1})) << "pair row 13 with lambda 0 and mu -1";
    EXPECT_EQ(d.task4.B, (Vec3{0, 0, 0}));
    EXPECT_EQ(d.task4.C, (Vec3{6, -2, -9}));

    const Answers r = SolveAll(VariantNumber2002);
    // The cross product is 698·(4, 0, 3), so its length is exactly 698·5 = 3490.
    EXPECT_EQ(r.c, (Vec3{2792, 0, 2094}));
    EXPECT_EQ(r.lenC, 3490);
    // BA = (0, -1, -1) and BC = (6, -2, -9): BC × BA = (-7, 6, -6) has squared length 121, and so
    // does BC, giving 11 / 11.
    EXPECT_EQ(r.task4, (Fraction{11, 11}));
    // The fraction stays unreduced, as Fraction compares it.
    EXPECT_EQ(r.task5, (Fraction{8000, 24000}));
    EXPECT_FALSE(r.collinearBase);
}

TEST(VektStream, TaskFourDrawsLambdaAndMuByTableRow)
{
    // One seed per rule of lambda, each with negative lambda and mu (odd sign draws).
    const struct {
        std::uint32_t seed;
        Vec3 A, B, C;
    } cases[] = {
        {18, {-2, -7, -3}, {0, 1, 3}, {0, 5, 6}},    // row 0: lambda -2, mu -2
        {31, {-1, 17, -8}, {2, 2, 0}, {2, -13, 8}},  // row 5: lambda -1 from one draw, mu -3
        {8, {-16, -4, 7}, {2, 0, 2}, {16, 2, -3}},   // row 6: lambda -1, mu -2
        {108, {-1, -1, -9}, {3, 1, 3}, {4, -1, 5}},  // row 8: lambda -2, mu -2
    };
    // Only the generators run here; no solver is called.
    for (const auto& c : cases) {
        const VektTaskData d = GenerateVektStream(c.seed).shown;
        EXPECT_EQ(d.task4.A, c.A) << c.seed;
        EXPECT_EQ(d.task4.B, c.B) << c.seed;
        EXPECT_EQ(d.task4.C, c.C) << c.seed;
    }
}

TEST(VektStream, CollinearBaseIsReportedInsteadOfDivided)
{
    const VektStream s = GenerateVektStream(27);
    EXPECT_EQ(s.shown.task5.A, (Vec3{1, 1, 0}));
    EXPECT_EQ(s.shown.task5.B, (Vec3{147, 243, 193}));
    EXPECT_EQ(s.shown.task5.C, (Vec3{3, 3, 1}));
    EXPECT_EQ(s.shown.task5.D, (Vec3{12, 18, 13}));

    const Answers r = SolveAll(27);
    // The zero cross product makes both the mixed product and the base length 0, so no division
    // happens.
    EXPECT_EQ(r.task5, (Fraction{0, 0}));
    EXPECT_TRUE(r.collinearBase);
    // Even on the collinear path the solver leaves the state where task 5's generator did.
    EXPECT_EQ(rnd::state(), s.stateAfter[5]);

    // The flag is optional: the plain call gives the same numbers.
    rnd::setState(s.stateBefore[5]);
    // Starts at -1 so that an output the solver never wrote would show.
    Fraction plain{-1, -1};
    VektSolver::SolveVektTask5(&plain.num, &plain.den);
    EXPECT_EQ(plain, (Fraction{0, 0}));
}
