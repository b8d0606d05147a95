/*
 * Checks VektChecker on vector algebra tasks 1 to 5 with fixed seeds. StartVektTask sets the
 * stream to where a task begins for a seed, and each checker draws that task's data itself from
 * the stream. It then overwrites every student entry in place with its verdict, 0 for right and 1
 * for wrong. Floats are judged to within a hundredth, some against both an integer-length
 * convention and the exact value. Entries that belong together, such as the rows of a cross
 * product, can share one verdict.
 */
#include "engine/Rng.h"
#include "tests/engine/VektStream.h"
#include "engine/Vekt_al_test.h"
#include <gtest/gtest.h>
#include <limits>

// Each case runs the task's checker right after the generators of the earlier tasks,
// as a window does when it checks one tab.

TEST(VektChecker, SeedZeroTask1)
{
    // The fields ending in V hold the expected verdicts of the matching entries.
    struct Case {
        std::int32_t dot, lenA, lenB;
        float cos;
        std::int32_t dotV, lenAV, lenBV;
        float cosV;
    } cases[] = {
        {-42, 11, 13, -0.29f, 0, 0, 0, 0.0f},
        {-42, 11, 13, -0.3f, 0, 0, 0, 0.0f},
        {-42, 11, 13, -0.28f, 0, 0, 0, 1.0f},
        {42, 13, 11, 0.29f, 1, 1, 1, 1.0f},
    };
    // Each Case is copied, so the checker overwrites a copy and the table stays intact.
    for (Case c : cases) {
        StartVektTask(0, 1);
        VektChecker::CheckVektTask1(&c.dot, &c.lenA, &c.lenB, &c.cos);
        EXPECT_EQ(c.dot, c.dotV);
        EXPECT_EQ(c.lenA, c.lenAV);
        EXPECT_EQ(c.lenB, c.lenBV);
        // -42/143 = -0.2937, so -0.3 is 0.0063 away and right, while -0.28 is 0.0137 away and
        // wrong.
        EXPECT_EQ(c.cos, c.cosV) << "entry judged against -42/143";
    }
}

TEST(VektChecker, SeedZeroTask2AcceptsTheConventionAndTheExactProjection)
{
    // b has length sqrt(485): 43/22 = 1.95454... by the convention, 43/sqrt(485) = 1.95254... exactly.
    struct Case {
        std::int32_t lenB;
        float proj;
        std::int32_t lenBV;
        float projV;
    } cases[] = {
        {22, 1.9545f, 0, 0.0f}, // the convention's value
        {22, 1.95f, 0, 0.0f},
        {22, 1.9525f, 0, 0.0f}, // the exact value
        {22, 1.944f, 0, 0.0f},  // within 0.01 of the exact value only
        {22, 1.963f, 0, 0.0f},  // within 0.01 of the convention's value only
        {22, 1.94f, 0, 1.0f},
        {22, 1.966f, 0, 1.0f},
        {23, 1.9545f, 1, 0.0f},
    };
    for (Case c : cases) {
        // 43 is the right dot product, so its verdict must always be 0.
        std::int32_t dot = 43;
        StartVektTask(0, 2);
        VektChecker::CheckVektTask2(&dot, &c.lenB, &c.proj);
        EXPECT_EQ(dot, 0);
        // A wrong length (23) is marked without spoiling a projection that is right by the
        // convention.
        EXPECT_EQ(c.lenB, c.lenBV);
        EXPECT_EQ(c.proj, c.projV) << "lenB " << c.lenB;
    }
}

TEST(VektChecker, SeedZeroTask3TakesBothOrientationsAsGroups)
{
    // a = (-6, -77, -158), b = (-3, 40, 78), [a, b] = (314, 942, -471), |[a, b]| = 1099.
    const Vec3 a{-6, -77, -158}, b{-3, 40, 78}, c{314, 942, -471}, minusC{-314, -942, 471}, zero{};
    const Vec3f unit{0.29f, 0.86f, -0.43f}, minusUnit{-0.29f, -0.86f, 0.43f};
    const struct {
        const char* what;
        Vec3 row0, row1, C;
        Vec3f unit;
        std::int32_t rows, C_, unit_; // verdicts of the groups
    } cases[] = {
        {"a, b and their product", a, b, c, unit, 0, 0, 0},
        {"b, a and theirs", b, a, minusC, minusUnit, 0, 0, 0},
        {"the sign of C follows the rows", a, b, minusC, minusUnit, 0, 1, 0},
        {"the unit follows a right C", a, b, c, minusUnit, 0, 0, 1},
        {"either unit beside a wrong C", a, b, zero, minusUnit, 0, 1, 0},
        {"either C beside wrong rows", a, c, minusC, minusUnit, 1, 0, 0},
        {"one wrong component spoils the unit", a, b, c, {0.27f, 0.86f, -0.43f}, 0, 0, 1},
        {"a unit vector of mixed signs", zero, zero, zero, {0.29f, -0.86f, -0.43f}, 1, 1, 1},
    };
    for (const auto& k : cases) {
        Mat3 rows{k.row0, k.row1, k.C};
        std::int32_t lenC = 1099;
        Vec3f u = k.unit;
        StartVektTask(0, 3);
        VektChecker::CheckVektTask3(&rows, &lenC, &u);
        const auto group = [](std::int32_t v) { return Vec3{v, v, v}; };
        const auto groupF = [](std::int32_t v) { return Vec3f{float(v), float(v), float(v)}; };
        EXPECT_EQ(rows[0], group(k.rows)) << k.what;
        EXPECT_EQ(rows[1], group(k.rows)) << k.what;
        EXPECT_EQ(rows[2], group(k.C_)) << k.what;
        EXPECT_EQ(u, groupF(k.unit_)) << k.what;
        // 1099 is the exact length, so it stays right whatever the other entries are.
        EXPECT_EQ(lenC, 0);
    }
}

TEST(VektChecker, IntegerLengthFieldsTakeTheIntegerPartOrTheNearestInteger)
{
    // Seed 62: [a, b] = (-100890, 107616, -13452) of length 148124.78...
    for (const auto& [typed, verdict] : {std::pair{148124, 0}, {148125, 0}, {148123, 1}, {148126, 1}}) {
        Mat3 rows{{{850, 613, -1471}, {-1746, -1275, 2895}, {-100890, 107616, -13452}}};
        std::int32_t lenC = typed;
        Vec3f unit{-0.68f, 0.73f, -0.09f};
        StartVektTask(62, 3);
        VektChecker::CheckVektTask3(&rows, &lenC, &unit);
        EXPECT_EQ(lenC, verdict) << typed;
        // The other entries are right for seed 62, so each is zeroed.
        EXPECT_EQ(rows, Mat3{});
        EXPECT_EQ(unit, Vec3f{});
    }
    // Seed 3, task 4: |BC x BA| = sqrt(1924) = 43.86...
    for (const auto& [typed, verdict] : {std::pair{43, 0}, {44, 0}, {42, 1}, {45, 1}}) {
        // sqrt(1924) = 43.86: 43 and 44 are right, 42 and 45 wrong.
        std::int32_t crossLen = typed, lenBC = 5;
        float h = 8.6f;
        Vec3 BA{8, -3, -2}, BC{0, 3, -4};
        StartVektTask(3, 4);
        VektChecker::CheckVektTask4(&crossLen, &lenBC, &h, &BA, &BC);
        EXPECT_EQ(crossLen, verdict) << typed;
    }
}

TEST(VektChecker, SeedZeroTask4AndTheToleranceEdges)
{
    // BA = (6, 11, 4), BC = (6, 9, 2), |BC x BA| = 22, |BC| = 11, h = 2.
    struct Case {
        float h;
        float verdict;
    } cases[] = {{2.0f, 0.0f},    {1.995f, 0.0f}, {2.005f, 0.0f}, {1.98f, 1.0f}, {2.02f, 1.0f},
                 {-2.0f, 1.0f},   {2.01f, 1.0f},  {1.99f, 1.0f},  {2.0099f, 0.0f}, {1.9901f, 0.0f}};
    for (Case c : cases) {
        std::int32_t crossLen = 22, lenBC = 11;
        Vec3 BA{6, 11, 4}, BC{6, 9, 2};
        StartVektTask(0, 4);
        VektChecker::CheckVektTask4(&crossLen, &lenBC, &c.h, &BA, &BC);
        EXPECT_EQ(c.h, c.verdict);
        EXPECT_EQ(crossLen, 0);
        EXPECT_EQ(lenBC, 0);
        EXPECT_EQ(BA, Vec3{});
        EXPECT_EQ(BC, Vec3{});
    }
    std::int32_t crossLen = 22, lenBC = 11;
    float h = 2.0f;
    // With BA and BC swapped, each component is judged alone: the first, 6 in both, stays right.
    Vec3 BA{6, 9, 2}, BC{6, 11, 4};
    StartVektTask(0, 4);
    VektChecker::CheckVektTask4(&crossLen, &lenBC, &h, &BA, &BC);
    EXPECT_EQ(BA, (Vec3{0, 1, 1})) << "BA and BC exchanged";
    EXPECT_EQ(BC, (Vec3{0, 1, 1}));
}

TEST(VektChecker, Task4AcceptsTheExactHeightOfAPairRowWithoutIntegerQuotient)
{
    // Seed 3: A = (8, 0, 0), B = (0, 3, 2), C = (0, 6, -2); BC = (0, 3, -4) and
    // BC x BA = (-18, -32, -24) of length sqrt(1924) = 43.86...: h is 43/5 = 8.6 by the
    // convention and 8.7727... exactly.
    struct Case {
        float h;
        float verdict;
    } cases[] = {{8.6f, 0.0f}, {8.77f, 0.0f}, {8.7727f, 0.0f}, {8.7f, 1.0f}, {8.0f, 1.0f}, {8.79f, 1.0f}};
    for (Case c : cases) {
        std::int32_t crossLen = 43, lenBC = 5;
        Vec3 BA{8, -3, -2}, BC{0, 3, -4};
        StartVektTask(3, 4);
        VektChecker::CheckVektTask4(&crossLen, &lenBC, &c.h, &BA, &BC);
        EXPECT_EQ(c.h, c.verdict) << "h entry";
        EXPECT_EQ(crossLen, 0) << "the integer field keeps the convention";
        EXPECT_EQ(lenBC, 0);
        EXPECT_EQ(BA, Vec3{});
        EXPECT_EQ(BC, Vec3{});
    }
}

TEST(VektChecker, SeedZeroTask5JudgesAbsoluteValuesFromVertexB)
{
    struct Case {
        std::int32_t mixed;
        float h;
        std::int32_t mixedV;
        float hV;
    } cases[] = {{24, 1.33f, 0, 0.0f}, {-24, -1.33f, 1, 1.0f}};
    for (Case c : cases) {
        Mat3 edges{{{-33, 72, 67}, {-30, 72, 66}, {-34, 82, 75}}};
        std::int32_t crossLen = 18;
        StartVektTask(0, 5);
        VektChecker::CheckVektTask5(&edges, &c.mixed, &crossLen, &c.h);
        EXPECT_EQ(edges, Mat3{});
        EXPECT_EQ(c.mixed, c.mixedV);
        EXPECT_EQ(crossLen, 0);
        EXPECT_EQ(c.h, c.hV);
    }
}

TEST(VektChecker, CollinearBaseLeavesTheMissingHeightUnjudged)
{
    // Seed 27: B = (147, 243, 193), C = (3, 3, 1), D = (12, 18, 13) lie on one line.
    const VektStream s = GenerateVektStream(27);
    const float heights[] = {0.0f, 1.33f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float h : heights) {
        Mat3 edges{{{-146, -242, -193}, {-144, -240, -192}, {-135, -225, -180}}};
        std::int32_t mixed = 0, crossLen = 0;
        // The task's start and end states come from the generated stream; the checker must end
        // where the generator of task 5 ended.
        rnd::setState(s.stateBefore[5]);
        VektChecker::CheckVektTask5(&edges, &mixed, &crossLen, &h);
        EXPECT_EQ(edges, Mat3{});
        EXPECT_EQ(mixed, 0);
        EXPECT_EQ(crossLen, 0);
        EXPECT_EQ(h, 0.0f) << "no height exists, so none is asked for";
        EXPECT_EQ(rnd::state(), s.stateAfter[5]);
    }
    // The rest is still judged.
    Mat3 edges{{{-146, -242, -193}, {-144, -240, -192}, {-135, -225, -181}}};
    std::int32_t mixed = 1, crossLen = 0;
    float h = 0;
    rnd::setState(s.stateBefore[5]);
    VektChecker::CheckVektTask5(&edges, &mixed, &crossLen, &h);
    EXPECT_EQ(edges[2], (Vec3{0, 0, 1}));
    // With a collinear base the mixed product is 0, so an entry of 1 is wrong.
    EXPECT_EQ(mixed, 1);
}

// VariantNumber 87: BA = (4, -3, 1), BC = (0, 3, -4), |[BA, BC]| = sqrt(481) = 21.93, so
// the length field takes 21 or 22 and the height 21 / 5, 22 / 5 or the exact 4.386.
TEST(VektChecker, Task4HeightFromEitherAcceptedLength)
{
    const struct {
        std::int32_t crossLen;
        float h;
        std::int32_t crossVerdict;
        float hVerdict;
    } cases[] = {
        {22, 4.40f, 0, 0.0f}, {21, 4.2f, 0, 0.0f},  {22, 4.386f, 0, 0.0f}, {22, 4.39f, 0, 0.0f},
        {22, 4.2f, 0, 0.0f},  {22, 4.41f, 0, 1.0f}, {22, 4.3f, 0, 1.0f},   {23, 4.6f, 1, 1.0f},
    };
    for (const auto& c : cases) {
        std::int32_t crossLen = c.crossLen, lenBC = 5;
        float h = c.h;
        Vec3 BA{4, -3, 1}, BC{0, 3, -4};
        StartVektTask(87, 4);
        VektChecker::CheckVektTask4(&crossLen, &lenBC, &h, &BA, &BC);
        EXPECT_EQ(crossLen, c.crossVerdict) << c.crossLen;
        EXPECT_EQ(h, c.hVerdict) << c.h;
        EXPECT_EQ(lenBC, 0);
        EXPECT_EQ(BA, Vec3{});
        EXPECT_EQ(BC, Vec3{});
    }
}
