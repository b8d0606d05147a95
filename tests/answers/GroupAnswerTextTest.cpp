/*
 * Checks GroupAnswerText, which writes answer blocks for a run of students. Each block opens with
 * two empty lines and a header made of "Вариант  " plus the student's designation. The lines
 * WriteAnswerBlock yields for that student's seed follow, always in fraction form. The Screen kind
 * keeps those lines as they are, and Printed changes task 1's "det(AB)" to "det(A*B)". Expected
 * blocks are rebuilt from the single-student output, so the group text stays tied to what the
 * window shows.
 */
#include "answers/GroupAnswerText.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace answers;

namespace {

constexpr std::int32_t kStudent7 = -1454515973; // 2002, faculty 3, course 2, group 5, list number 7

// Task k sets index k-1, so tasks are numbered from 1.
TaskSelection Only(std::initializer_list<int> tasks)
{
    TaskSelection some{};
    for (int k : tasks)
        some[static_cast<std::size_t>(k - 1)] = true;
    return some;
}

std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const ui::TextLine& line : lines) {
        EXPECT_EQ(line.alignment, ui::Alignment::Left) << line.text;
        texts.push_back(line.text);
    }
    return texts;
}

// A fresh AnswerData is used on every call, so no results carry over between runs.
std::vector<std::string> Group(int topic, std::int32_t faculty, const TaskSelection& selection, GroupAnswerLines kind,
    const std::vector<GroupStudent>& students)
{
    AnswerData data;
    return Texts(GroupAnswerText(topic, faculty, selection, kind, students, data));
}

// The fraction form is used because the group's screen blocks are written in fractions.
std::vector<std::string> ScreenLines(int topic, std::int32_t seed, std::int32_t faculty, const TaskSelection& selection)
{
    AnswerData data;
    ui::TextLines lines;
    WriteAnswerBlock(topic, seed, faculty, selection, QuotientForm::Fraction, data, lines);
    return Texts(lines);
}

// The printed name of task 1's product.
std::string Starred(std::string line)
{
    // Only the first occurrence is replaced, and only on a task 1 line, which holds the product
    // name once.
    if (line.starts_with("№1. detA="))
        line.replace(line.find("det(AB)"), 7, "det(A*B)");
    return line;
}

// The seeds of the two list numbers are consecutive, one apart.
const std::vector<GroupStudent> kRunOf7And8{{"03-205 №7  2002г.", kStudent7}, {"03-205 №8  2002г.", kStudent7 + 1}};

} // namespace

TEST(GroupAnswerText, PrintedBlocksOfTasksOneAndFour)
{
    const auto text = Group(0, 3, Only({1, 4}), GroupAnswerLines::Printed, kRunOf7And8);
    // Student 8's task 1 line is computed rather than spelled out. Only its length of two lines
    // (tasks 1 and 4) is fixed.
    const auto student8 = ScreenLines(0, kStudent7 + 1, 3, Only({1, 4}));
    ASSERT_EQ(student8.size(), 2u);
    EXPECT_EQ(text, (std::vector<std::string>{"", "", "Вариант  03-205 №7  2002г.",
                         "№1. detA=6  detB=5  det(A*B)=30", "№4. rgA=3", "", "", "Вариант  03-205 №8  2002г.",
                         Starred(student8[0]), "№4. rgA=3"}));
}

TEST(GroupAnswerText, ScreenBlocksAreTheWindowsLinesInFractions)
{
    // These screen lines keep their fractions unreduced, for example 2792/3490 and 11/11.
    const auto text = Group(1, 3, Only({1, 2, 3, 4, 5}), GroupAnswerLines::Screen, {kRunOf7And8[0]});
    EXPECT_EQ(text, (std::vector<std::string>{"", "", "Вариант  03-205 №7  2002г.", "№1. cosy=-34/39",
                         "№2. Проекция a на b=92/13", "№3. орт=2792/3490;0/3490;2094/3490", "№4. h=11/11",
                         "№5. h=8000/24000"}));
}

// Each block holds what the window shows for its student; the printed text differs
// only in the name of task 1's product. Also for the faculties with their own linear
// algebra variants.
TEST(GroupAnswerText, BlocksAreTheWindowsLinesOfEachStudent)
{
    TaskSelection all;
    all.fill(true);
    for (int topic : {0, 1, 2}) {
        for (std::int32_t faculty : {3, 4, 10}) {
            SCOPED_TRACE(testing::Message() << "topic " << topic << " faculty " << faculty);
            std::vector<std::string> screen, printed;
            for (const GroupStudent& student : kRunOf7And8) {
                screen.insert(screen.end(), {"", "", "Вариант  " + student.designation});
                printed.insert(printed.end(), {"", "", "Вариант  " + student.designation});
                for (const std::string& line : ScreenLines(topic, student.variantNumber, faculty, all)) {
                    screen.push_back(line);
                    printed.push_back(Starred(line));
                }
            }
            EXPECT_EQ(Group(topic, faculty, all, GroupAnswerLines::Screen, kRunOf7And8), screen);
            EXPECT_EQ(Group(topic, faculty, all, GroupAnswerLines::Printed, kRunOf7And8), printed);
        }
    }
}

TEST(GroupAnswerText, EdgesOfTheRun)
{
    for (GroupAnswerLines kind : {GroupAnswerLines::Screen, GroupAnswerLines::Printed}) {
        // An empty run gives no lines at all, not even a header.
        EXPECT_TRUE(Group(0, 3, Only({1}), kind, {}).empty()) << "an empty run writes nothing";
        // With no task selected, each student still gets the two empty lines and the header.
        EXPECT_EQ(Group(2, 3, TaskSelection{}, kind, kRunOf7And8),
            (std::vector<std::string>{"", "", "Вариант  03-205 №7  2002г.", "", "", "Вариант  03-205 №8  2002г."}))
            << "no task: the headers alone";
    }
    // A seed that wrapped, and the topic's tasks only: the vector algebra has no task 6 to 9.
    EXPECT_EQ(Group(1, 3, Only({4, 6, 7, 8, 9}), GroupAnswerLines::Printed, {{"x", kStudent7}}),
        (std::vector<std::string>{"", "", "Вариант  x", "№4. h=11/11"}));
}
