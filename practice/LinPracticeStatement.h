#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"
#include <cstdint>

// The statement of one tab of the linear algebra training and test windows.
namespace practice {

// Blanks in front of task 3's matrix rows: the middle row carries the matrix's name.
struct LinTask3Indent {
    int abMiddle, abOther; // A and B
    int cMiddle, cOther;
};

// Which handler writes the statement: the widths of task 3's rows and task 9's
// statement line differ between the handlers.
struct LinStatementProducer {
    LinTask3Indent task3;
    statements::Occasion occasion;
};

inline constexpr LinStatementProducer kTrainingActivation{{12, 17, 10, 15}, statements::Occasion::Activation};
inline constexpr LinStatementProducer kTrainingTabChange{{11, 16, 9, 14}, statements::Occasion::TabChange};
inline constexpr LinStatementProducer kTestActivation{{12, 17, 10, 15}, statements::Occasion::Activation};
inline constexpr LinStatementProducer kTestTabChange{{12, 17, 10, 15}, statements::Occasion::TabChange};

// The lines of task's tab from data as the replay of tasks 1 to task (or further) left
// it; no lines for a task outside 1 to 9.
ui::TextLines LinPracticeBlock(int task, std::int32_t faculty, const LinStatementProducer& producer,
                               const LinTaskData& data);

// Seeds with the VariantNumber, replays the generators of tasks 1 to task into data
// (task 3 and 6 by faculty) and returns the lines of task's tab. Tasks other than 3
// take the tab layout of the individual assignment; task 3 stacks A, B and C one below
// the other under a head without the leading empty line. No lines for a task outside 1 to 9.
ui::TextLines LinPracticeStatement(int task, std::int32_t variantNumber, std::int32_t faculty,
                                   const LinStatementProducer& producer, LinTaskData& data);

} // namespace practice
