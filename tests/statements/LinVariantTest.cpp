/*
 * Tests whole linear-topic blocks generated from a variant number. WriteTaskBlock draws a task's
 * data from the variant and faculty and frames it for a layout. WriteTaskList joins the ticked
 * tasks into one left-aligned list. DataTexts strips the frame, so only the data rows are
 * compared. All expected rows are tied to kVariant or to seed 0.
 */
#include "tests/support/Dots.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using namespace statements;

namespace {

// Every expected row in this file depends on the numbers drawn for this variant.
constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

std::vector<std::string> DataTexts(std::int32_t variant, std::int32_t faculty, int task, Layout layout)
{
    const ui::TextLines block = WriteTaskBlock(variant, faculty, Topic::Linear, task, layout, Occasion::TabChange);
    // A tab block has five frame lines (blank, heading, blank, statement, blank) and a list block
    // has two (blank, numbered statement).
    const std::size_t frame = layout == Layout::Tab ? 5 : 2; // lines before the data
    std::vector<std::string> texts;
    for (std::size_t i = frame; i < block.size(); ++i)
        texts.push_back(block[i].text);
    return texts;
}

std::vector<std::string> DotLines(std::initializer_list<const char*> lines)
{
    std::vector<std::string> result;
    for (const char* line : lines)
        result.push_back(Dots(line));
    return result;
}

const std::string k35(35, ' ');
const std::string k40(40, ' ');

} // namespace

TEST(LinVariant, TabDataLinesOfTheExampleVariantFacultyThree)
{
    struct Case {
        int task;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, DotLines({"·······2··4··2············5··2·-2·", "·A=-2·-4··1······B=-4··0··3·",
                      "······-2·-5··0···········-4·-3··1·"})},
        {3, {k40 + Dots("··1·-3·-5·········-2··2·-1·········-16···-16·····8··"),
             k35 + Dots("A=·-2··1··2···B=··3·-2··2···C=··11····-6·····4··"),
             k40 + Dots("··1··0··1··········2··4··0··········-1·····2····-4··")}},
        {4, DotLines({"···········2···10····-6·····4·····4", "···········1·····5····-3·····2·····2",
                      "·A=·····1····-1·····1····-3·····5", "··········-5·····4·····5·····2·····4",
                      "···········4····-4·····4··-12···20"})},
        {5, {"-3x+2y-3z=-11", "-3x-y-2z=-21", "-x-2y+3z=3"}},
        {6, {"4x+5y-4z-3u+2v=0", "3x+4y+5z+u+4v=0", "32x+41y-11u+26v=0"}},
        {7, {"4x+2y+3z+u=7", "-3x-5y+4z-u=-22", "-4x+y+5z+2u=-11", "-8x+5y+18z+7u=-26"}},
        {8, DotLines({"········-3····-2·····2··", "·A=···6····-2····-1··", "·······-10····-8·····7··"})},
        {9, DotLines({"·f(x)=-x^2-x+4", "········-1····-1····-4··", "·A=··-1····-4·····2··",
                      "·········2·····3····-1··"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataTexts(kVariant, 3, c.task, Layout::Tab), c.lines) << "task " << c.task;
}

TEST(LinVariant, FacultyTenHasTheAXStatementNoBAndTwoEquations)
{
    const ui::TextLines tab = WriteTaskBlock(kVariant, kFacultyAX, Topic::Linear, 3, Layout::Tab, Occasion::TabChange);
    EXPECT_EQ(tab.at(3).text, "Решить матричное уравнение AX=C");
    EXPECT_EQ(DataTexts(kVariant, kFacultyAX, 3, Layout::List),
              DotLines({"········0·-4··2··········-4····-4·····4··", "·A=··5··2·-4···C=···6·····3····15··",
                        "·······-4·-3··2·········-10·····0····-3··"}));
    // With kFacultyAX, task 6 draws two equations instead of three.
    EXPECT_EQ(DataTexts(kVariant, kFacultyAX, 6, Layout::List),
              (std::vector<std::string>{"2x+y+2z-5u+3v=0", "3x+2y+5z+u+5v=0"}));
}

TEST(LinVariant, FacultyFourPrintsTheUsualTextsWithItsOwnB)
{
    const ui::TextLines tab =
        WriteTaskBlock(kVariant, kFacultyDetB1, Topic::Linear, 3, Layout::Tab, Occasion::TabChange);
    EXPECT_EQ(tab.at(3).text, "Решить матричное уравнение AXB=C");
    // Only fragments are searched for, so the indent of these rows is not pinned. The point is
    // that faculty kFacultyDetB1 draws its own B, different from faculty 3's.
    const auto rows = DataTexts(kVariant, kFacultyDetB1, 3, Layout::Tab);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0].find(Dots("········-4··4·-3········")), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(Dots("···B=··4·-3··4···C=")), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(Dots("········-1··0·-2········")), std::string::npos) << rows[2];
}

TEST(LinVariant, FacultyChangesOnlyTasksFromThreeOn)
{
    // Tasks 1 and 2 come out the same for every faculty.
    for (int task : {1, 2})
        for (std::int32_t faculty : {kFacultyDetB1, kFacultyAX})
            EXPECT_EQ(DataTexts(kVariant, faculty, task, Layout::Tab), DataTexts(kVariant, 3, task, Layout::Tab));
    // Later tasks are drawn after the variant's own draws.
    EXPECT_NE(DataTexts(kVariant, kFacultyAX, 5, Layout::Tab), DataTexts(kVariant, 3, 5, Layout::Tab));
    // A faculty changes the data of later tasks as well as task 3.
    EXPECT_NE(DataTexts(kVariant, kFacultyDetB1, 5, Layout::Tab), DataTexts(kVariant, 3, 5, Layout::Tab));
}

TEST(LinVariant, SeedZeroGivesTheSettingsWindowsExampleNumbers)
{
    // Variant 0 must reproduce fixed numbers, so this case pins the generator for seed 0.
    EXPECT_EQ(DataTexts(0, 3, 1, Layout::Tab),
              DotLines({"·······0·-2·-2···········-1··0··5·", "·A=·2··4··5······B=·2·-1··3·",
                        "······-4··2·-2···········-3··2·-4·"}));
    EXPECT_EQ(DataTexts(0, 3, 2, Layout::Tab).at(0), Dots("···-3···0···2··-5"));
}

TEST(LinVariant, ListOfTickedTasksOneThreeFour)
{
    TaskSelection visible{};
    // TaskSelection indexes from zero, so slots 0, 2 and 3 tick tasks 1, 3 and 4.
    visible[0] = visible[2] = visible[3] = true;
    const ui::TextLines list = WriteTaskList(kVariant, 3, Topic::Linear, visible);
    std::vector<std::string> numberLines;
    for (const auto& line : list) {
        EXPECT_EQ(line.alignment, ui::Alignment::Left);
        if (line.text.starts_with("№"))
            numberLines.push_back(line.text);
    }
    EXPECT_EQ(numberLines, (std::vector<std::string>{"№1. Доказать det(AB)=det(BA)=detA*detB",
                                                     "№3. Решить матричное уравнение AXB=C",
                                                     "№4. Вычислить ранг матрицы A"}));
    // Each ticked task adds a blank, its statement and its data rows: 5 lines for task 1, 5 for
    // task 3 and 7 for task 4, or 17 in all.
    ASSERT_EQ(list.size(), 3u + 4u + 4u + 6u);
    // Task 3 in the list shows the numbers of its own tab behind the list's labels.
    const auto tab = DataTexts(kVariant, 3, 3, Layout::Tab);
    EXPECT_EQ(list[7].text, std::string(6, ' ') + tab[0].substr(40));
    EXPECT_EQ(list[8].text, " A=" + tab[1].substr(37));
    // An empty selection yields no lines at all.
    EXPECT_TRUE(WriteTaskList(kVariant, 3, Topic::Linear, TaskSelection{}).empty());
}

TEST(LinVariant, EveryTaskShowsTheSameDataLinesInTabAndList)
{
    // Task 3 is left out because its labels and indents differ between the tab and the list.
    for (std::int32_t faculty : {3, kFacultyDetB1, kFacultyAX})
        for (int task : {1, 2, 4, 5, 6, 7, 8, 9})
            EXPECT_EQ(DataTexts(kVariant, faculty, task, Layout::Tab), DataTexts(kVariant, faculty, task, Layout::List))
                << "faculty " << faculty << " task " << task;
}
