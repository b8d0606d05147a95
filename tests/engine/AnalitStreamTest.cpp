/*
 * Pins the analytic-geometry task stream to fixed numbers. Each test seeds the shared generator,
 * then runs the generators, solvers or checkers of tasks 1 to 7 in task order. They all draw from
 * that one stream, so task k starts wherever task k - 1 left it. GenerateUpTo and GenerateAll
 * replay the generators to reach a given task's start. The tests compare the generated data, the
 * solver answers, or the values the checkers write back into AnalitAnswers, including variants
 * with rejected draws, parallel planes and lines, and a distance that rounds up to an integer in
 * float.
 */
#include "tests/engine/AnalitAnswers.h"
#include "engine/Analit_al.h"
#include "engine/Analit_al_otv.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <gtest/gtest.h>

namespace {

// Negative, so Seed's unsigned cast wraps it; the golden values below hold only for this exact
// number.
constexpr std::int32_t kExampleVariant = -1454515973; // 2002, 3, 2, 5, 7

// The cast keeps the variant's bits, so a negative variant seeds with its value modulo 2^32;
// CoreTest pins the state this produces.
void Seed(std::int32_t variant) { rnd::srand(static_cast<std::uint32_t>(variant)); }

// Seeds and runs the generators of tasks 1 to upTo.
void GenerateUpTo(std::int32_t variant, int upTo, AnalitTaskData& t)
{
    // Runs the generators in task order from a fresh seed. Stopping after task upTo leaves the
    // stream at the start of task upTo + 1, which is how the later tests reach task 6 alone.
    // Fields of tasks after upTo keep whatever t held.
    Seed(variant);
    if (upTo >= 1)
        AnalitGenerator::GenAnalitTask1(&t.task1.P, &t.task1.M);
    if (upTo >= 2)
        AnalitGenerator::GenAnalitTask2(&t.task2.P1, &t.task2.P2);
    if (upTo >= 3)
        AnalitGenerator::GenAnalitTask3(&t.task3.linePoint, &t.task3.P, &t.task3.lineDir);
    if (upTo >= 4)
        AnalitGenerator::GenAnalitTask4(&t.task4.M, &t.task4.linePoint, &t.task4.lineDir, &t.task4.K);
    if (upTo >= 5)
        AnalitGenerator::GenAnalitTask5(&t.task5.M, &t.task5.P);
}

AnalitTaskData GenerateAll(std::int32_t variant)
{
    // Seeds once and chains all seven generators; moving any call changes the data of every task
    // after it, since they share one stream.
    AnalitTaskData t;
    Seed(variant);
    AnalitGenerator::GenAnalitTask1(&t.task1.P, &t.task1.M);
    AnalitGenerator::GenAnalitTask2(&t.task2.P1, &t.task2.P2);
    AnalitGenerator::GenAnalitTask3(&t.task3.linePoint, &t.task3.P, &t.task3.lineDir);
    AnalitGenerator::GenAnalitTask4(&t.task4.M, &t.task4.linePoint, &t.task4.lineDir, &t.task4.K);
    AnalitGenerator::GenAnalitTask5(&t.task5.M, &t.task5.P);
    AnalitGenerator::GenAnalitTask6(&t.task6.l1Point, &t.task6.l1Dir, &t.task6.l2Point, &t.task6.l2Dir);
    AnalitGenerator::GenAnalitTask7(&t.task7.M, &t.task7.linePoint, &t.task7.lineDir);
    return t;
}

} // namespace

// Golden data of the example variant; a change in any draw, or in the order of draws, shifts every
// value after it.
TEST(AnalitStream, ExampleVariantData)
{
    const AnalitTaskData t = GenerateAll(kExampleVariant);
    EXPECT_EQ(t.task1.P, (PlaneCoeffs{-1, 2, -2, 3}));
    EXPECT_EQ(t.task1.M, (Vec3{9, 0, 3}));
    EXPECT_EQ(t.task2.P1, (PlaneCoeffs{1, 3, -3, 2}));
    EXPECT_EQ(t.task2.P2, (PlaneCoeffs{2, 7, 1, 1}));
    EXPECT_EQ(t.task3.linePoint, (Vec3{7, 8, 2}));
    EXPECT_EQ(t.task3.P, (PlaneCoeffs{-1, -3, 2, 7}));
    EXPECT_EQ(t.task3.lineDir, (Vec3{8, -1, 5}));
    EXPECT_EQ(t.task4.M, (Vec3{-3, -1, -2}));
    EXPECT_EQ(t.task4.linePoint, (Vec3{4, -6, -2}));
    EXPECT_EQ(t.task4.lineDir, (Vec3{-3, 7, 6}));
    EXPECT_EQ(t.task4.K, (Vec3{2, -3, 5}));
    EXPECT_EQ(t.task5.M, (Vec3{-1, 3, 6}));
    EXPECT_EQ(t.task5.P, (PlaneCoeffs{7, -8, 10, -1094}));
    EXPECT_EQ(t.task6.l1Point, (Vec3{0, 1, 1}));
    EXPECT_EQ(t.task6.l1Dir, (Vec3{-42, 56, 60}));
    EXPECT_EQ(t.task6.l2Point, (Vec3{3, 0, 1}));
    EXPECT_EQ(t.task6.l2Dir, (Vec3{-18, 36, 24}));
    EXPECT_EQ(t.task7.M, (Vec3{-8, 6, 15}));
    EXPECT_EQ(t.task7.linePoint, (Vec3{1, 0, 3}));
    EXPECT_EQ(t.task7.lineDir, (Vec3{7, -6, -6}));
}

TEST(AnalitStream, RejectedDrawsRepeatTheirWholeGroup)
{
    // Seed 6812 repeats every rejection of the stream: task 1's index pair (three tries)
    // and its point, task 2's attempt (three tries, ending on the pair (1, 0)) with its
    // index pair inside, triples of tasks 3 to 5, task 6's u and its weights.
    const AnalitTaskData t = GenerateAll(6812);
    EXPECT_EQ(t.task1.P, (PlaneCoeffs{-1, -8, 4, -27}));
    EXPECT_EQ(t.task1.M, (Vec3{36, -9, -18}));
    EXPECT_EQ(t.task2.P1, (PlaneCoeffs{-3, 1, 1, -4}));
    EXPECT_EQ(t.task2.P2, (PlaneCoeffs{-2, 1, -2, 2}));
    EXPECT_EQ(t.task3.linePoint, (Vec3{3, 5, 7}));
    EXPECT_EQ(t.task3.P, (PlaneCoeffs{-3, 2, 1, -38}));
    EXPECT_EQ(t.task3.lineDir, (Vec3{-9, -7, -3}));
    EXPECT_EQ(t.task4.M, (Vec3{0, 2, -5}));
    EXPECT_EQ(t.task4.linePoint, (Vec3{-1, -7, 7}));
    EXPECT_EQ(t.task4.lineDir, (Vec3{-7, 3, -5}));
    EXPECT_EQ(t.task4.K, (Vec3{0, 6, -1}));
    EXPECT_EQ(t.task5.M, (Vec3{6, -2, 5}));
    EXPECT_EQ(t.task5.P, (PlaneCoeffs{7, -10, -8, -448}));
    EXPECT_EQ(t.task6.l1Point, (Vec3{0, 3, 0}));
    EXPECT_EQ(t.task6.l1Dir, (Vec3{-54, 21, -56}));
    EXPECT_EQ(t.task6.l2Point, (Vec3{2, 2, 2}));
    EXPECT_EQ(t.task6.l2Dir, (Vec3{-24, 14, -34}));
    EXPECT_EQ(t.task7.M, (Vec3{4, 5, 6}));
    EXPECT_EQ(t.task7.linePoint, (Vec3{1, 1, 3}));
}

TEST(AnalitStream, TaskSevenDrawsLambdaAndMuByTableRow)
{
    // One seed per rule of lambda, each with negative lambda and mu (odd sign draws).
    const struct {
        std::int32_t seed;
        Vec3 M, linePoint, lineDir;
    } cases[] = {
        {26, {-1, -4, -1}, {1, 0, 2}, {0, 4, 3}},   // row 0: lambda -1, mu -2
        {6, {-2, -13, -5}, {0, 2, 3}, {0, 15, 8}},  // row 4: lambda -1 from one draw, mu -2
        {21, {-6, 7, 9}, {2, 1, 0}, {7, -6, -6}},   // row 12: lambda -1, mu -1
        {23, {-3, 4, -7}, {0, 3, 1}, {1, -2, 2}},   // row 8: lambda -2, mu -1
    };
    // Each seed runs the full chain, since task 7's draws come only after tasks 1 to 6 have taken
    // theirs; the seed labels each failure.
    for (const auto& c : cases) {
        const AnalitTaskData t = GenerateAll(c.seed);
        EXPECT_EQ(t.task7.M, c.M) << c.seed;
        EXPECT_EQ(t.task7.linePoint, c.linePoint) << c.seed;
        EXPECT_EQ(t.task7.lineDir, c.lineDir) << c.seed;
    }
}

TEST(AnalitStream, ExampleVariantAnswers)
{
    // One seed, then the solvers in task order, so each starts where its generator did. Every
    // output starts at a sentinel that no expected value equals, so a solver that writes nothing
    // fails.
    Seed(kExampleVariant);
    std::int32_t d1 = -1;
    AnalitSolver::SolveAnalitTask1(&d1);
    Vec3 point{}, dir{};
    std::int32_t den = -1;
    AnalitSolver::SolveAnalitTask2(&point, &dir, &den);
    Vec3 m3{};
    AnalitSolver::SolveAnalitTask3(&m3);
    PlaneCoeffs p4{};
    std::int32_t kInP = -1;
    AnalitSolver::SolveAnalitTask4(&p4, &kInP);
    Vec3 mpr{};
    AnalitSolver::SolveAnalitTask5(&mpr);
    float d6 = -1;
    AnalitSolver::SolveAnalitTask6(&d6);
    std::int32_t d7 = -1;
    AnalitSolver::SolveAnalitTask7(&d7);

    EXPECT_EQ(d1, 4);
    EXPECT_EQ(point, (Vec3{-11, 3, 0}));
    EXPECT_EQ(dir, (Vec3{24, -7, 1}));
    EXPECT_EQ(den, 1);
    EXPECT_EQ(m3, (Vec3{39, 4, 22}));
    EXPECT_EQ(p4, (PlaneCoeffs{30, 42, -34, 64}));
    EXPECT_EQ(kInP, 0);
    EXPECT_EQ(mpr, (Vec3{34, -37, 56}));
    // A float quotient, compared within a few ULPs: the triple product's magnitude 2376 over the
    // cross length 961.8, as the task 6 entries test below works out.
    EXPECT_FLOAT_EQ(d6, 2.4703724f);
    EXPECT_EQ(d7, 4);
}

TEST(AnalitStream, CheckerChainToTabSevenRebuildsTheShownData)
{
    // Tabs 1 to 6 hold zeros, as in a new window; only their checkers' draws matter.
    AnalitAnswers a;
    a.t7.M0 = {1, 0, 3};
    a.t7.M0M = {-9, 6, 12}; // M - M0 for M = (-8, 6, 15)
    a.t7.S = {7, -6, -6};
    a.t7.crossLen = 48;     // |(36, 30, 12)| = 48.37...
    // |(7, -6, -6)| = sqrt(49 + 36 + 36) = 11 exactly.
    a.t7.lenS = 11;
    // The integer part of 48.37 / 11 = 4.40.
    a.t7.d = 4;
    // RunCheckers runs the checkers of tabs 1 to 7 from this seed, so tab 7's checker meets the
    // stream where task 7's generator began.
    Seed(kExampleVariant);
    RunCheckers(a, 7);
    for (const AnswerSlot& slot : Slots(a, 7))
        EXPECT_FALSE(slot.wrong());
}

TEST(AnalitStream, ExampleVariantTaskSixEntries)
{
    AnalitAnswers a;
    a.t6.S1S2 = {Vec3{-42, 56, 60}, Vec3{-18, 36, 24}};
    // M2 - M1 = (3, 0, 1) - (0, 1, 1).
    a.t6.M1M2 = {3, -1, 0};
    a.t6.M1 = {0, 1, 1};
    a.t6.M2 = {3, 0, 1};
    // (3, -1, 0) · (-816, -72, -504) = -2448 + 72 = -2376; its magnitude is the entry judged
    // right.
    a.t6.mixed = 2376;
    a.t6.crossLen = 961; // |(-816, -72, -504)| = 961.8...
    a.t6.d = 2;          // 2.47...
    Seed(kExampleVariant);
    RunCheckers(a, 6);
    for (const AnswerSlot& slot : Slots(a, 6))
        EXPECT_FALSE(slot.wrong());
}

TEST(AnalitStream, ParallelPlanesOfTaskTwo)
{
    // The rejection test of the generator misses these planes; the variant stays as issued.
    constexpr std::int32_t kSeed = 305;
    AnalitTaskData t;
    // Two tasks suffice: the pinned planes share the normal (1, -2, -3) and differ only in the
    // free term, 2 against 3.
    GenerateUpTo(kSeed, 2, t);
    EXPECT_EQ(t.task2.P1, (PlaneCoeffs{1, -2, -3, 2}));
    EXPECT_EQ(t.task2.P2, (PlaneCoeffs{1, -2, -3, 3}));

    Seed(kSeed);
    std::int32_t d1 = 0;
    // Task 1's solver runs first so that task 2's solver starts from the stream position where
    // task 2's generator started.
    AnalitSolver::SolveAnalitTask1(&d1);
    // Outputs start at 7, so the zeros below show that the solver wrote them.
    Vec3 point{7, 7, 7}, dir{7, 7, 7};
    std::int32_t den = 7;
    AnalitSolver::SolveAnalitTask2(&point, &dir, &den);
    EXPECT_EQ(den, 0) << "no common line";
    EXPECT_EQ(dir, (Vec3{0, 0, 0}));
    EXPECT_EQ(point, (Vec3{0, 0, 0}));

    AnalitAnswers a;
    a.t2.M = {0, 0, 0};
    a.t2.n1n2S = {Vec3f{1, -2, -3}, Vec3f{1, -2, -3}, Vec3f{0, 0, 0}};
    a.t2.x0 = {1, 1};
    Seed(kSeed);
    // The checker overwrites each typed entry; every slot of tab 2 comes back 0 whatever was
    // typed, the normals and x0 included.
    RunCheckers(a, 2);
    EXPECT_EQ(a.t2.M, (Vec3f{0, 0, 0})) << "no line, so no point of it is judged";
    EXPECT_EQ(a.t2.n1n2S, (Mat3f{Vec3f{0, 0, 0}, Vec3f{0, 0, 0}, Vec3f{0, 0, 0}}));
    for (const FloatPair& point0 : {a.t2.x0, a.t2.y0, a.t2.z0})
        EXPECT_EQ(point0, (FloatPair{0, 0}));
    for (const FloatPair& component : {a.t2.m, a.t2.n, a.t2.p})
        EXPECT_EQ(component, (FloatPair{0, 0}));
}

TEST(AnalitStream, ParallelLinesOfTaskSixHaveADistance)
{
    struct Case {
        std::int32_t seed;
        Vec3 l1Dir, l2Dir;
        float distance;
        std::int32_t integerPart;
    } cases[] = {
        {6058, {0, -1, -2}, {0, 2, 4}, 4.0249224f, 4},          // 9 / sqrt(5)
        {4498, {192, -240, 144}, {144, -180, 108}, 0.0f, 0},     // the same line twice
        {1588, {3, -4, -2}, {0, 0, 0}, 0.45485884f, 0},          // l2 without direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        AnalitTaskData t;
        // Tasks 1 to 5 first, then task 6's generator alone, from where task 5 left the stream.
        GenerateUpTo(c.seed, 5, t);
        AnalitGenerator::GenAnalitTask6(&t.task6.l1Point, &t.task6.l1Dir, &t.task6.l2Point, &t.task6.l2Dir);
        EXPECT_EQ(t.task6.l1Dir, c.l1Dir);
        EXPECT_EQ(t.task6.l2Dir, c.l2Dir);

        // Regenerating tasks 1 to 5 rewinds the stream to task 6's start, so the solver replays
        // the draws the generator just made; the same rewind comes before the checker below.
        GenerateUpTo(c.seed, 5, t);
        float d = -1;
        AnalitSolver::SolveAnalitTask6(&d);
        // The first case has l2Dir = -2 · l1Dir; the repeated line gives a distance of 0.
        EXPECT_FLOAT_EQ(d, c.distance);

        AnalitAnswers a;
        a.t6.d = c.integerPart;
        GenerateUpTo(c.seed, 5, t);
        // RunChecker judges tab 6 alone, so the stream must already stand at task 6's start,
        // unlike RunCheckers, which follows a bare seed.
        RunChecker(a, 6);
        // The typed integer part comes back 0, as do the mixed and cross-length entries left at 0.
        EXPECT_EQ(a.t6.d, 0);
        EXPECT_EQ(a.t6.mixed, 0) << "the triple product of parallel directions is 0";
        EXPECT_EQ(a.t6.crossLen, 0);
    }
}

TEST(AnalitStream, TaskSixDistanceJustBelowAnIntegerIsJudgedAsPrinted)
{
    // 13202 / sqrt(43573202) = 1.99999995...: the answers print the float 2, so 2 is right.
    constexpr auto kVariant = static_cast<std::int32_t>(3280535635u);
    AnalitTaskData t;
    GenerateUpTo(kVariant, 5, t);
    float d = 0;
    AnalitSolver::SolveAnalitTask6(&d);
    // 6601^2 = 43573201, one below 43573202, so the length is 6601.00008 and 13202 over it is
    // 1.99999995, which the float result rounds to exactly 2.0.
    EXPECT_EQ(d, 2.0f);

    AnalitAnswers a;
    a.t6.mixed = 13202;
    // The integer part of 6601.00008.
    a.t6.crossLen = 6601;
    a.t6.d = 2;
    GenerateUpTo(kVariant, 5, t);
    // With the stream at task 6's start, each of the three entries comes back 0.
    RunChecker(a, 6);
    EXPECT_EQ(a.t6.mixed, 0);
    EXPECT_EQ(a.t6.crossLen, 0);
    EXPECT_EQ(a.t6.d, 0);
}
