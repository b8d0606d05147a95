/*
 * Builds the group answer text: for each student, a header, then that student's answers recomputed
 * from their own variant number. The screen form uses WriteAnswerBlock, and the printed form uses
 * a local loop that seeds and solves the same way. Both pass through one AnswerData, which each
 * student's block overwrites.
 */
#include "answers/GroupAnswerText.h"
#include "engine/Rng.h"

namespace answers {
namespace {

// Seeded once and solved in task order: the same numbers as replaying tasks 1 to k
// for every task k on its own.
void AppendPrintedAnswers(int topic, std::int32_t variantNumber, std::int32_t faculty,
    const TaskSelection& selection, AnswerData& answers, ui::TextLines& lines)
{
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    for (int task = 1; task <= TaskCount(topic); ++task) {
        SolveTask(topic, task, faculty, answers);
        if (!selection[static_cast<std::size_t>(task - 1)])
            continue;
        // The printed form differs only here: task 1's product is named "det(A*B)" and its line is
        // left-aligned. Every other task uses the shared line writers in the fraction form.
        if (topic == kLinearAlgebra && task == 1)
            lines.push_back({LinTask1Line(answers.lin1, "det(A*B)"), ui::Alignment::Left});
        else
            AppendTaskLines(topic, task, QuotientForm::Fraction, answers, lines);
    }
}

} // namespace

ui::TextLines GroupAnswerText(int topic, std::int32_t faculty, const TaskSelection& selection,
    GroupAnswerLines kind, std::span<const GroupStudent> students, AnswerData& answers)
{
    ui::TextLines lines;
    for (const GroupStudent& student : students) {
        // The two empty lines come before every student, the first included, so the text starts
        // with them.
        lines.push_back({"", ui::Alignment::Left});
        lines.push_back({"", ui::Alignment::Left});
        lines.push_back({"Вариант  " + student.designation, ui::Alignment::Left});
        if (kind == GroupAnswerLines::Screen)
            WriteAnswerBlock(topic, student.variantNumber, faculty, selection, QuotientForm::Fraction, answers, lines);
        else
            AppendPrintedAnswers(topic, student.variantNumber, faculty, selection, answers, lines);
    }
    return lines;
}

} // namespace answers
