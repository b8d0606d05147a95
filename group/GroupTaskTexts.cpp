/*
 * Assembles one student's assignment text. A seeded replay fills StatementData up to the last
 * ticked task, then each ticked task adds a blank line, its statement and its data lines read from
 * that data. Each line takes the caller's running alignment when it is added, and only the display
 * form moves it, so the opening alignment the caller picks decides the rest. The output forms
 * differ from the display only in the labels of linear task 3 and, for save-as, in the analytic
 * task 3 equations.
 */
#include "group/GroupTaskTexts.h"
#include "statements/AnalitStatements.h"
#include "statements/LinStatements.h"
#include "statements/ReplayGenerators.h"
#include "statements/TaskBlock.h"

namespace group {

using statements::Layout;
using statements::Topic;

namespace {

// The report opens A's rows at "  A=", the text box far to the right of the list's " A=".
statements::LinTask3Labels LinTask3Labels(GroupTextForm form)
{
    // The display form reuses the tab layout's labels unchanged.
    if (form == GroupTextForm::Display)
        return statements::LinTask3LabelsFor(Layout::Tab);
    statements::LinTask3Labels labels;
    labels.aMiddle = "  A=";
    labels.aOther = std::string(7, ' ');
    return labels;
}

std::vector<std::string> GroupDataLines(const GroupRun& run, int task, GroupTextForm form,
                                        const statements::StatementData& data)
{
    if (run.topic == Topic::Linear && task == 3) {
        const auto& t = data.lin.task3;
        return statements::LinTask3Rows(t.A, t.B, t.C, run.faculty != statements::kFacultyAX, LinTask3Labels(form));
    }
    // Save-as writes analytic task 3 as the bare canonical and plane equations, zero coefficients
    // written out, in place of the list layout's data lines.
    if (run.topic == Topic::Analytic && task == 3 && form == GroupTextForm::SaveAs) {
        const auto& t = data.analit.task3;
        return {statements::CanonicalEquation(t.linePoint, t.lineDir),
                statements::PlaneEquation(t.P, statements::ZeroCoefficients::Write)};
    }
    return statements::DataLines(run.topic, task, Layout::List, run.faculty, data);
}

} // namespace

void AppendGroupTaskLines(ui::TextLines& target, ui::Alignment& alignment, const GroupRun& run, int task,
                          GroupTextForm form, const statements::StatementData& data)
{
    const bool display = form == GroupTextForm::Display;
    const bool linTask3 = run.topic == Topic::Linear && task == 3;
    const auto add = [&](std::string text) { target.push_back({std::move(text), alignment}); };

    // An analytic display is centred from here on and never set back, so the alignment stays
    // centred for the next task and for the caller.
    if (display && run.topic == Topic::Analytic)
        alignment = ui::Alignment::Center;
    add("");
    for (std::string& line :
         statements::StatementLines(run.topic, task, Layout::List, statements::Occasion::TabChange, run.faculty))
        add(std::move(line));
    // The matrices of task 3 stand side by side and only line up when left-justified.
    if (display && linTask3)
        alignment = ui::Alignment::Left;
    for (std::string& line : GroupDataLines(run, task, form, data))
        add(std::move(line));
    // Back to centred, the alignment a linear display opens with (DisplayOpeningAlignment).
    if (display && linTask3)
        alignment = ui::Alignment::Center;
}

void AppendGroupTasks(ui::TextLines& target, ui::Alignment& alignment, const GroupRun& run, GroupTextForm form,
                      statements::StatementData& data)
{
    const int last = statements::LastSelectedTask(run.topic, run.selection);
    // With no ticked task there is no replay and no line, and data keeps what the previous run
    // drew.
    if (last == 0)
        return;
    // One replay up to the last ticked task serves every block, which is why AppendGroupTaskLines
    // only reads data.
    statements::ReplayGenerators(run.variantNumber, run.faculty, run.topic, last, data);
    for (int task = 1; task <= last; ++task)
        if (run.selection[static_cast<std::size_t>(task - 1)])
            AppendGroupTaskLines(target, alignment, run, task, form, data);
}

ui::Alignment DisplayOpeningAlignment(Topic topic)
{
    return topic == Topic::Vector ? ui::Alignment::Left : ui::Alignment::Center;
}

ui::TextLines GroupDisplayText(const GroupRun& run, statements::StatementData& data)
{
    ui::TextLines lines;
    ui::Alignment alignment = DisplayOpeningAlignment(run.topic);
    AppendGroupTasks(lines, alignment, run, GroupTextForm::Display, data);
    return lines;
}

} // namespace group
