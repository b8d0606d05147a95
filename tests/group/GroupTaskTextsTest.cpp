/*
 * Tests AppendGroupTasks and GroupDisplayText, which turn a GroupRun's ticked tasks into text
 * lines for one form: Display, Output or SaveAs. Each ticked task adds a block made of an empty
 * line, a title starting with the task number sign and its data lines, appended after whatever the
 * target already holds. Blocks are compared against statements::WriteTaskBlock in List layout. The
 * forms differ only in the prefixes of linear task 3 and the labels of SaveAs analytic task 3, and
 * Display's left or centred alignment starts from the alignment passed in.
 */
#include "tests/support/Dots.h"
#include "group/GroupTaskTexts.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using namespace group;
using statements::StatementData;
using statements::TaskSelection;
using statements::Topic;
using ui::Alignment;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// Marks task n at element n-1, so task numbers here are one-based.
TaskSelection Ticked(std::initializer_list<int> tasks)
{
    TaskSelection selection{};
    for (int task : tasks)
        selection[static_cast<std::size_t>(task - 1)] = true;
    return selection;
}

TaskSelection AllTicked() { return Ticked({1, 2, 3, 4, 5, 6, 7, 8, 9}); }

// Builds into an empty list with a fresh StatementData, and opening is the alignment the first
// appended lines take unless the run sets its own.
ui::TextLines Build(const GroupRun& run, GroupTextForm form, Alignment opening = Alignment::Left)
{
    ui::TextLines lines;
    StatementData data;
    AppendGroupTasks(lines, opening, run, form, data);
    return lines;
}

std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}

// The texts of one task's block within a run of all tasks.
std::vector<std::string> BlockOf(const ui::TextLines& lines, int task)
{
    // The trailing dot ties the match to the exact task number rather than to any title that
    // merely begins with the same digit.
    const std::string number = "№" + std::to_string(task) + ".";
    std::vector<std::string> block;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A title line decides whether the walk is inside the block, and an empty line just before
        // a title decides it one line early so the block's leading empty line is kept. For task 3,
        // the block runs from the empty line before "№3." up to, but not including, the empty line
        // before the next title.
        if (lines[i].text.starts_with("№"))
            inside = lines[i].text.starts_with(number);
        else if (lines[i].text.empty() && i + 1 < lines.size() && lines[i + 1].text.starts_with("№"))
            inside = lines[i + 1].text.starts_with(number);
        if (inside)
            block.push_back(lines[i].text);
    }
    return block;
}

// These are the expected bodies of task 3's three matrix rows for kVariant, and each test prepends
// the form's own indent or A= prefix to them.
const std::string kRow0 = Dots("··1·-3·-5·········-2··2·-1·········-16···-16·····8··");
const std::string kRow1 = Dots("·-2··1··2···B=··3·-2··2···C=··11····-6·····4··");
const std::string kRow2 = Dots("··1··0··1··········2··4··0··········-1·····2····-4··");

} // namespace

TEST(GroupTaskTexts, LinearTaskThreeOpensItsRowsByForm)
{
    struct Case {
        GroupTextForm form;
        std::string middle, other;
    };
    // Display pads the outer rows with 40 spaces and the middle row with 35 spaces then A=, while
    // Output and SaveAs use 7 spaces and two spaces then A=.
    const Case cases[] = {
        {GroupTextForm::Display, std::string(35, ' ') + "A=", std::string(40, ' ')},
        {GroupTextForm::Output, "  A=", std::string(7, ' ')},
        {GroupTextForm::SaveAs, "  A=", std::string(7, ' ')},
    };
    for (const Case& c : cases) {
        const ui::TextLines lines = Build({kVariant, 3, Topic::Linear, Ticked({3})}, c.form);
        EXPECT_EQ(Texts(lines), (std::vector<std::string>{"", "№3. Решить матричное уравнение AXB=C", c.other + kRow0,
                                                          c.middle + kRow1, c.other + kRow2}));
    }
}

TEST(GroupTaskTexts, FacultyTenWritesAXWithoutBAndTwoEquations)
{
    // For kFacultyAX, task 3 has no B matrix, so the title reads AX=C and only A and C appear in
    // the middle row, and task 6 gives two equations.
    const ui::TextLines lines = Build({kVariant, statements::kFacultyAX, Topic::Linear, Ticked({3, 6})},
                                    GroupTextForm::Display);
    const std::string k40(40, ' ');
    EXPECT_EQ(Texts(lines),
              (std::vector<std::string>{"", "№3. Решить матричное уравнение AX=C",
                                        k40 + Dots("··0·-4··2··········-4····-4·····4··"),
                                        std::string(35, ' ') + Dots("A=··5··2·-4···C=···6·····3····15··"),
                                        k40 + Dots("·-4·-3··2·········-10·····0····-3··"), "",
                                        "№6. Записать фундаментальную систему решений", "2x+y+2z-5u+3v=0",
                                        "3x+2y+5z+u+5v=0"}));
}

TEST(GroupTaskTexts, EveryBlockShowsTheIndividualAssignmentsListNumbers)
{
    // Each block replays from the seed, so a task alone equals the task among all, and
    // both equal the individual assignment's list; only task 3's A prefix differs there.
    for (std::int32_t faculty : {3, statements::kFacultyDetB1, statements::kFacultyAX})
        for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic}) {
            // All tasks are built once, and each task's block is cut out with BlockOf and must
            // equal that task built alone.
            const ui::TextLines all = Build({kVariant, faculty, topic, AllTicked()}, GroupTextForm::Output);
            for (int task = 1; task <= statements::TaskCount(topic); ++task) {
                const auto alone = Texts(Build({kVariant, faculty, topic, Ticked({task})}, GroupTextForm::Output));
                EXPECT_EQ(BlockOf(all, task), alone) << faculty << " " << int(topic) << " " << task;
                auto list = Texts(statements::WriteTaskBlock(kVariant, faculty, topic, task, statements::Layout::List,
                                                            statements::Occasion::TabChange));
                // Replacing the first six characters of the outer rows with seven spaces, and the
                // first three of the middle row with two spaces and A=, turns the List text of
                // linear task 3 into the Output form; every other task must match List unchanged.
                if (topic == Topic::Linear && task == 3) {
                    list[2] = "       " + list[2].substr(6);
                    list[4] = "       " + list[4].substr(6);
                    list[3] = "  A=" + list[3].substr(3);
                }
                EXPECT_EQ(alone, list) << faculty << " " << int(topic) << " " << task;
            }
        }
}

TEST(GroupTaskTexts, FormsDifferOnlyInLinearTaskThreeAndTheSaveAsAnalyticTaskThree)
{
    // Collects the lines of b that differ from a at the same index, after checking that both have
    // the same length.
    const auto differing = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        EXPECT_EQ(a.size(), b.size());
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                lines.push_back(b[i]);
        return lines;
    };
    for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic}) {
        const GroupRun run{kVariant, 3, topic, AllTicked()};
        const auto output = Texts(Build(run, GroupTextForm::Output));
        const auto task3 = BlockOf(Build(run, GroupTextForm::Output), 3);
        // Skips the block's empty line and title, leaving only the data lines that a form may
        // change.
        const std::vector<std::string> task3Data(task3.begin() + 2, task3.end());
        EXPECT_EQ(differing(Texts(Build(run, GroupTextForm::Display)), output),
                  topic == Topic::Linear ? task3Data : std::vector<std::string>{});
        EXPECT_EQ(differing(Texts(Build(run, GroupTextForm::SaveAs)), output),
                  topic == Topic::Analytic ? task3Data : std::vector<std::string>{});
    }
    // SaveAs drops the l: and P: labels that Output puts before the line and the plane.
    const auto saveAs = Texts(Build({kVariant, 3, Topic::Analytic, Ticked({3})}, GroupTextForm::SaveAs));
    EXPECT_EQ(saveAs, (std::vector<std::string>{"", "№3. Найти точку пересечения прямой l и плоскости P:",
                                                "(x-7)/8=(y-8)/-1=(z-2)/5", "-x-3y+2z+7=0"}));
    EXPECT_EQ(BlockOf(Build({kVariant, 3, Topic::Analytic, AllTicked()}, GroupTextForm::Output), 3),
              (std::vector<std::string>{"", "№3. Найти точку пересечения прямой l и плоскости P:",
                                        "l: (x-7)/8=(y-8)/-1=(z-2)/5", "P: -x-3y+2z+7=0"}));
}

TEST(GroupTaskTexts, DisplayAlignmentOfLinearAlgebra)
{
    // Tasks 2, 3 and 4: only task 3's matrix rows stand left, for every faculty.
    for (std::int32_t faculty : {3, statements::kFacultyDetB1, statements::kFacultyAX}) {
        StatementData data;
        const ui::TextLines lines = GroupDisplayText({kVariant, faculty, Topic::Linear, Ticked({2, 3, 4})}, data);
        // Task 2 gives six lines (0 to 5), task 3 five (6 to 10, with its title at 7) and task 4
        // seven (11 to 17), so only the three matrix rows 8 to 10 are left-aligned.
        ASSERT_EQ(lines.size(), 6u + 5u + 7u);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].alignment, i >= 8 && i <= 10 ? Alignment::Left : Alignment::Center) << i;
        EXPECT_TRUE(lines[7].text.starts_with("№3."));
    }
    // The run itself sets no alignment before task 3: earlier lines take the box's.
    const ui::TextLines left = Build({kVariant, 3, Topic::Linear, Ticked({1, 3, 4})}, GroupTextForm::Display);
    // Task 1's lines keep the Left passed in, while task 4, coming after task 3, ends centred.
    EXPECT_EQ(left.front().alignment, Alignment::Left);
    EXPECT_EQ(left.back().alignment, Alignment::Center);
}

TEST(GroupTaskTexts, DisplayAlignmentOfVectorAndAnalyticGeometry)
{
    StatementData data;
    // GroupDisplayText leaves vector lines left-aligned, since no vector block sets an alignment
    // of its own.
    for (const auto& line : GroupDisplayText({kVariant, 3, Topic::Vector, AllTicked()}, data))
        EXPECT_EQ(line.alignment, Alignment::Left);
    // A vector run changes no alignment: its lines take the box's as it stands.
    for (const auto& line : Build({kVariant, 3, Topic::Vector, AllTicked()}, GroupTextForm::Display, Alignment::Center))
        EXPECT_EQ(line.alignment, Alignment::Center);
    // Every analytic block centres before its first line, task 1 ticked or not.
    for (const auto& line :
         Build({kVariant, 3, Topic::Analytic, Ticked({2, 4, 7})}, GroupTextForm::Display, Alignment::Left))
        EXPECT_EQ(line.alignment, Alignment::Center);
    // The report's forms leave every line as the target stands.
    for (GroupTextForm form : {GroupTextForm::Output, GroupTextForm::SaveAs})
        for (Topic topic : {Topic::Linear, Topic::Analytic})
            for (const auto& line : Build({kVariant, 3, topic, AllTicked()}, form, Alignment::Left))
                EXPECT_EQ(line.alignment, Alignment::Left);
}

TEST(GroupTaskTexts, NothingTickedAddsNothingAndLeavesTheAlignment)
{
    for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic}) {
        // A line already present and the alignment passed in must both come out unchanged for
        // every Topic.
        ui::TextLines lines{{"earlier", Alignment::Left}};
        Alignment alignment = Alignment::Left;
        StatementData data;
        AppendGroupTasks(lines, alignment, {kVariant, 3, topic, TaskSelection{}}, GroupTextForm::Display, data);
        EXPECT_EQ(lines, (ui::TextLines{{"earlier", Alignment::Left}}));
        EXPECT_EQ(alignment, Alignment::Left);
    }
    // Ticks beyond the Topic's last task are not read.
    StatementData data;
    // None of these ticks falls within Vector's range, which therefore ends before task 6.
    EXPECT_TRUE(GroupDisplayText({kVariant, 3, Topic::Vector, Ticked({6, 7, 8, 9})}, data).empty());
}

TEST(GroupTaskTexts, AppendsAfterWhatTheTargetHolds)
{
    // A header already in the target stays first, and the task block follows it, beginning with
    // its own empty line.
    ui::TextLines lines{{"Вариант  03-205 №7  2002г.", Alignment::Left}};
    Alignment alignment = Alignment::Left;
    StatementData data;
    AppendGroupTasks(lines, alignment, {kVariant, 3, Topic::Vector, Ticked({1})}, GroupTextForm::Output, data);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"Вариант  03-205 №7  2002г.", "",
                                                      "№1. Найти угол между векторами a и b, если",
                                                      Dots("·a={·2,·2,·-1}···b={·-3,·-12,·4}")}));
}
