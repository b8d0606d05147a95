#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"

// What the statement windows show, each block with the numbers of the student's stream.
namespace statements {

// The block of one task of the student's variant in Tab or List layout.
ui::TextLines WriteTaskBlock(std::int32_t variantNumber, std::int32_t faculty, Topic topic, int task, Layout layout,
                             Occasion occasion);

// The all-tasks list: the List blocks of the visible tasks in increasing order, each with
// its own number; nothing else, so no visible task gives no lines. The stream is seeded
// and replayed once, up to the last visible task.
ui::TextLines WriteTaskList(std::int32_t variantNumber, std::int32_t faculty, Topic topic,
                            const TaskSelection& visible);

} // namespace statements
