// One check of the teacher password, as the password window's "ok" runs it, with the
// costs every new record is written with. Goal: well under a second (under 250 ms on
// an ordinary desktop), so the window never seems to hang.
#include "app/PasswordHash.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckTeacherPassword(benchmark::State& state)
{
    const std::string record = password_hash::hash("Учитель 7").value();
    for (auto _ : state)
        benchmark::DoNotOptimize(password_hash::verify(record, "Учитель 7"));
}
BENCHMARK(BM_CheckTeacherPassword)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
