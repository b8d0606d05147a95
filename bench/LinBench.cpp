// Costs of the linear algebra engine: a draw, a whole TopicStream of statements,
// answers or checks for ordinary students, and the same for the Faculty 4 students
// whose task 3 (det B = 1) takes the most draws. Set LIN_BENCH_SCAN=<count> to also
// scan seeds 0 to count - 1 per faculty and report the slowest statement and check
// (--benchmark_filter=BM_LinScan/faculty:4 scans one faculty).
#include "engine/Draws.h"
#include "engine/Lin_al.h"
#include "engine/Lin_al_otv.h"
#include "engine/Lin_al_test.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The slowest Faculty 4 seeds of 0 to 99 999 (statement and check alike).
constexpr std::int32_t kSlowFaculty4Seeds[] = {1208, 12722, 63302};

// The faculty chooses the variant of tasks 3 and 6. Faculty 10 draws task 3 from A and C only and
// task 6 with two rows. Faculty 4 draws task 3 with the det B = 1 search. Any other faculty, such
// as 3, takes the default draws. Answers and Checks make their calls in this same task order after
// the same srand.
void Statements(std::int32_t seed, int faculty, LinTaskData& d)
{
    const LinGenerator g;
    rnd::srand(static_cast<std::uint32_t>(seed));
    g.GenLinTask1(&d.task1.A, &d.task1.B);
    g.GenLinTask2(&d.task2.M);
    if (faculty == 10)
        g.GenLinTask3AX(&d.task3.A, &d.task3.C);
    else if (faculty == 4)
        g.GenLinTask3DetB1(&d.task3.A, &d.task3.B, &d.task3.C);
    else
        g.GenLinTask3(&d.task3.A, &d.task3.B, &d.task3.C);
    g.GenLinTask4(&d.task4.M);
    g.GenLinTask5(&d.task5.A, &d.task5.b);
    if (faculty == 10)
        g.GenLinTask6TwoRows(&d.task6.M);
    else
        g.GenLinTask6(&d.task6.M);
    g.GenLinTask7(&d.task7.A, &d.task7.b);
    g.GenLinTask8(&d.task8.A);
    g.GenLinTask9(&d.task9.A, &d.task9.coef);
}

// x, y and z are shared by tasks 5 and 7: task 7's solver is handed the same three fields plus u.
struct AnswerBlock {
    std::int32_t detA, detB, detAB, det, rank, x, y, z, u;
    Mat3 X, V, F9;
    Vec3 lambda;
    Mat5x3 F6;
};

// This is the answer side of Statements: the same seed cast and the same faculty branches for
// tasks 3 and 6.
void Answers(std::int32_t seed, int faculty, AnswerBlock& a)
{
    const LinSolver s;
    rnd::srand(static_cast<std::uint32_t>(seed));
    s.SolveLinTask1(&a.detA, &a.detB, &a.detAB);
    s.SolveLinTask2(&a.det);
    if (faculty == 10)
        s.SolveLinTask3AX(&a.X);
    else if (faculty == 4)
        s.SolveLinTask3DetB1(&a.X);
    else
        s.SolveLinTask3(&a.X);
    s.SolveLinTask4(&a.rank);
    s.SolveLinTask5(&a.x, &a.y, &a.z);
    if (faculty == 10)
        s.SolveLinTask6TwoRows(&a.F6);
    else
        s.SolveLinTask6(&a.F6);
    s.SolveLinTask7(&a.x, &a.y, &a.z, &a.u);
    s.SolveLinTask8(&a.lambda, &a.V);
    s.SolveLinTask9(&a.F9);
}

// The window's Answers block as the chain of tab 9 hands it over.
struct EntryBlock {
    // The fields hold every value the nine checkers hand back. The int pairs and quadruples use
    // LinChecker's own small array types.
    std::int32_t detA, detB, detAB, detBA, expansionNo, det, byColumn, rank4, rank6, rankA, rankAb;
    Mat3 AB, BA, minor1, minor2, minor3, minor4, adjA, adjB, adjAC, X, A2, aA2, bA, F9;
    LinChecker::Int4 mult, minorDet;
    LinChecker::Int2 dets;
    Vec3 xyz, lambda, charCoef;
    Mat5x3 F6;
    LinChecker::Float4 particular, constants;
    Mat3f H;
};

void Checks(std::int32_t seed, int faculty, EntryBlock& e)
{
    const LinChecker c;
    rnd::srand(static_cast<std::uint32_t>(seed));
    c.CheckLinTask1(&e.detA, &e.detB, &e.detAB, &e.detBA, &e.AB, &e.BA);
    c.CheckLinTask2(&e.expansionNo, &e.mult, &e.minor1, &e.minor2, &e.minor3, &e.minor4, &e.det, &e.byColumn,
                    &e.minorDet);
    // The faculty 10 checker for task 3 is given only the first entry of dets and no adjB or X.
    // Those fields keep whatever an earlier call left in them.
    if (faculty == 10)
        c.CheckLinTask3AX(&e.adjA, &e.adjAC, &e.dets[0]);
    else if (faculty == 4)
        c.CheckLinTask3DetB1(&e.adjA, &e.adjB, &e.adjAC, &e.X, &e.dets);
    else
        c.CheckLinTask3(&e.adjA, &e.adjB, &e.adjAC, &e.X, &e.dets);
    c.CheckLinTask4(&e.rank4);
    c.CheckLinTask5(&e.xyz);
    if (faculty == 10)
        c.CheckLinTask6TwoRows(&e.rank6, &e.F6);
    else
        c.CheckLinTask6(&e.rank6, &e.F6);
    // The four constants are passed one element at a time, while particular goes in as a whole.
    c.CheckLinTask7(&e.rankA, &e.rankAb, &e.particular, &e.constants[0], &e.constants[1], &e.constants[2],
                    &e.constants[3]);
    c.CheckLinTask8(&e.lambda, &e.H, &e.charCoef);
    c.CheckLinTask9(&e.A2, &e.aA2, &e.bA, &e.F9);
}

// The seed is set once, before the loop, so the iterations time successive draws of one stream
// rather than repeating the same draw.
void BM_LinEntryDraw(benchmark::State& state)
{
    rnd::srand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(draws::EntryDraw(5));
}
BENCHMARK(BM_LinEntryDraw);

// The tasks drawn from matrices with one zero, alone, each from a fresh seed in turn:
// task 1, and task 3 with the argument the faculty (4 searches for det B = 1, 10 draws no B).
void BM_LinTask1Stream(benchmark::State& state)
{
    const LinGenerator g;
    Mat3 A{}, B{};
    std::uint32_t seed = 0;
    for (auto _ : state) {
        rnd::srand(seed++);
        g.GenLinTask1(&A, &B);
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(B);
    }
}
BENCHMARK(BM_LinTask1Stream)->Unit(benchmark::kMicrosecond);

// With argument 10 the AX generator draws no B, so B stays at its initial zeros.
void BM_LinTask3Stream(benchmark::State& state)
{
    const int faculty = static_cast<int>(state.range(0));
    const LinGenerator g;
    Mat3 A{}, B{}, C{};
    std::uint32_t seed = 0;
    for (auto _ : state) {
        rnd::srand(seed++);
        if (faculty == 10)
            g.GenLinTask3AX(&A, &C);
        else if (faculty == 4)
            g.GenLinTask3DetB1(&A, &B, &C);
        else
            g.GenLinTask3(&A, &B, &C);
        benchmark::DoNotOptimize(C);
    }
}
// Argument 3 takes the default branch; 4 and 10 cover the two special generators.
BENCHMARK(BM_LinTask3Stream)->Arg(3)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

// Ordinary students: seeds 0, 1, 2, ... in turn; the argument is the faculty.
void BM_LinStatementStream(benchmark::State& state)
{
    const int faculty = static_cast<int>(state.range(0));
    // The same block is overwritten on every pass, so only the draws are timed and no allocation
    // of a fresh block is.
    LinTaskData d;
    std::int32_t seed = 0;
    for (auto _ : state) {
        Statements(seed++, faculty, d);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_LinStatementStream)->Arg(3)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_LinAnswerStream(benchmark::State& state)
{
    const int faculty = static_cast<int>(state.range(0));
    AnswerBlock a{};
    std::int32_t seed = 0;
    for (auto _ : state) {
        Answers(seed++, faculty, a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_LinAnswerStream)->Arg(3)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_LinCheckChain(benchmark::State& state)
{
    const int faculty = static_cast<int>(state.range(0));
    EntryBlock e{};
    std::int32_t seed = 0;
    for (auto _ : state) {
        Checks(seed++, faculty, e);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_LinCheckChain)->Arg(3)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

// The slowest Faculty 4 students; the argument indexes kSlowFaculty4Seeds.
void BM_LinSlowFaculty4Statement(benchmark::State& state)
{
    // DenseRange(0, 2) below supplies the indexes 0, 1 and 2 into the three seeds. Every iteration
    // repeats the same student, and faculty 4 is fixed.
    const std::int32_t seed = kSlowFaculty4Seeds[state.range(0)];
    LinTaskData d;
    for (auto _ : state) {
        Statements(seed, 4, d);
        benchmark::DoNotOptimize(d);
    }
    // The label is set after the loop, so the report names the seed beside each timing.
    state.SetLabel("seed " + std::to_string(seed));
}
BENCHMARK(BM_LinSlowFaculty4Statement)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LinSlowFaculty4Answers(benchmark::State& state)
{
    const std::int32_t seed = kSlowFaculty4Seeds[state.range(0)];
    AnswerBlock a{};
    for (auto _ : state) {
        Answers(seed, 4, a);
        benchmark::DoNotOptimize(a);
    }
    state.SetLabel("seed " + std::to_string(seed));
}
BENCHMARK(BM_LinSlowFaculty4Answers)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LinSlowFaculty4CheckChain(benchmark::State& state)
{
    const std::int32_t seed = kSlowFaculty4Seeds[state.range(0)];
    EntryBlock e{};
    for (auto _ : state) {
        Checks(seed, 4, e);
        benchmark::DoNotOptimize(e);
    }
    state.SetLabel("seed " + std::to_string(seed));
}
BENCHMARK(BM_LinSlowFaculty4CheckChain)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Times every seed of the scan once, then times the 200 slowest again five times each
// and keeps their fastest run, so that a preempted run does not pose as the slowest; on
// a busy machine the preempted runs of 100 000 seeds alone outnumber 20 candidates.
template <typename Run>
std::pair<double, std::int32_t> SlowestSeed(std::int32_t count, Run run)
{
    using Clock = std::chrono::steady_clock;
    // The lambda returns the wall time of one run in milliseconds, as a double.
    auto time = [&run](std::int32_t seed) {
        const auto start = Clock::now();
        run(seed);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<std::pair<double, std::int32_t>> times;
    times.reserve(static_cast<std::size_t>(count));
    for (std::int32_t seed = 0; seed < count; ++seed)
        times.emplace_back(time(seed), seed);
    // With fewer seeds than 200, every seed is a candidate. A count of 0 leaves no candidates and
    // the result stays {0.0, 0}.
    const std::size_t candidates = std::min<std::size_t>(200, times.size());
    // Sorting with std::greater puts the slowest first-pass times at the front; the rest stay
    // unordered.
    std::partial_sort(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(candidates), times.end(),
                      std::greater<>());
    std::pair<double, std::int32_t> slowest{0.0, 0};
    for (std::size_t i = 0; i < candidates; ++i) {
        // Each candidate keeps the minimum of six timings: its first-pass time and five reruns.
        // For a count of 1000, the scan makes 1000 first-pass runs plus 200 × 5 = 1000 reruns.
        double best = times[i].first;
        for (int repeat = 0; repeat < 5; ++repeat)
            best = std::min(best, time(times[i].second));
        // Pairs compare by time first, so on equal times the higher seed wins.
        slowest = std::max(slowest, std::pair{best, times[i].second});
    }
    return slowest;
}

// One statement block and one entry block are shared by every seed of both scans, so each run
// overwrites the previous one.
void ScanSeeds(benchmark::State& state, int faculty, std::int32_t count)
{
    LinTaskData d;
    EntryBlock e{};
    for (auto _ : state) {
        // The two scans run one after the other, and each does its own full pass and reruns. The
        // slowest statement seed and the slowest check seed can therefore differ.
        const auto statement = SlowestSeed(count, [&](std::int32_t seed) { Statements(seed, faculty, d); });
        const auto check = SlowestSeed(count, [&](std::int32_t seed) { Checks(seed, faculty, e); });
        state.counters["worst_statement_ms"] = statement.first;
        state.counters["worst_statement_seed"] = statement.second;
        state.counters["worst_check_ms"] = check.first;
        state.counters["worst_check_seed"] = check.second;
    }
}

// This initializer runs during static initialization, so the scans exist only when LIN_BENCH_SCAN
// is set. atol reads the leading digits; text without digits gives 0 seeds.
const bool kScanRegistered = [] {
    const char* count = std::getenv("LIN_BENCH_SCAN");
    if (count == nullptr)
        return false;
    const std::int32_t seeds = static_cast<std::int32_t>(std::atol(count));
    // Each faculty's name, such as "BM_LinScan/faculty:4", is what a filter matches to run that
    // scan alone.
    for (int faculty : {3, 4, 10})
        benchmark::RegisterBenchmark(("BM_LinScan/faculty:" + std::to_string(faculty)).c_str(), ScanSeeds, faculty,
                                     seeds)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
