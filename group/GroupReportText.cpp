/*
 * Builds the group report as plain lines, one student after another: each list number gets its
 * header and then the tasks drawn from that student's seed. The one StatementData is rewritten by
 * every student's run in turn.
 */
#include "group/GroupReportText.h"
#include "engine/VariantDesignation.h"

namespace group {

std::string GroupReportHeader(const StudentData& student, std::int32_t listNumber)
{
    return "Вариант  " + ::VariantDesignation(student, listNumber);
}

std::vector<std::string> GroupReportText(const StudentData& student, std::int32_t first, std::int32_t last,
                                         GroupRun run, GroupTextForm form, statements::StatementData& data)
{
    std::vector<std::string> text;
    // A 64-bit counter cannot overflow when last is the largest int32.
    for (std::int64_t n = first; n <= last; ++n) {
        const auto listNumber = static_cast<std::int32_t>(n);
        text.emplace_back();
        text.emplace_back();
        text.push_back(GroupReportHeader(student, listNumber));
        // run is a copy, so setting the seed here changes only this report, and every student's
        // tasks are replayed from their own seed.
        run.variantNumber = ::VariantNumber(student, listNumber);
        ui::TextLines tasks;
        // Only the text of each line is kept below, so whatever alignment the run leaves here is
        // dropped.
        ui::Alignment alignment = ui::Alignment::Left;
        AppendGroupTasks(tasks, alignment, run, form, data);
        for (ui::TextLine& line : tasks)
            text.push_back(std::move(line.text));
    }
    return text;
}

} // namespace group
