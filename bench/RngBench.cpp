/*
 * Times one raw stream draw and one OrderDraw({4, 3, 0}), each benchmark seeding the stream with 1
 * before its loop.
 */
#include "engine/Draws.h"
#include "engine/Rng.h"
#include <benchmark/benchmark.h>

static void BM_Draw(benchmark::State& state)
{
    rnd::srand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(rnd::rand());
}
BENCHMARK(BM_Draw);

static void BM_OrderDraw(benchmark::State& state)
{
    rnd::srand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(draws::OrderDraw({4, 3, 0}));
}
BENCHMARK(BM_OrderDraw);
