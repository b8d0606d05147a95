#pragma once
#include "group/GroupTaskTexts.h"
#include "engine/VariantNumber.h"
#include <string>
#include <vector>

// The text that the group's preview, print and save put into the report.
namespace group {

// "Вариант  " and the designation of list number n.
std::string GroupReportHeader(const StudentData& student, std::int32_t listNumber);

// For every list number from first to last in turn: two empty lines, the header line and
// the student's tasks in the given output form, seeded with that student's variant.
// Nothing when last is below first. The lines carry no alignment of their own.
std::vector<std::string> GroupReportText(const StudentData& student, std::int32_t first, std::int32_t last,
                                         GroupRun run, GroupTextForm form, statements::StatementData& data);

} // namespace group
