#pragma once
#include "engine/TaskData.h"
#include "ui/TextLines.h"
#include <cstdint>

// The statement of a vector algebra task as the training and test windows show it: the
// assignment's tab block with each vector on a line of its own, every line centred.
namespace practice {

// The block of task (1 to 5) from data as the replay of tasks 1 to task left it.
ui::TextLines VektPracticeBlock(int task, const VektTaskData& data);

// Seeds with the VariantNumber, replays tasks 1 to task into
// data and returns the block; a task outside 1 to 5 gives no lines and draws nothing.
ui::TextLines VektPracticeStatement(std::int32_t variantNumber, int task, VektTaskData& data);

} // namespace practice
