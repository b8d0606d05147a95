/*
 * Seeds the shared generator and hands the replay to the Topic's own generators. It also finds the
 * last ticked task, so that a caller replays only as far as it needs.
 */
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"

namespace statements {

void ReplayGenerators(std::int32_t variantNumber, std::int32_t faculty, Topic topic, int task, StatementData& data)
{
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    switch (topic) {
    case Topic::Linear: ReplayLinGenerators(faculty, task, data.lin); break;
    case Topic::Vector: ReplayVektGenerators(task, data.vekt); break;
    case Topic::Analytic: ReplayAnalitGenerators(task, data.analit); break;
    }
}

int LastSelectedTask(Topic topic, const TaskSelection& selection)
{
    // Counts down from the Topic's last task, so ticks beyond it are never read; for vector
    // algebra that means indices 5 to 8.
    for (int task = TaskCount(topic); task >= 1; --task)
        if (selection[static_cast<std::size_t>(task - 1)])
            return task;
    return 0;
}

} // namespace statements
