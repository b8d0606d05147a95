/*
 * Times the analytic geometry engine with Google Benchmark in three ways: drawing all seven task
 * statements, computing all seven answers, and running all seven checkers. Each iteration first
 * calls rnd::srand with the next seed (0, 1, 2, ...), so every pass works on a different student's
 * stream. The solver and checker calls take only output pointers, so the seed is the only input
 * each pass sets before them.
 */
#include "engine/Analit_al.h"
#include "engine/Analit_al_otv.h"
#include "engine/Analit_al_test.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <benchmark/benchmark.h>

// A statement of tab 7: the generators of the whole analytic geometry stream.
static void BM_AnalitGenerateStream(benchmark::State& state)
{
    // One task block is reused across iterations; each generator call fills only its own task's
    // fields.
    AnalitTaskData t;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        // The post-increment gives iteration n the seed n; the unsigned counter wraps to 0 after
        // the largest value.
        rnd::srand(seed++);
        AnalitGenerator::GenAnalitTask1(&t.task1.P, &t.task1.M);
        AnalitGenerator::GenAnalitTask2(&t.task2.P1, &t.task2.P2);
        AnalitGenerator::GenAnalitTask3(&t.task3.linePoint, &t.task3.P, &t.task3.lineDir);
        AnalitGenerator::GenAnalitTask4(&t.task4.M, &t.task4.linePoint, &t.task4.lineDir, &t.task4.K);
        AnalitGenerator::GenAnalitTask5(&t.task5.M, &t.task5.P);
        AnalitGenerator::GenAnalitTask6(&t.task6.l1Point, &t.task6.l1Dir, &t.task6.l2Point, &t.task6.l2Dir);
        AnalitGenerator::GenAnalitTask7(&t.task7.M, &t.task7.linePoint, &t.task7.lineDir);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AnalitGenerateStream);

// The answers of one student.
static void BM_AnalitSolveStream(benchmark::State& state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        rnd::srand(seed++);
        // The outputs are declared inside the loop, so every pass starts from zeroed values.
        std::int32_t d1 = 0, den = 0, kInP = 0, d7 = 0;
        Vec3 point{}, dir{}, m3{}, mpr{};
        PlaneCoeffs p4{};
        float d6 = 0;
        AnalitSolver::SolveAnalitTask1(&d1);
        AnalitSolver::SolveAnalitTask2(&point, &dir, &den);
        AnalitSolver::SolveAnalitTask3(&m3);
        AnalitSolver::SolveAnalitTask4(&p4, &kInP);
        AnalitSolver::SolveAnalitTask5(&mpr);
        AnalitSolver::SolveAnalitTask6(&d6);
        AnalitSolver::SolveAnalitTask7(&d7);
        // Only d6 and point are passed to DoNotOptimize.
        benchmark::DoNotOptimize(d6);
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(BM_AnalitSolveStream);

// "Проверка" on tab 7: the checker chain of all seven tasks.
static void BM_AnalitCheckStream(benchmark::State& state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        rnd::srand(seed++);
        PlaneCoeffs p1{}, p4{};
        // The vector outputs of tasks 1, 3, 4, 5, 6 and 7 share this array: task 4 takes v[2] to
        // v[5], task 6 takes v[7] to v[9], and task 7 takes v[10] to v[12].
        Vec3 v[16]{};
        float d1 = 0;
        Vec3f m{};
        Mat3f n1n2S{};
        FloatPair fp[6]{};
        std::int32_t i3[7]{}, i5[7]{}, i6[3]{}, i7[3]{};
        Vec3Pair s1s2{};
        AnalitChecker::CheckAnalitTask1(&p1, &v[0], &d1);
        // Task 2's checker writes one vector, one 3x3 float matrix and six float pairs.
        AnalitChecker::CheckAnalitTask2(&m, &n1n2S, &fp[0], &fp[1], &fp[2], &fp[3], &fp[4], &fp[5]);
        AnalitChecker::CheckAnalitTask3(&i3[0], &i3[1], &i3[2], &i3[3], &i3[4], &i3[5], &i3[6], &v[1]);
        AnalitChecker::CheckAnalitTask4(&v[2], &v[3], &v[4], &p4, &v[5]);
        AnalitChecker::CheckAnalitTask5(&i5[0], &i5[1], &i5[2], &i5[3], &i5[4], &i5[5], &i5[6], &v[6]);
        AnalitChecker::CheckAnalitTask6(&s1s2, &v[7], &v[8], &v[9], &i6[0], &i6[1], &i6[2]);
        AnalitChecker::CheckAnalitTask7(&v[10], &v[11], &v[12], &i7[0], &i7[1], &i7[2]);
        benchmark::DoNotOptimize(i7);
    }
}
BENCHMARK(BM_AnalitCheckStream);
