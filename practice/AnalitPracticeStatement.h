#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"
#include <cstdint>

// The statement of an analytic geometry task as the training and test windows show it:
// the assignment's tab block with task 4's statement on three lines and the lines of
// tasks 3, 4, 6 and 7 in the windows' own forms, every line centred.
namespace practice {

// The block of task (1 to 7) from data as the replay of tasks 1 to task left it. Task 4's
// third statement line begins with a blank when the window's activation writes it.
ui::TextLines AnalitPracticeBlock(int task, statements::Occasion occasion, const AnalitTaskData& data);

// Seeds with the VariantNumber, replays tasks 1 to task into data and returns the block;
// a task outside 1 to 7 gives no lines and draws nothing.
ui::TextLines AnalitPracticeStatement(std::int32_t variantNumber, int task, statements::Occasion occasion,
                                      AnalitTaskData& data);

} // namespace practice
