// Verdict rules of the analytic geometry checkers on the example variant's data.
#include "tests/engine/AnalitAnswers.h"
#include "engine/Rng.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kExampleVariant = -1454515973;
constexpr std::int32_t kParallelPlanesVariant = 305;

// Seeds, runs the checker chain up to the task and returns the answers with verdicts.
AnalitAnswers Checked(AnalitAnswers a, int task, std::int32_t variant = kExampleVariant)
{
    rnd::srand(static_cast<std::uint32_t>(variant));
    RunCheckers(a, task);
    return a;
}

bool AllRight(AnalitAnswers& a, int task)
{
    for (const AnswerSlot& slot : Slots(a, task))
        if (slot.wrong())
            return false;
    return true;
}

} // namespace

TEST(AnalitChecker, FloatsAreRightWithinLessThanOneHundredth)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float entry;
        bool right;
    };
    // Task 1's distance is 4.
    for (const Case& c : {Case{4.0f, true}, Case{4.005f, true}, Case{3.991f, true}, Case{4.0099f, true},
                          Case{4.01f, false}, Case{3.99f, false}, Case{4.02f, false}, Case{-4.0f, false},
                          Case{nan, false}, Case{inf, false}}) {
        AnalitAnswers a;
        a.t1.d = c.entry;
        EXPECT_EQ(Checked(a, 1).t1.d, c.right ? 0.0f : 1.0f) << c.entry;
    }
    // With parallel planes S = [n1, n2] is 0: 0.01 typed is still exactly 0.01 off.
    for (const Case& c : {Case{0.0f, true}, Case{0.0099f, true}, Case{-0.0099f, true}, Case{0.01f, false},
                          Case{-0.01f, false}}) {
        AnalitAnswers a;
        a.t2.n1n2S[2] = {c.entry, 0, 0};
        const float verdict = c.right ? 0.0f : 1.0f;
        EXPECT_EQ(Checked(a, 2, kParallelPlanesVariant).t2.n1n2S[2], (Vec3f{verdict, 0.0f, 0.0f})) << c.entry;
    }
}

// P: -x + 2y - 2z + 3 = 0, M(9, 0, 3), distance 4.
TEST(AnalitChecker, TaskOneTakesAnyEquationOfPAndAnyPointOfIt)
{
    const struct {
        PlaneCoeffs P;
        Vec3 point0;
        std::int32_t planeVerdict, pointVerdict;
    } cases[] = {
        {{-1, 2, -2, 3}, {3, 0, 0}, 0, 0},
        {{2, -4, 4, -6}, {1, -1, 0}, 0, 0},  // another multiple, another point of P
        {{-3, 6, -6, 9}, {0, 0, 1}, 0, 1},   // (0, 0, 1) misses P
        {{-1, 2, -2, 3}, {9, 0, 3}, 0, 1},   // M is not on P
        {{-1, 2, -2, -3}, {3, 0, 0}, 1, 0},
        {{1, 2, -2, 3}, {-1, -2, 0}, 1, 0},
        {{0, 0, 0, 0}, {3, 0, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t1.d = 4;
        a.t1.P = c.P;
        a.t1.point0 = c.point0;
        a = Checked(a, 1);
        const std::int32_t p = c.planeVerdict, q = c.pointVerdict;
        EXPECT_EQ(a.t1.P, (PlaneCoeffs{p, p, p, p})) << c.P[0] << " " << c.P[3];
        EXPECT_EQ(a.t1.point0, (Vec3{q, q, q})) << c.point0[0];
        EXPECT_EQ(a.t1.d, 0.0f);
    }
}

TEST(AnalitChecker, TaskTwoAcceptsAnyPointOfTheLine)
{
    // Line of the example: (-11, 3, 0) + t (24, -7, 1).
    struct Case {
        Vec3f point;
        bool right;
    } cases[] = {
        {{-11, 3, 0}, true},
        {{13, -4, 1}, true},
        {{1, -0.5f, 0.5f}, true},
        {{-11.005f, 3, 0}, true},
        {{-11, 3, 0.02f}, false}, // 0.01998 from the line
        {{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        AnalitAnswers a;
        a.t2.M = c.point;
        // The canonical point is right, the parametric one is c.point.
        a.t2.x0 = {-11, c.point[0]};
        a.t2.y0 = {3, c.point[1]};
        a.t2.z0 = {0, c.point[2]};
        a = Checked(a, 2);
        const float verdict = c.right ? 0.0f : 1.0f;
        EXPECT_EQ(a.t2.M, (Vec3f{verdict, verdict, verdict}));
        for (const FloatPair& coordinate : {a.t2.x0, a.t2.y0, a.t2.z0})
            EXPECT_EQ(coordinate, (FloatPair{0.0f, verdict}));
    }
}

TEST(AnalitChecker, TaskTwoJudgesNormalsAndSByTheFormulaAndEachDirectionAsAMultiple)
{
    // n1 = (1, 3, -3), n2 = (2, 7, 1), S = [n1, n2] = (24, -7, 1).
    const struct {
        Vec3f canonical, parametric;
        float canonicalVerdict, parametricVerdict;
    } cases[] = {
        {{24, -7, 1}, {-48, 14, -2}, 0, 0},
        {{12, -3.5f, 0.5f}, {2.4f, -0.7f, 0.1f}, 0, 0},
        {{24, -7, 1.02f}, {-24, -7, 1}, 1, 1},
        {{0, 0, 0}, {24, 7, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t2.n1n2S = {Vec3f{1, 3, -3}, Vec3f{2, 7, 1}, Vec3f{24, -7, 1}};
        a.t2.m = {c.canonical[0], c.parametric[0]};
        a.t2.n = {c.canonical[1], c.parametric[1]};
        a.t2.p = {c.canonical[2], c.parametric[2]};
        a = Checked(a, 2);
        EXPECT_EQ(a.t2.n1n2S, (Mat3f{Vec3f{0, 0, 0}, Vec3f{0, 0, 0}, Vec3f{0, 0, 0}}));
        const FloatPair verdicts{c.canonicalVerdict, c.parametricVerdict};
        EXPECT_EQ(a.t2.m, verdicts) << c.canonical[0] << " / " << c.parametric[0];
        EXPECT_EQ(a.t2.n, verdicts);
        EXPECT_EQ(a.t2.p, verdicts);
    }
    // S stays the formula [n1, n2]: its opposite is wrong component by component.
    AnalitAnswers a;
    a.t2.n1n2S = {Vec3f{1, 3, -3}, Vec3f{2, 7, 1}, Vec3f{-24, 7, 1}};
    EXPECT_EQ(Checked(a, 2).t2.n1n2S[2], (Vec3f{1, 1, 0}));
}

TEST(AnalitChecker, ParallelPlanesLeaveTheMissingLineUnjudged)
{
    // Variant 305: P1 = (1, -2, -3, 2) and P2 = (1, -2, -3, 3) are parallel.
    AnalitAnswers a;
    a.t2.M = {5, -1, 7};
    a.t2.x0 = {1, 2};
    a.t2.y0 = {3, 4};
    a.t2.z0 = {5, 6};
    a.t2.m = {1, 0};
    a.t2.n = {2, 0};
    a.t2.p = {3, 0};
    a.t2.n1n2S = {Vec3f{1, -2, -3}, Vec3f{1, -2, -3}, Vec3f{0, 0, 0}};
    AnalitAnswers right = Checked(a, 2, kParallelPlanesVariant);
    EXPECT_TRUE(AllRight(right, 2));

    a.t2.n1n2S[1] = {1, -2, 3};
    a = Checked(a, 2, kParallelPlanesVariant);
    EXPECT_EQ(a.t2.n1n2S[1], (Vec3f{0, 0, 1})) << "the normals are still judged";
    EXPECT_EQ(a.t2.M, (Vec3f{0, 0, 0}));
}

TEST(AnalitChecker, TaskFourTakesAnyEquationOfThePlaneButNByItsFormula)
{
    const struct {
        PlaneCoeffs P;
        std::int32_t verdict;
    } cases[] = {{{30, 42, -34, 64}, 0}, {{-30, -42, 34, -64}, 0}, {{15, 21, -17, 32}, 0},
                 {{15, 21, -17, 33}, 1}, {{15, 21, 17, 32}, 1},     {{0, 0, 0, 0}, 1}};
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t4 = {{-7, 5, 0}, {-3, 7, 6}, {-30, -42, 34}, c.P, {4, -6, -2}};
        a = Checked(a, 4);
        EXPECT_EQ(a.t4.P, (PlaneCoeffs{c.verdict, c.verdict, c.verdict, c.verdict})) << c.P[3];
        EXPECT_EQ(a.t4.n, (Vec3{1, 1, 1})) << "n = [M0M, S] has one sign";
    }
}

TEST(AnalitChecker, TaskFourWithMOnTheLineTakesAnyPlaneThroughTheLine)
{
    // Variant 1657016915: M = (3, 5, -2) lies on the line (-4, 1, 4) + t (-7, -4, 6), so
    // n = [M0M, S] = 0 and the plane is not determined.
    const struct {
        PlaneCoeffs P;
        std::int32_t verdict;
    } cases[] = {{{0, 0, 0, 0}, 0}, {{6, 0, 7, -4}, 0}, {{4, -7, 0, 23}, 0}, {{6, 0, 7, -5}, 1}, {{1, 1, 1, 1}, 1},
                 {{0, 0, 0, 1}, 1}};
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t4 = {{7, 4, -6}, {-7, -4, 6}, {0, 0, 0}, c.P, {-4, 1, 4}};
        a = Checked(a, 4, 1657016915);
        EXPECT_EQ(a.t4.P, (PlaneCoeffs{c.verdict, c.verdict, c.verdict, c.verdict})) << c.P[0] << " " << c.P[3];
        EXPECT_EQ(a.t4.n, (Vec3{0, 0, 0}));
    }
}

TEST(AnalitChecker, TaskSevenTakesM0MEitherWay)
{
    // M = (-8, 6, 15), M0 = (1, 0, 3), S = (7, -6, -6): M - M0 = (-9, 6, 12),
    // |[M0M, S]| = sqrt(2340) = 48.37, d = 4.39.
    const struct {
        Vec3 m0m;
        std::int32_t verdict;
    } cases[] = {{{-9, 6, 12}, 0}, {{9, -6, -12}, 0}, {{9, 6, 12}, 1}, {{-9, 6, -12}, 1}};
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t7 = {c.m0m, {7, -6, -6}, 48, 11, 4, {1, 0, 3}};
        a = Checked(a, 7);
        EXPECT_EQ(a.t7.M0M, (Vec3{c.verdict, c.verdict, c.verdict})) << c.m0m[0] << " " << c.m0m[1];
        EXPECT_EQ(a.t7.crossLen, 0);
        EXPECT_EQ(a.t7.d, 0);
    }
}

// The distance d of tasks 6 and 7 is a quotient of lengths whose fields take their integer
// part or nearest integer: d takes the integer part or the nearest integer of the
// quotient worked from either form as well as of the exact distance.
TEST(AnalitChecker, IntegerLengthFieldsTakeTheIntegerPartOrTheNearestInteger)
{
    const struct {
        std::int32_t variant;
        int task;
        std::int32_t crossLen, d, crossVerdict, dVerdict;
    } cases[] = {
        // Task 6: |[S1, S2]| = sqrt(87200) = 295.3, d = 580 / 295.3 = 1.96 (580 / 295 = 1.97);
        // task 7: |[M0M, S]| = sqrt(1924) = 43.86 over |S| = 5, d = 8.77 (8.6 and 8.8).
        {5, 6, 295, 1, 0, 0}, {5, 6, 295, 2, 0, 0}, {5, 6, 296, 3, 1, 1}, {5, 6, 294, 0, 1, 1},
        {5, 7, 43, 8, 0, 0},  {5, 7, 44, 9, 0, 0},  {5, 7, 45, 10, 1, 1}, {5, 7, 42, 7, 1, 1},
        // |[S1, S2]| = sqrt 6 = 2.45 takes 2, the modulus is 11: 11 / 2 = 5.5 gives 5 and 6
        // whatever crossLen holds, the exact 4.49 gives 4.
        {9395, 6, 2, 4, 0, 0}, {9395, 6, 2, 5, 0, 0}, {9395, 6, 2, 6, 0, 0}, {9395, 6, 3, 6, 1, 0},
        {9395, 6, 2, 3, 0, 1}, {9395, 6, 2, 7, 0, 1},
        // sqrt(31466) = 177.39 takes 177: 266 / 177 = 1.503, exactly 1.4996.
        {1328, 6, 177, 2, 0, 0}, {1328, 6, 177, 1, 0, 0}, {1328, 6, 178, 3, 1, 1}, {1328, 6, 177, 0, 0, 1},
        // sqrt 34 = 5.83 takes 5 and 6: 18 / 5 = 3.6, 18 / 6 = 3, exactly 3.09.
        {507, 6, 5, 4, 0, 0}, {507, 6, 6, 3, 0, 0}, {507, 6, 4, 5, 1, 1}, {507, 6, 6, 2, 0, 1},
        // Parallel lines, S2 = -2 S1: no quotient, d from a point of one line to the other, 4.02.
        {6058, 6, 0, 4, 0, 0}, {6058, 6, 0, 5, 0, 1}, {6058, 6, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t6.crossLen = a.t7.crossLen = c.crossLen;
        a.t6.d = a.t7.d = c.d;
        a = Checked(a, c.task, c.variant);
        EXPECT_EQ(c.task == 6 ? a.t6.crossLen : a.t7.crossLen, c.crossVerdict)
            << c.variant << ", task " << c.task << ": " << c.crossLen;
        EXPECT_EQ(c.task == 6 ? a.t6.d : a.t7.d, c.dVerdict) << c.variant << ", task " << c.task << ": " << c.d;
    }
    // Variant -1454515973, task 6: |[S1, S2]| = 961.8.
    AnalitAnswers a;
    a.t6.crossLen = 962;
    EXPECT_EQ(Checked(a, 6).t6.crossLen, 0);
}

TEST(AnalitChecker, TasksThreeToFiveJudgeEachComponentAlone)
{
    AnalitAnswers a;
    a.t3 = {4, 7, 8, 2, 8, -1, 5, {39, 4, 22}};
    a.t4 = {{-7, 5, 0}, {-3, 7, 6}, {30, 42, -34}, {30, 42, -34, 64}, {4, -6, -2}};
    a.t5 = {-1, 3, 6, 7, -8, 10, 5, {34, -37, 56}};
    AnalitAnswers right = Checked(a, 5);
    for (int task : {3, 4, 5})
        EXPECT_TRUE(AllRight(right, task)) << "task " << task;

    a.t3.y0 = 9;
    a.t4.n[1] = 41;
    a.t5.Mpr[2] = 57;
    a = Checked(a, 5);
    EXPECT_EQ(a.t3.y0, 1);
    EXPECT_EQ(a.t3.M, (Vec3{0, 0, 0}));
    EXPECT_EQ(a.t4.n, (Vec3{0, 1, 0}));
    EXPECT_EQ(a.t4.P, (PlaneCoeffs{0, 0, 0, 0}));
    EXPECT_EQ(a.t5.Mpr, (Vec3{0, 0, 1}));
}

TEST(AnalitChecker, TaskSixTakesM1M2EitherWayAsOneGroup)
{
    AnalitAnswers a;
    a.t6.S1S2 = {Vec3{-42, 56, 60}, Vec3{-18, 36, 24}};
    a.t6.M1 = {0, 1, 1};
    a.t6.M2 = {3, 0, 1};
    a.t6.mixed = 2376;
    a.t6.crossLen = 961;
    a.t6.d = 2;
    struct Case {
        Vec3 m1m2;
        std::int32_t verdict;
    } cases[] = {{{3, -1, 0}, 0}, {{-3, 1, 0}, 0}, {{3, -1, 1}, 1}, {{3, 1, 0}, 1}};
    for (const Case& c : cases) {
        a.t6.M1M2 = c.m1m2;
        AnalitAnswers checked = Checked(a, 6);
        EXPECT_EQ(checked.t6.M1M2, (Vec3{c.verdict, c.verdict, c.verdict}));
        EXPECT_EQ(checked.t6.M2, (Vec3{0, 0, 0}));
    }
    a.t6.M2 = {3, 0, 2};
    a.t6.d = 3;
    a = Checked(a, 6);
    EXPECT_EQ(a.t6.M2, (Vec3{0, 0, 1}));
    EXPECT_EQ(a.t6.d, 1);
    EXPECT_EQ(a.t6.mixed, 0);
}

TEST(AnalitChecker, EarlierFieldsDoNotChangeALaterVerdict)
{
    AnalitAnswers fresh;
    fresh.t5 = {-1, 3, 6, 7, -8, 10, 5, {34, -37, 56}};
    AnalitAnswers used = fresh;
    used.t1 = {17, {5, 5, 5, 5}, {1, 2, 3}};
    used.t2.M = {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()};
    used.t4.P = {1, 1, 1, 1};
    fresh = Checked(fresh, 5);
    used = Checked(used, 5);
    EXPECT_TRUE(AllRight(fresh, 5));
    EXPECT_TRUE(AllRight(used, 5));
}

// A direction is c·S with c fixed by the entry at S's largest component, and must be
// large enough to fix a direction at all. VariantNumber 75: S = (-9, 1, -12), so -2.40
// gives c = 0.2 and -1.81 lies exactly 0.01 from -1.8. The example: S = (24, -7, 1).
TEST(AnalitChecker, TaskTwoDirectionsAreMultiplesAtTheEdges)
{
    const struct {
        std::int32_t variant;
        Vec3f typed;
        float verdict;
    } cases[] = {
        {75, {-1.81f, 0.20f, -2.40f}, 1.0f},           {75, {-1.8f, 0.2f, -2.4f}, 0.0f},
        {75, {-1.8099f, 0.2f, -2.4f}, 0.0f},           {75, {9, -1, 12}, 0.0f},
        {kExampleVariant, {0.01f, 0, 0}, 1.0f},        {kExampleVariant, {0.024f, -0.007f, 0.001f}, 1.0f},
        {kExampleVariant, {0.96f, -0.28f, 0.04f}, 0.0f}, {kExampleVariant, {2.4f, -0.7f, 0.1f}, 0.0f},
        {kExampleVariant, {2400000, -700000, 100000}, 0.0f},
    };
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t2.m = {c.typed[0], c.typed[0]};
        a.t2.n = {c.typed[1], c.typed[1]};
        a.t2.p = {c.typed[2], c.typed[2]};
        a = Checked(a, 2, c.variant);
        const FloatPair verdicts{c.verdict, c.verdict};
        EXPECT_EQ(a.t2.m, verdicts) << c.variant << ": " << c.typed[0] << " " << c.typed[1] << " " << c.typed[2];
        EXPECT_EQ(a.t2.n, verdicts);
        EXPECT_EQ(a.t2.p, verdicts);
    }
}

// Points of the example's line (-11, 3, 0) + t (24, -7, 1) far out, where a float step
// exceeds 0.01.
TEST(AnalitChecker, PointsOfTheLineAreRightAtAnyMagnitude)
{
    const struct {
        Vec3f point;
        float verdict;
    } cases[] = {{{2399989, -699997, 100000}, 0.0f}, {{-2400011, 700003, -100000}, 0.0f},
                 {{2399989, -699997, 100000.5f}, 1.0f}};
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t2.M = c.point;
        EXPECT_EQ(Checked(a, 2).t2.M, (Vec3f{c.verdict, c.verdict, c.verdict})) << c.point[2];
    }
}

// VariantNumber 33: the line (10, 6, 1) + t (1, 2, 8) lies in -2x - 3y + z + 37 = 0, so
// every point of it is a point of intersection; t0 is the parameter of the M typed.
TEST(AnalitChecker, TaskThreeWithTheLineInThePlaneTakesAnyPointOfIt)
{
    const struct {
        std::int32_t t0;
        Vec3 M;
        std::int32_t t0Verdict, MVerdict;
    } cases[] = {
        {2, {12, 10, 17}, 0, 0},       {4, {14, 14, 33}, 0, 0}, // the generator's point
        {0, {10, 6, 1}, 0, 0},         {-100, {-90, -194, -799}, 0, 0},
        {2, {14, 14, 33}, 1, 0},       // a right M that is not t0's point
        {2, {12, 10, 18}, 0, 1},       // M off the line: any t0 beside it
        {3, {0, 0, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        AnalitAnswers a;
        a.t3 = {c.t0, 10, 6, 1, 1, 2, 8, c.M};
        a = Checked(a, 3, 33);
        EXPECT_EQ(a.t3.t0, c.t0Verdict) << c.t0 << ": " << c.M[0] << " " << c.M[1] << " " << c.M[2];
        EXPECT_EQ(a.t3.M, (Vec3{c.MVerdict, c.MVerdict, c.MVerdict})) << c.t0 << ": " << c.M[0];
        EXPECT_EQ((std::array{a.t3.x0, a.t3.y0, a.t3.z0, a.t3.m, a.t3.n, a.t3.p}), (std::array{0, 0, 0, 0, 0, 0}));
    }
    // Where the line meets the plane in one point, t0 and M are that point's.
    AnalitAnswers a;
    a.t3 = {2, 7, 8, 2, 8, -1, 5, {23, 6, 12}};
    a = Checked(a, 3);
    EXPECT_EQ(a.t3.t0, 1);
    EXPECT_EQ(a.t3.M, (Vec3{1, 1, 1}));
}
