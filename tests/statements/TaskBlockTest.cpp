/*
 * Tests TaskBlockLines, which frames any topic's task for a layout. The tab form is centred, with
 * a heading and blank lines around the heading and the statement. The list form has no heading, is
 * left-aligned and numbers the statement. SampleData fills only the fields that the tested tasks
 * read, and Texts drops alignments where only the wording matters.
 */
#include "tests/support/Dots.h"
#include "statements/TaskBlock.h"
#include <gtest/gtest.h>

using namespace statements;
using ui::Alignment;

namespace {

StatementData SampleData()
{
    StatementData d;
    d.lin.task1.A = {{{2, 4, 2}, {-2, -4, 1}, {-2, -5, 0}}};
    d.lin.task1.B = {{{5, 2, -2}, {-4, 0, 3}, {-4, -3, 1}}};
    d.lin.task3.A = {{{1, 1, 1}, {-2, 1, 2}, {1, 1, 1}}};
    d.lin.task3.B = {{{1, 1, 1}, {3, -2, 2}, {1, 1, 1}}};
    d.lin.task3.C = {{{1, 1, 1}, {11, -6, 4}, {1, 1, 1}}};
    // vekt.task1 holds the vectors a and b. analit.task1 holds plane P's coefficients and then
    // point M. analit.task4 holds M, a point on line l, l's direction and K.
    d.vekt.task1 = {{2, 2, -1}, {-3, -12, 4}};
    d.analit.task1 = {{-1, 2, -2, 3}, {9, 0, 3}};
    d.analit.task4 = {{-3, -1, -2}, {4, -6, -2}, {-3, 7, 6}, {2, -3, 5}};
    return d;
}

std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST(TaskBlock, TabLayoutFrameIsCentredWithEmptyLinesAroundHeadingAndStatement)
{
    const ui::TextLines lines = TaskBlockLines(Topic::Linear, 1, Layout::Tab, Occasion::TabChange, 3, SampleData());
    // The frame is a blank, the heading, a blank, the statement and a blank, and then the data
    // rows, every line centred.
    const ui::TextLines expected = {
        {"", Alignment::Center},
        {" Задание 1", Alignment::Center},
        {"", Alignment::Center},
        {" Доказать det(AB)=det(BA)=detA*detB", Alignment::Center},
        {"", Alignment::Center},
        {Dots("·······2··4··2············5··2·-2·"), Alignment::Center},
        {Dots("·A=-2·-4··1······B=-4··0··3·"), Alignment::Center},
        {Dots("······-2·-5··0···········-4·-3··1·"), Alignment::Center},
    };
    EXPECT_EQ(lines, expected);
}

TEST(TaskBlock, ListLayoutHasNoHeadingAndIsLeftJustified)
{
    const ui::TextLines lines = TaskBlockLines(Topic::Linear, 1, Layout::List, Occasion::TabChange, 3, SampleData());
    // The list block has a blank, the numbered statement and three data rows.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "");
    EXPECT_EQ(lines[1].text, "№1. Доказать det(AB)=det(BA)=detA*detB");
    EXPECT_EQ(lines[2].text, Dots("·······2··4··2············5··2·-2·"));
    for (const auto& line : lines)
        EXPECT_EQ(line.alignment, Alignment::Left);
}

TEST(TaskBlock, HeadingOfTaskOneHasALeadingBlankInEveryTopic)
{
    for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic}) {
        // Only task 1's heading starts with a blank, and this holds in every topic.
        EXPECT_EQ(TaskBlockLines(topic, 1, Layout::Tab, Occasion::Activation, 3, SampleData()).at(1).text,
                  " Задание 1");
        for (int task = 2; task <= TaskCount(topic); ++task)
            EXPECT_EQ(TaskBlockLines(topic, task, Layout::Tab, Occasion::Activation, 3, SampleData()).at(1).text,
                      "Задание " + std::to_string(task));
    }
}

TEST(TaskBlock, LinearTaskThreeDataLinesAreLeftJustifiedInsideACentredTab)
{
    const ui::TextLines lines = TaskBlockLines(Topic::Linear, 3, Layout::Tab, Occasion::TabChange, 3, SampleData());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], (ui::TextLine{"Решить матричное уравнение AXB=C", Alignment::Center}));
    EXPECT_EQ(lines[6].text,
              std::string(35, ' ') + Dots("A=·-2··1··2···B=··3·-2··2···C=··11····-6·····4··"));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].alignment, i >= 5 ? Alignment::Left : Alignment::Center) << i;

    // No other task changes the alignment inside its tab.
    for (int task : {1, 2, 4, 9})
        for (const auto& line : TaskBlockLines(Topic::Linear, task, Layout::Tab, Occasion::TabChange, 3, {}))
            EXPECT_EQ(line.alignment, Alignment::Center) << task;
}

TEST(TaskBlock, TwoLineStatementsOfAnalyticTasksOneAndFour)
{
    const StatementData d = SampleData();
    // Analytic task 1's statement runs over two lines, and in the list the continuation starts
    // with a blank.
    EXPECT_EQ(Texts(TaskBlockLines(Topic::Analytic, 1, Layout::List, Occasion::TabChange, 3, d)),
              (std::vector<std::string>{"", "№1. Записать все виды уравнений плоскости P и найти расстояние",
                                        " от точки M до плоскости P", "P: -x+2y-2z+3=0", "M(9,0,3)"}));
    // Task 4 in the tab layout puts a blank after its two-line statement, then the line l, M and
    // K.
    EXPECT_EQ(Texts(TaskBlockLines(Topic::Analytic, 4, Layout::Tab, Occasion::Activation, 3, d)),
              (std::vector<std::string>{"", "Задание 4", "", "Написать уравнения плоскости P, проходящей через точку",
                                        "M и прямую l. Определить, принадлежит ли точка K плоскости P", "",
                                        Dots("l:·x=4-3t,··y=-6+7t,·z=-2+6t."), "M(-3,-1,-2)", "K(2,-3,5)"}));
}

TEST(TaskBlock, VectorBlockInBothLayouts)
{
    const StatementData d = SampleData();
    EXPECT_EQ(Texts(TaskBlockLines(Topic::Vector, 1, Layout::Tab, Occasion::TabChange, 3, d)),
              (std::vector<std::string>{"", " Задание 1", "", " Найти угол между векторами a и b, если", "",
                                        Dots("·a={·2,·2,·-1}···b={·-3,·-12,·4}")}));
    EXPECT_EQ(Texts(TaskBlockLines(Topic::Vector, 1, Layout::List, Occasion::TabChange, 3, d)),
              (std::vector<std::string>{"", "№1. Найти угол между векторами a и b, если",
                                        Dots("·a={·2,·2,·-1}···b={·-3,·-12,·4}")}));
}

TEST(TaskBlock, TaskOutsideTheTopicGivesNoLines)
{
    const StatementData d;
    // Tasks beyond the topic's count, and task numbers 0 or 10 in the linear topic, give an empty
    // block instead of a frame.
    EXPECT_TRUE(TaskBlockLines(Topic::Vector, 6, Layout::Tab, Occasion::TabChange, 3, d).empty());
    EXPECT_TRUE(TaskBlockLines(Topic::Analytic, 8, Layout::List, Occasion::TabChange, 3, d).empty());
    EXPECT_TRUE(TaskBlockLines(Topic::Linear, 0, Layout::Tab, Occasion::TabChange, 3, d).empty());
    EXPECT_TRUE(TaskBlockLines(Topic::Linear, 10, Layout::Tab, Occasion::TabChange, 3, d).empty());
}
