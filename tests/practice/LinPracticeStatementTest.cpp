/*
 * Tests of the linear algebra practice statement for one fixed variant, each faculty in turn and
 * each of the four producers. Tasks 1, 2 and 4 to 9 must equal the tab layout of the assignments
 * writer for the producer's occasion. Tasks 1, 3 and 9 are also pinned line by line, with their
 * alignments. Blanks are written as B(n) so each expected row shows its indent as a count. Every
 * call starts from zero-initialized data, and one test fills the data with other numbers to show
 * the result depends only on variant, faculty and producer.
 */
#include "practice/LinPracticeStatement.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using namespace practice;
using statements::Occasion;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// Each call gets fresh zeroed data, so no call's output can lean on what an earlier call left
// behind.
ui::TextLines Statement(int task, std::int32_t faculty, const LinStatementProducer& producer)
{
    LinTaskData data{};
    return LinPracticeStatement(task, kVariant, faculty, producer, data);
}

std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}

// n blanks, so that B(7) + "2  4  2 " reads as a row indented by seven.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

} // namespace

TEST(LinPracticeStatement, TasksOtherThanThreeAreTheAssignmentsTabLayout)
{
    const LinStatementProducer producers[] = {kTrainingActivation, kTrainingTabChange, kTestActivation, kTestTabChange};
    // Faculty 3 stands for the ordinary case; 4 and 10 draw another task 3 or its data, as the
    // tests below show.
    for (std::int32_t faculty : {3, 4, 10})
        for (const auto& producer : producers)
            for (int task : {1, 2, 4, 5, 6, 7, 8, 9})
                EXPECT_EQ(Statement(task, faculty, producer),
                          statements::WriteTaskBlock(kVariant, faculty, statements::Topic::Linear, task,
                                                     statements::Layout::Tab, producer.occasion))
                    << "faculty " << faculty << " task " << task;
}

TEST(LinPracticeStatement, TaskOneHeadAndRows)
{
    const ui::TextLines lines = Statement(1, 3, kTrainingTabChange);
    // A and B sit side by side on three rows, with their names on the middle row.
    const std::vector<std::string> expected{
        "", " Задание 1", "", " Доказать det(AB)=det(BA)=detA*detB", "",
        B(7) + "2  4  2 " + B(11) + "5  2 -2 ", " A=-2 -4  1 " + B(5) + "B=-4  0  3 ",
        B(6) + "-2 -5  0 " + B(10) + "-4 -3  1 "};
    EXPECT_EQ(Texts(lines), expected);
    for (const auto& line : lines)
        EXPECT_EQ(line.alignment, ui::Alignment::Center);
}

TEST(LinPracticeStatement, TaskThreeStacksTheMatricesWithTheProducersIndent)
{
    struct Case {
        LinStatementProducer producer;
        int ab, abOther, c, cOther;
    };
    // The first indent of each pair is that of the row carrying the matrix name; the others' rows
    // stand 5 further in (12 and 17, 10 and 15). The training tab-change producer indents one less
    // than the other three.
    const Case cases[] = {
        {kTrainingActivation, 12, 17, 10, 15},
        {kTrainingTabChange, 11, 16, 9, 14},
        {kTestActivation, 12, 17, 10, 15},
        {kTestTabChange, 12, 17, 10, 15},
    };
    for (const Case& c : cases) {
        const ui::TextLines lines = Statement(3, 3, c.producer);
        const std::vector<std::string> expected{
            "Задание 3", "", "Решить матричное уравнение AXB=C", "",
            B(c.abOther) + "  1 -3 -5", B(c.ab) + "A= -2  1  2", B(c.abOther) + "  1  0  1", "",
            B(c.abOther) + " -2  2 -1", B(c.ab) + "B=  3 -2  2", B(c.abOther) + "  2  4  0", "",
            B(c.cOther) + " -16   -16     8  ", B(c.c) + "C=  11    -6     4  ",
            B(c.cOther) + "  -1     2    -4  "};
        EXPECT_EQ(Texts(lines), expected) << "indent " << c.ab;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].alignment, i < 4 ? ui::Alignment::Center : ui::Alignment::Left) << "line " << i;
    }
}

TEST(LinPracticeStatement, TaskThreeFacultyTenHasNoBAndTwoEmptyLines)
{
    const std::vector<std::string> texts = Texts(Statement(3, 10, kTrainingTabChange));
    // Faculty 10 solves AX=C, so B's block is gone and two blank lines stand between A and C.
    const std::vector<std::string> expected{
        "Задание 3", "", "Решить матричное уравнение AX=C", "",
        B(16) + "  0 -4  2", B(11) + "A=  5  2 -4", B(16) + " -4 -3  2", "", "",
        B(14) + "  -4    -4     4  ", B(9) + "C=   6     3    15  ", B(14) + " -10     0    -3  "};
    EXPECT_EQ(texts, expected);
}

TEST(LinPracticeStatement, TaskThreeFacultyFourTakesTheDetB1Numbers)
{
    const std::vector<std::string> texts = Texts(Statement(3, 4, kTestActivation));
    EXPECT_EQ(texts.at(2), "Решить матричное уравнение AXB=C");
    EXPECT_EQ(texts.at(8), B(17) + " -4  4 -3");
    EXPECT_EQ(texts.at(9), B(12) + "B=  4 -3  4");
    EXPECT_EQ(texts.at(10), B(17) + " -1  0 -2");
}

TEST(LinPracticeStatement, TaskNineStatementDependsOnTheHandler)
{
    for (const auto& producer : {kTrainingActivation, kTestActivation}) {
        const auto texts = Texts(Statement(9, 3, producer));
        EXPECT_EQ(texts.at(3), "Найти f(A)");
        EXPECT_EQ(texts.at(5), " f(x)=-x^2-x+4");
    }
    for (const auto& producer : {kTrainingTabChange, kTestTabChange})
        EXPECT_EQ(Texts(Statement(9, 3, producer)).at(3), "Найти f(A), если ");
}

TEST(LinPracticeStatement, ReseedsAndIgnoresWhatTheDataHeld)
{
    // This data holds numbers the generators would not put there. An equal result shows the
    // statement reseeds from the variant and overwrites the data it is given.
    LinTaskData dirty{};
    dirty.task3.B[1][1] = 99;
    dirty.task6.M[2][0] = 77;
    for (int task = 1; task <= 9; ++task) {
        const ui::TextLines first = Statement(task, 10, kTrainingTabChange);
        EXPECT_EQ(LinPracticeStatement(task, kVariant, 10, kTrainingTabChange, dirty), first) << "task " << task;
    }
}

TEST(LinPracticeStatement, NoTaskGivesNoLines)
{
    LinTaskData data{};
    // Task numbers outside 1 to 9, including 0 and negatives, yield no lines at all.
    for (int task : {0, 10, -1})
        EXPECT_TRUE(LinPracticeStatement(task, kVariant, 3, kTestActivation, data).empty());
}
