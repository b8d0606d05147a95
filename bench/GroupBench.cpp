// Cost of the group assignment's output text: 99 students (list numbers 1 to 99) of
// group 2002/F/2/5, linear algebra with all nine tasks ticked, text only, no window.
// The argument is the faculty: 4 draws the most for task 3, 10 the least.
#include "group/GroupReportText.h"
#include <benchmark/benchmark.h>

namespace {

void BM_GroupReportText99(benchmark::State& state)
{
    const auto faculty = static_cast<std::int32_t>(state.range(0));
    const StudentData student{2002, faculty, 2, 5};
    statements::TaskSelection allNine{};
    allNine.fill(true);
    const group::GroupRun run{0, faculty, statements::Topic::Linear, allNine};
    statements::StatementData data;
    for (auto _ : state) {
        auto text = group::GroupReportText(student, 1, 99, run, group::GroupTextForm::Output, data);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GroupReportText99)->Arg(4)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
