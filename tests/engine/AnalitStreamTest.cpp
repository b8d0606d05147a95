#include "Analit_al.h"
#include "Analit_al_otv.h"
#include "Rng.h"
#include "TaskData.h"
#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kExampleVariant = -1454515973; // 2002, 3, 2, 5, 7

void Seed(std::int32_t variant) { rnd::srand(static_cast<std::uint32_t>(variant)); }

AnalitTaskData GenerateAll(std::int32_t variant)
{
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

TEST(AnalitStream, ExampleVariantAnswers)
{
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
    EXPECT_FLOAT_EQ(d6, 2.4703724f);
    EXPECT_EQ(d7, 4);
}
