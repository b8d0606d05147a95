/*
 * Checks ExampleBlock, the example shown for a topic and task: exact lines for linear and vector
 * task 1, the sizes, indents and alignments of several special examples, equal output on repeated
 * calls, and linear task 6 drawing both of its systems from one generator stream seeded with 0.
 */
#include "tests/support/Dots.h"
#include "statements/ExampleBlock.h"
#include "statements/LinStatements.h"
#include "engine/Lin_al.h"
#include "engine/Rng.h"
#include <gtest/gtest.h>

using namespace statements;
using ui::Alignment;

TEST(ExampleBlock, LinearTaskOneHasFiveCentredLinesAndNoEmptyLine)
{
    const ui::TextLines expected = {
        {" Задание 1", Alignment::Center},
        {" Доказать det(AB)=det(BA)=detA*detB", Alignment::Center},
        {Dots("·······0·-2·-2···········-1··0··5·"), Alignment::Center},
        {Dots("·A=·2··4··5······B=·2·-1··3·"), Alignment::Center},
        {Dots("······-4··2·-2···········-3··2·-4·"), Alignment::Center},
    };
    EXPECT_EQ(ExampleBlock(Topic::Linear, 1), expected);
}

TEST(ExampleBlock, VectorTaskOne)
{
    const ui::TextLines expected = {
        {" Задание 1", Alignment::Center},
        {" Найти угол между векторами a и b, если", Alignment::Center},
        {Dots("·a={·6,·7,·6}···b={·3,·-12,·4}"), Alignment::Center},
    };
    EXPECT_EQ(ExampleBlock(Topic::Vector, 1), expected);
}

TEST(ExampleBlock, ShapesOfTheSpecialExamples)
{
    const ui::TextLines task3 = ExampleBlock(Topic::Linear, 3);
    ASSERT_EQ(task3.size(), 5u);
    // Linear task 3 is left-aligned and placed with leading spaces instead of centring: 68 before
    // the title, 43 before the statement, 52 before "A=".
    EXPECT_EQ(task3[0].text, std::string(68, ' ') + "Задание 3");
    EXPECT_EQ(task3[1].text, std::string(43, ' ') + "Решить матричное уравнение AXB=C");
    EXPECT_TRUE(task3[3].text.starts_with(std::string(52, ' ') + "A="));
    EXPECT_TRUE(task3[2].text.starts_with(std::string(57, ' ')));
    EXPECT_NE(task3[3].text.find("    C="), std::string::npos);
    for (const auto& line : task3)
        EXPECT_EQ(line.alignment, Alignment::Left);

    const ui::TextLines task6 = ExampleBlock(Topic::Linear, 6);
    EXPECT_EQ(task6.size(), 7u);
    const ui::TextLines task9 = ExampleBlock(Topic::Linear, 9);
    ASSERT_EQ(task9.size(), 6u);
    EXPECT_EQ(task9[1].text, "Найти f(A), если");

    EXPECT_EQ(ExampleBlock(Topic::Analytic, 2).at(1).text, " Записать каноническое и параметрическое уравнения прямой:");
    const ui::TextLines analit4 = ExampleBlock(Topic::Analytic, 4);
    EXPECT_EQ(analit4.at(1).text, " Написать уравнения плоскости P, проходящей через точку");
    EXPECT_EQ(analit4.at(2).text, "M и прямую l. Определить, принадлежит ли точка K плоскости P");
    EXPECT_EQ(ExampleBlock(Topic::Analytic, 7).size(), 4u);
    // Vector task 6 yields no lines at all.
    EXPECT_TRUE(ExampleBlock(Topic::Vector, 6).empty());
}

// Calling twice and comparing shows that no state left behind by one call, such as the random
// stream, changes the next example.
TEST(ExampleBlock, SameLinesOnEveryCall)
{
    for (Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic})
        for (int task = 1; task <= TaskCount(topic); ++task)
            EXPECT_EQ(ExampleBlock(topic, task), ExampleBlock(topic, task));
}

// The second system of task 6 continues the seed-0 stream after task 6: tasks 1 to 5 are
// drawn again and the two-row generator follows; nothing is reseeded in between.
TEST(ExampleBlock, LinearTaskSixShowsBothSystemsFromOneStream)
{
    const LinGenerator gen;
    LinTaskData d;
    // The call order rebuilds the seed-0 stream exactly: tasks 1–5, the three-row system, tasks
    // 1–5 again, then the two-row system. Dropping or reordering any call shifts the rows the
    // expected lines are built from.
    rnd::srand(0);
    const auto tasksOneToFive = [&] {
        gen.GenLinTask1(&d.task1.A, &d.task1.B);
        gen.GenLinTask2(&d.task2.M);
        gen.GenLinTask3(&d.task3.A, &d.task3.B, &d.task3.C);
        gen.GenLinTask4(&d.task4.M);
        gen.GenLinTask5(&d.task5.A, &d.task5.b);
    };
    tasksOneToFive();
    Mat3x5 three{};
    gen.GenLinTask6(&three);
    tasksOneToFive();
    Mat3x5 two{};
    gen.GenLinTask6TwoRows(&two);

    std::vector<std::string> expected{"Задание 6", "Записать фундаментальную систему решений"};
    for (const auto& row : three)
        expected.push_back(EquationTerms(row, "xyzuv") + "=0");
    for (std::size_t r = 0; r < 2; ++r)
        expected.push_back(EquationTerms(two[r], "xyzuv") + "=0");

    std::vector<std::string> shown;
    for (const ui::TextLine& line : ExampleBlock(Topic::Linear, 6)) {
        EXPECT_EQ(line.alignment, Alignment::Center);
        shown.push_back(line.text);
    }
    EXPECT_EQ(shown, expected);
}
