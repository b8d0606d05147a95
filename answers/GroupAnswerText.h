#pragma once
#include "answers/AnswerData.h"
#include "answers/AnswerTexts.h"
#include "ui/TextLines.h"
#include <cstdint>
#include <span>
#include <string>

// The text that the group answers window prints, previews and saves: one block per
// student of the run, each recomputed from the student's own VariantNumber.
namespace answers {

struct GroupStudent {
    std::string designation;
    std::int32_t variantNumber = 0;
};

enum class GroupAnswerLines {
    Screen,  // the lines the window shows for the student ("Сохранить")
    Printed, // the same, with task 1's product named det(A*B) (preview, print, save as)
};

// For each student in order: two empty lines, "Вариант  " and the designation, then
// the answers of the selected tasks in the fraction form. Nothing else: no title, no
// line between the blocks. The solvers' results pass through `answers`.
ui::TextLines GroupAnswerText(int topic, std::int32_t faculty, const TaskSelection& selection,
    GroupAnswerLines kind, std::span<const GroupStudent> students, AnswerData& answers);

} // namespace answers
