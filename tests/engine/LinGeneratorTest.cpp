/*
 * Pins the seeded output of the linear-algebra task generator: the exact matrices for fixed seeds
 * and faculties, the fields a faculty-10 run leaves unwritten, and the bounds that hold over
 * hundreds of seeds. The expected literals hold only for the given seed and the order in which
 * tasks are generated.
 */
#include "tests/engine/LinStream.h"
#include <gtest/gtest.h>

using lintest::kVariant;

TEST(LinGenerator, SeedZeroGivesTheExampleMatrices)
{
    const LinGenerator gen;
    LinTaskData d;
    // Seeding comes before both generator calls, and the matrices below are the ones seed 0 yields
    // with task 1 generated before task 2.
    lintest::Seed(0);
    gen.GenLinTask1(&d.task1.A, &d.task1.B);
    gen.GenLinTask2(&d.task2.M);
    EXPECT_EQ(d.task1.A, (Mat3{{{0, -2, -2}, {2, 4, 5}, {-4, 2, -2}}}));
    EXPECT_EQ(d.task1.B, (Mat3{{{-1, 0, 5}, {2, -1, 3}, {-3, 2, -4}}}));
    EXPECT_EQ(d.task2.M, (Mat4{{{-3, 0, 2, -5}, {-5, -4, -3, 2}, {-4, -2, 0, -3}, {-5, 4, 1, -1}}}));
}

TEST(LinGenerator, StudentVariantFacultyThree)
{
    const LinTaskData d = lintest::GenerateAll(kVariant, 3);
    EXPECT_EQ(d.task1.A, (Mat3{{{2, 4, 2}, {-2, -4, 1}, {-2, -5, 0}}}));
    EXPECT_EQ(d.task1.B, (Mat3{{{5, 2, -2}, {-4, 0, 3}, {-4, -3, 1}}}));
    EXPECT_EQ(d.task3.A, (Mat3{{{1, -3, -5}, {-2, 1, 2}, {1, 0, 1}}}));
    EXPECT_EQ(d.task3.B, (Mat3{{{-2, 2, -1}, {3, -2, 2}, {2, 4, 0}}}));
    EXPECT_EQ(d.task3.C, (Mat3{{{-16, -16, 8}, {11, -6, 4}, {-1, 2, -4}}}));
    EXPECT_EQ(d.task5.A, (Mat3{{{-3, 2, -3}, {-3, -1, -2}, {-1, -2, 3}}}));
    EXPECT_EQ(d.task5.b, (Vec3{-11, -21, 3}));
    // Row 2 is 5 times row 0 plus 4 times row 1, for example 5·4+4·3=32 and 5·5+4·4=41.
    EXPECT_EQ(d.task6.M, (Mat3x5{{{4, 5, -4, -3, 2}, {3, 4, 5, 1, 4}, {32, 41, 0, -11, 26}}}));
    // Row 3 of A is row 0 plus 3 times row 2, and b keeps the same relation: 7+3·(−11)=−26.
    EXPECT_EQ(d.task7.A, (Mat4{{{4, 2, 3, 1}, {-3, -5, 4, -1}, {-4, 1, 5, 2}, {-8, 5, 18, 7}}}));
    EXPECT_EQ(d.task7.b, (std::array<std::int32_t, 4>{7, -22, -11, -26}));
    EXPECT_EQ(d.task8.A, (Mat3{{{-3, -2, 2}, {6, -2, -1}, {-10, -8, 7}}}));
    EXPECT_EQ(d.task9.A, (Mat3{{{-1, -1, -4}, {-1, -4, 2}, {2, 3, -1}}}));
    EXPECT_EQ(d.task9.coef, (Vec3{-1, -1, 4}));
}

// The matrices of tasks 2 and 4, which no answer or later task fixes by value:
// the zeros of task 2 and the multipliers and source rows of task 4's rows 0 and 4.
TEST(LinGenerator, StudentVariantDeterminantAndRankMatrices)
{
    const LinTaskData three = lintest::GenerateAll(kVariant, 3);
    EXPECT_EQ(three.task2.M, (Mat4{{{0, -1, -5, 3}, {3, 5, 2, 2}, {5, -2, 0, -1}, {-5, -2, -3, -4}}}));
    // Row 0 is twice row 1 and row 4 is four times row 2.
    EXPECT_EQ(three.task4.M, (Mat5{{{2, 10, -6, 4, 4},
                                    {1, 5, -3, 2, 2},
                                    {1, -1, 1, -3, 5},
                                    {-5, 4, 5, 2, 4},
                                    {4, -4, 4, -12, 20}}}));
    const LinTaskData ten = lintest::GenerateAll(kVariant, 10);
    // Here row 0 is 5·row 3 + 3·row 2 and row 4 is 3·row 1 + 2·row 3, for example 5·(−3)+3·1=−12.
    EXPECT_EQ(ten.task4.M, (Mat5{{{-12, 14, 22, 16, -3},
                                  {-3, 1, 5, -4, -5},
                                  {1, 3, -1, 2, 4},
                                  {-3, 1, 5, 2, -3},
                                  {-15, 5, 25, -8, -21}}}));
}

TEST(LinGenerator, StudentVariantFacultyTenLeavesUnwrittenFieldsAlone)
{
    LinTaskData d;
    const Mat3 sentinel{{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};
    d.task3.B = sentinel;
    d.task6.M[2] = {9, 9, 9, 9, 9};
    // Seeding with the variant and then running tasks 1 to 9 in order yields the A and C checked
    // below.
    lintest::Seed(kVariant);
    for (int task = 1; task <= 9; ++task)
        lintest::Generate(task, 10, d);
    EXPECT_EQ(d.task3.A, (Mat3{{{0, -4, 2}, {5, 2, -4}, {-4, -3, 2}}}));
    EXPECT_EQ(d.task3.C, (Mat3{{{-4, -4, 4}, {6, 3, 15}, {-10, 0, -3}}}));
    EXPECT_EQ(d.task3.B, sentinel);
    // Only rows 0 and 1 are written, so row 2 keeps its 9s.
    EXPECT_EQ(d.task6.M, (Mat3x5{{{2, 1, 2, -5, 3}, {3, 2, 5, 1, 5}, {9, 9, 9, 9, 9}}}));
}

TEST(LinGenerator, StudentVariantFacultyFourHasUnitDetB)
{
    const LinTaskData d = lintest::GenerateAll(kVariant, 4);
    EXPECT_EQ(d.task3.B, (Mat3{{{-4, 4, -3}, {4, -3, 4}, {-1, 0, -2}}}));
}

// What the generators guarantee of the shown data, over many students and every variant.
TEST(LinGenerator, GeneratedDataKeepTheirBounds)
{
    for (int faculty : {3, 4, 10}) {
        // Faculty 4 runs 60 seeds and the others run 300.
        const int seeds = faculty == 4 ? 60 : 300;
        for (int seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "faculty " << faculty << " seed " << seed);
            // Seeds step by 7919 from −100000, so seed 299 gives 2267781, covering both negative
            // and positive seeds.
            const LinTaskData d = lintest::GenerateAll(seed * 7919 - 100000, faculty);
            for (const Mat3* m : {&d.task1.A, &d.task1.B}) {
                const auto det = lintest::Determinant(lintest::ToVectors(*m));
                // The task-1 determinants must be nonzero and lie within −8 to 8.
                EXPECT_TRUE(det != 0 && det >= -8 && det <= 8);
            }
            EXPECT_NE(d.task1.A, d.task1.B);
            for (const auto& row : d.task3.C)
                for (std::int32_t c : row)
                    EXPECT_LE(std::abs(c), 20);
            if (faculty == 4) {
                // Only faculty 4 is held to a determinant of exactly 1 for B.
                EXPECT_EQ(lintest::Determinant(lintest::ToVectors(d.task3.B)), 1);
            }
            for (const auto& row : d.task8.A)
                for (std::int32_t a : row)
                    EXPECT_LE(std::abs(a), 10);
            // The first task-9 coefficient must be nonzero.
            EXPECT_NE(d.task9.coef[0], 0);
        }
    }
}
