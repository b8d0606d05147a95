#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"

// One student's group assignment: the list blocks of the ticked tasks of the Topic.
namespace group {

// Display: the window's text box. Output: the report of preview, print and save.
// SaveAs: the report of "Сохранить как", whose analytic task 3 lines carry no labels.
enum class GroupTextForm { Display, Output, SaveAs };

// What a run reads: the student's seed, the window's faculty, the settings window's
// Topic and ticked tasks.
struct GroupRun {
    std::int32_t variantNumber = 0;
    std::int32_t faculty = 0;
    statements::Topic topic = statements::Topic::Linear;
    statements::TaskSelection selection{};
};

// Appends the block of every ticked task, in task order, from one pass of the student's
// stream into data: seeded and replayed up to the last ticked task (not at all when none
// is ticked). A line takes the target's alignment at the moment it is added:
// alignment is that alignment on entry and as the run leaves it. Only the display form
// changes it (linear algebra task 3's matrix rows left-justified, every analytic
// geometry block centred).
void AppendGroupTasks(ui::TextLines& target, ui::Alignment& alignment, const GroupRun& run, GroupTextForm form,
                      statements::StatementData& data);

// The block of one task from data as the replay of tasks 1 to task (or further) left it.
void AppendGroupTaskLines(ui::TextLines& target, ui::Alignment& alignment, const GroupRun& run, int task,
                          GroupTextForm form, const statements::StatementData& data);

// The alignment the text box is given before a display run: linear algebra centred, so
// that only task 3's matrices stand left; vector algebra left-justified every time, so
// a student's text never depends on what the box showed before.
ui::Alignment DisplayOpeningAlignment(statements::Topic topic);

// The whole text of the window's box for one student.
ui::TextLines GroupDisplayText(const GroupRun& run, statements::StatementData& data);

} // namespace group
