/*
 * Holds the entry points of the statement windows. Each call replays the student's seeded stream
 * into a fresh StatementData, then formats blocks from it. WriteTaskBlock replays up to its one
 * task; WriteTaskList replays once up to the last visible task and writes the List blocks of every
 * visible task from that one pass.
 */
#include "statements/WriteTasks.h"
#include "statements/ReplayGenerators.h"
#include "statements/TaskBlock.h"

namespace statements {

ui::TextLines WriteTaskBlock(std::int32_t variantNumber, std::int32_t faculty, Topic topic, int task, Layout layout,
                             Occasion occasion)
{
    // Checked before the replay, so an unknown task neither seeds the generator nor builds data.
    if (task < 1 || task > TaskCount(topic))
        return {};
    // A fresh StatementData each call, so the fields of tasks beyond the replayed one keep their
    // defaults; the block for this task never reads them.
    StatementData data;
    ReplayGenerators(variantNumber, faculty, topic, task, data);
    return TaskBlockLines(topic, task, layout, occasion, faculty, data);
}

ui::TextLines WriteTaskList(std::int32_t variantNumber, std::int32_t faculty, Topic topic,
                            const TaskSelection& visible)
{
    ui::TextLines lines;
    const int last = LastSelectedTask(topic, visible);
    if (last == 0)
        return lines;
    StatementData data;
    // One replay up to last serves every visible task, because each task's numbers depend only on
    // its stream position, and the earlier generators fix that position.
    ReplayGenerators(variantNumber, faculty, topic, last, data);
    for (int task = 1; task <= last; ++task) {
        if (!visible[static_cast<std::size_t>(task - 1)])
            continue;
        // The list is only built when its tab is picked.
        for (ui::TextLine& line : TaskBlockLines(topic, task, Layout::List, Occasion::TabChange, faculty, data))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace statements
