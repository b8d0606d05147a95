/*
 * Tests that GroupReportText writes, for each student number from first to last, two empty lines,
 * that student's header and then the tasks of that student's own variant. The expected tasks are
 * rebuilt with AppendGroupTasks after swapping in VariantNumber for each student.
 */
#include "group/GroupReportText.h"
#include <gtest/gtest.h>

using namespace group;
using statements::StatementData;
using statements::TaskSelection;
using statements::Topic;

namespace {

const StudentData kStudent{2002, 5, 3, 12};

// Task numbers are one-based: task n sets element n-1, so Ticked({1, 3}) sets elements 0 and 2,
// and no range check is made.
TaskSelection Ticked(std::initializer_list<int> tasks)
{
    TaskSelection selection{};
    for (int task : tasks)
        selection[static_cast<std::size_t>(task - 1)] = true;
    return selection;
}

std::vector<std::string> Report(std::int32_t first, std::int32_t last, const GroupRun& run,
                                 GroupTextForm form = GroupTextForm::Output)
{
    StatementData data;
    return GroupReportText(kStudent, first, last, run, form, data);
}

} // namespace

TEST(GroupReportText, HeaderLineNamesTheStudentsVariant)
{
    EXPECT_EQ(GroupReportHeader(kStudent, 7), "Вариант  05-312 №7  2002г.");
    // The second field is padded to two digits (5 gives 05, 10 stays 10), and the fourth follows
    // the third directly, padded the same way (3 and 5 give 305).
    EXPECT_EQ(GroupReportHeader({2002, 10, 3, 5}, 12), "Вариант  10-305 №12  2002г.");
}

TEST(GroupReportText, EveryStudentOpensWithTwoEmptyLinesAndTheHeader)
{
    const GroupRun nothingTicked{0, 5, Topic::Linear, TaskSelection{}};
    EXPECT_EQ(Report(3, 5, nothingTicked),
              (std::vector<std::string>{"", "", "Вариант  05-312 №3  2002г.", "", "", "Вариант  05-312 №4  2002г.", "",
                                        "", "Вариант  05-312 №5  2002г."}));
    // A first number above the last gives an empty report rather than an error.
    EXPECT_TRUE(Report(5, 4, nothingTicked).empty());
}

TEST(GroupReportText, EachStudentHasTheTasksOfItsOwnVariant)
{
    for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic}) {
        // The seed passed in is replaced by each student's own.
        const GroupRun run{12345, 5, topic, Ticked({1, 3, 5})};
        for (GroupTextForm form : {GroupTextForm::Output, GroupTextForm::SaveAs}) {
            const auto report = Report(1, 2, run, form);
            std::vector<std::string> expected;
            for (std::int32_t n : {1, 2}) {
                expected.insert(expected.end(), {"", "", GroupReportHeader(kStudent, n)});
                GroupRun student = run;
                student.variantNumber = ::VariantNumber(kStudent, n);
                ui::TextLines tasks;
                ui::Alignment alignment = ui::Alignment::Left;
                StatementData data;
                AppendGroupTasks(tasks, alignment, student, form, data);
                for (const auto& line : tasks)
                    expected.push_back(line.text);
            }
            EXPECT_EQ(report, expected);
            // Index 4 is the first task line: it follows two empty lines, the header and the task
            // block's own leading empty line.
            EXPECT_NE(expected[4], ""); // the tasks are really there
            EXPECT_EQ(Report(1, 2, run, form), report);
        }
    }
}
