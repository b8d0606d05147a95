#include "engine/Rng.h"
#include "engine/Vekt_al.h"
#include "engine/Vekt_al_otv.h"
#include "engine/Vekt_al_test.h"
#include <benchmark/benchmark.h>

// The whole vector algebra stream of one student, as a statement window, an answers
// window and a check of the last tab run it. Seeds vary so that the rejection loops of
// tasks 3 and 5 take their usual mix of attempts.

static void BM_VektGenerateStream(benchmark::State& state)
{
    std::uint32_t seed = 0;
    Vec3 a{}, b{}, A{}, B{}, C{}, D{};
    for (auto _ : state) {
        rnd::srand(seed++);
        VektGenerator::GenVektTask1(&a, &b);
        VektGenerator::GenVektTask2(&a, &b);
        VektGenerator::GenVektTask3(&a, &b);
        VektGenerator::GenVektTask4(&A, &B, &C);
        VektGenerator::GenVektTask5(&A, &B, &C, &D);
        benchmark::DoNotOptimize(D);
    }
}
BENCHMARK(BM_VektGenerateStream);

static void BM_VektSolveStream(benchmark::State& state)
{
    std::uint32_t seed = 0;
    std::int32_t num = 0, den = 0;
    Vec3 c{};
    for (auto _ : state) {
        rnd::srand(seed++);
        VektSolver::SolveVektTask1(&num, &den);
        VektSolver::SolveVektTask2(&num, &den);
        VektSolver::SolveVektTask3(&c, &den);
        VektSolver::SolveVektTask4(&num, &den);
        VektSolver::SolveVektTask5(&num, &den);
        benchmark::DoNotOptimize(num);
        benchmark::DoNotOptimize(den);
    }
}
BENCHMARK(BM_VektSolveStream);

static void BM_VektCheckStream(benchmark::State& state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::int32_t n1 = 0, n2 = 0, n3 = 0;
        float f = 0.0f;
        Mat3 rows{};
        Vec3f unit{};
        Vec3 BA{}, BC{};
        rnd::srand(seed++);
        VektChecker::CheckVektTask1(&n1, &n2, &n3, &f);
        VektChecker::CheckVektTask2(&n1, &n2, &f);
        VektChecker::CheckVektTask3(&rows, &n1, &unit);
        VektChecker::CheckVektTask4(&n1, &n2, &f, &BA, &BC);
        VektChecker::CheckVektTask5(&rows, &n1, &n2, &f);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_VektCheckStream);
