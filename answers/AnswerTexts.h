#pragma once
#include "answers/AnswerData.h"
#include "answers/AnswerFormat.h"
#include "ui/TextLines.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The answer lines of every task of the three topics, as the answers windows show,
// print and save them.
namespace answers {

// Task k (1 to 9) is selected when selection[k - 1] is true.
using TaskSelection = std::array<bool, 9>;

inline constexpr int kLinearAlgebra = 0;
inline constexpr int kVectorAlgebra = 1;
inline constexpr int kAnalyticGeometry = 2;

// Number of tasks of a topic: 9, 5 or 7.
int TaskCount(int topic);

// Seeds the generator with variantNumber, runs every solver of the topic in task
// order into its fields of `answers` (faculty 4 and 10 choosing the linear algebra
// variants of tasks 3 and 6) and appends the lines of each selected task. The
// solvers run for unselected tasks too, so each task gets the numbers its statement
// shows. Nothing else is appended; `lines` is never cleared.
void WriteAnswerBlock(int topic, std::int32_t variantNumber, std::int32_t faculty, const TaskSelection& selection,
    QuotientForm form, AnswerData& answers, ui::TextLines& lines);

// Runs the solver of one task on the current random state, into its fields.
void SolveTask(int topic, int task, std::int32_t faculty, AnswerData& answers);

// Appends the lines of one task from its fields.
void AppendTaskLines(int topic, int task, QuotientForm form, const AnswerData& answers, ui::TextLines& lines);

// The line of linear algebra task 1; the printed group answers name the product
// "det(A*B)" where the screen writes "det(AB)".
std::string LinTask1Line(const LinTask1Answer& answer, std::string_view productName = "det(AB)");

} // namespace answers
