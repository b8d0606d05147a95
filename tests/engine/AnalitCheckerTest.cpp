// Verdict rules of the analytic geometry checkers on the example variant's data.
#include "AnalitAnswers.h"
#include "Rng.h"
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
    // With parallel planes the true direction is 0: 0.01 typed is still exactly 0.01 off.
    for (const Case& c : {Case{0.0f, true}, Case{0.0099f, true}, Case{-0.0099f, true}, Case{0.01f, false},
                          Case{-0.01f, false}}) {
        AnalitAnswers a;
        a.t2.m = {c.entry, c.entry};
        EXPECT_EQ(Checked(a, 2, kParallelPlanesVariant).t2.m, (FloatPair{c.right ? 0.0f : 1.0f, c.right ? 0.0f : 1.0f}))
            << c.entry;
    }
}

TEST(AnalitChecker, TaskOneJudgesPlanePointAndDistance)
{
    AnalitAnswers a;
    a.t1.d = 4;
    a.t1.P = {-1, 2, -2, 3};
    a.t1.point0 = {9, 0, 3};
    AnalitAnswers right = Checked(a, 1);
    EXPECT_TRUE(AllRight(right, 1));

    a.t1.P[3] = -3;
    a.t1.point0[1] = 1;
    a = Checked(a, 1);
    EXPECT_EQ(a.t1.d, 0.0f);
    EXPECT_EQ(a.t1.P, (PlaneCoeffs{0, 0, 0, 1}));
    EXPECT_EQ(a.t1.point0, (Vec3{0, 1, 0}));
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

TEST(AnalitChecker, TaskTwoJudgesNormalsAndDirectionOneByOne)
{
    AnalitAnswers a;
    a.t2.n1n2S = {Vec3f{1, 3, -3}, Vec3f{2, 7, 1}, Vec3f{24, -7, 1}};
    a.t2.m = {24, -24};
    a.t2.n = {-7, -7};
    a.t2.p = {1, 1};
    a = Checked(a, 2);
    EXPECT_EQ(a.t2.n1n2S, (Mat3f{Vec3f{0, 0, 0}, Vec3f{0, 0, 0}, Vec3f{0, 0, 0}}));
    EXPECT_EQ(a.t2.m, (FloatPair{0, 1}));
    EXPECT_EQ(a.t2.n, (FloatPair{0, 0}));
    EXPECT_EQ(a.t2.p, (FloatPair{0, 0}));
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
