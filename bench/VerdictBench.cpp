#include "engine/Verdict.h"
#include <benchmark/benchmark.h>
#include <array>
#include <string>

// One float verdict, decided exactly for the decimal typed: a quotient, a multiple, and
// any point of a line, a plane and a space of three free variables (the costliest).
static void BM_VerdictNearQuotient(benchmark::State& state)
{
    const std::vector<verdict::Exact> truths = verdict::QuotientTruths(SquaredLength{481, 1}, SquaredLength{25, 1});
    for (auto _ : state)
        benchmark::DoNotOptimize(verdict::NearAny(4.41f, truths));
}
BENCHMARK(BM_VerdictNearQuotient);

static void BM_VerdictNearMultiple(benchmark::State& state)
{
    const std::array<float, 3> typed{1.81f, -2.40f, 1.00f};
    const std::array<std::int64_t, 3> truth{9, -12, 5};
    for (auto _ : state)
        benchmark::DoNotOptimize(verdict::NearMultiple(typed, truth));
}
BENCHMARK(BM_VerdictNearMultiple);

static void BM_VerdictNearFlat(benchmark::State& state)
{
    const verdict::Flat flats[] = {
        {{1, 0, 0, 0}, 1, {{-1, 1, 0, 0}}},
        {{1, 0, 0, 0}, 1, {{-1, 1, 0, 0}, {-1, 0, 1, 0}}},
        {{1, 0, 0, 0}, 1, {{-1, 1, 0, 0}, {-1, 0, 1, 0}, {-1, 0, 0, 1}}},
    };
    const verdict::Flat& flat = flats[state.range(0) - 1];
    const std::array<float, 4> typed{0.2599f, 0.2599f, 0.2599f, 0.2599f};
    for (auto _ : state)
        benchmark::DoNotOptimize(verdict::NearFlat(typed, flat));
}
BENCHMARK(BM_VerdictNearFlat)->DenseRange(1, 3);

// The decimal typed as the window hands it over: 4.00999999999, then as many digits as a
// field holds (4.00 and 32760 nines), and 1E-999999999 in a line's point, whose zeros no
// rule may work through.
static void BM_VerdictNearTyped(benchmark::State& state)
{
    const std::string digits = "400" + std::string(static_cast<std::size_t>(state.range(0)), '9');
    const verdict::Decimal typed = verdict::DecimalOf(false, digits, -static_cast<std::int64_t>(digits.size()) + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(verdict::Near(typed, verdict::Whole(4)));
}
BENCHMARK(BM_VerdictNearTyped)->Arg(9)->Arg(32760)->Unit(benchmark::kMicrosecond);

static void BM_VerdictNearFlatTinyExponent(benchmark::State& state)
{
    const verdict::Flat line{{2, 0, 500}, 100, {{1, 1, 0}}};
    const std::array<verdict::Decimal, 3> typed{{{2, -999999999}, {1, -999999999}, {5, 0}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(verdict::NearFlat(typed, line));
}
BENCHMARK(BM_VerdictNearFlatTinyExponent);
