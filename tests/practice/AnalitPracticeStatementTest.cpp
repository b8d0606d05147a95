/*
 * Checks the statement text of the analytic practice windows for a fixed variant. It covers every
 * task's lines and centring, how Activation differs from TabChange, and agreement with
 * WriteTaskBlock for tasks 1, 2 and 5. It also checks line formats built from hand-set data and
 * the dependence on earlier tasks' draws. AnalitPracticeStatement takes a variant and task and
 * fills the caller's AnalitTaskData; AnalitPracticeBlock formats from data already filled.
 */
#include "practice/AnalitPracticeStatement.h"
#include "engine/Analit_al.h"
#include "engine/Rng.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using practice::AnalitPracticeBlock;
using practice::AnalitPracticeStatement;
using statements::Occasion;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// Keeps only the text of each line, dropping alignment, for readable comparisons.
std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST(AnalitPracticeStatement, EveryTabOfTheExampleVariantOnTheTabChange)
{
    using Lines = std::vector<std::string>;
    // One row per task, indexed by task - 1.
    const Lines expected[] = {
        {"", " Задание 1", "", " Записать все виды уравнений плоскости P и найти расстояние",
         " от точки M до плоскости P", "", "P: -x+2y-2z+3=0", "M(9,0,3)"},
        {"", "Задание 2", "", "Записать каноническое и параметрическое уравнения прямой:", "", "x+3y-3z+2=0",
         "2x+7y+z+1=0"},
        {"", "Задание 3", "", "Найти точку пересечения прямой l и плоскости P:", "", "(x-7)/8=(y-8)/-1=(z-2)/5",
         "-x-3y+2z+7=0"},
        {"", "Задание 4", "", "Написать уравнения плоскости P, проходящей через ", "точку M и прямую l.",
         "Определить, принадлежит ли точка K плоскости P", "", "x=4-3*t,  y=-6+7*t, z=-2+6*t.", "M(-3,-1,-2)",
         "K(2,-3,5)"},
        {"", "Задание 5", "", "Найти проекцию точки M на плоскость P:", "", "M(-1,3,6)", "P: 7x-8y+10z-1094=0"},
        {"", "Задание 6", "", "Найти расстояние между прямыми l1 и l2:", "", "l1: x=0-42*t,  y=1+56*t, z=1+60*t.",
         "l2:x=3-18*t,  y=0+36*t, z=1+24*t."},
        {"", "Задание 7", "", "Найти расстояние от точки M до прямой l:", "", "M(-8,6,15)",
         "l:x=1+7*t,  y=0-6*t, z=3-6*t."},
    };
    for (int task = 1; task <= 7; ++task) {
        AnalitTaskData data;
        const ui::TextLines block = AnalitPracticeStatement(kVariant, task, Occasion::TabChange, data);
        EXPECT_EQ(Texts(block), expected[task - 1]) << "task " << task;
        for (const auto& line : block)
            EXPECT_EQ(line.alignment, ui::Alignment::Center);
    }
}

TEST(AnalitPracticeStatement, ActivationDiffersOnlyInTaskFoursThirdLine)
{
    for (int task = 1; task <= 7; ++task) {
        AnalitTaskData data;
        // The same data object serves both calls, so the second must not depend on what the first
        // left in it.
        auto activation = AnalitPracticeStatement(kVariant, task, Occasion::Activation, data);
        const auto tabChange = AnalitPracticeStatement(kVariant, task, Occasion::TabChange, data);
        if (task == 4) {
            ASSERT_EQ(activation.size(), 10u);
            EXPECT_EQ(activation[5].text, " Определить, принадлежит ли точка K плоскости P");
            activation[5].text.erase(0, 1);
        }
        EXPECT_EQ(activation, tabChange) << "task " << task;
    }
}

TEST(AnalitPracticeStatement, TasksOneTwoAndFiveAsInTheAssignmentWindow)
{
    for (std::int32_t seed : {0, 1, 305, kVariant}) {
        AnalitTaskData data; // reused, as the window's member is
        for (int task : {5, 1, 2}) {
            const auto practice = AnalitPracticeStatement(seed, task, Occasion::TabChange, data);
            const auto assignment = statements::WriteTaskBlock(seed, 3, statements::Topic::Analytic, task,
                                                               statements::Layout::Tab, Occasion::TabChange);
            EXPECT_EQ(practice, assignment) << "seed " << seed << " task " << task;
        }
    }
}

TEST(AnalitPracticeStatement, LineFormsOfTheirOwn)
{
    AnalitTaskData data;
    // Hand-set data with zeros and ones shows the formatter's output for such values, such as a
    // zero coefficient printed as "0x" and a unit direction printed as "+t".
    data.task3 = {{5, -5, 0}, {0, 3, -4, 0}, {6, -6, 5}};
    data.task4 = {{-5, -2, -5}, {6, 0, 2}, {0, 2, 1}, {1, 1, 1}};
    data.task6 = {{0, -3, 3}, {1, -1, 1}, {6, -3, 3}, {-5, -1, -6}};
    data.task7 = {{0, 0, 0}, {0, 0, 0}, {2, -1, 0}};
    EXPECT_EQ(Texts(AnalitPracticeBlock(3, Occasion::TabChange, data))[5], "(x-5)/6=(y+5)/-6=(z+0)/5");
    EXPECT_EQ(Texts(AnalitPracticeBlock(3, Occasion::TabChange, data))[6], "0x+3y-4z0=0");
    const auto four = Texts(AnalitPracticeBlock(4, Occasion::TabChange, data));
    EXPECT_EQ(four[7], "x=60*t,  y=0+2*t, z=2+t.");
    EXPECT_EQ(four[8], "M(-5,-2,-5)");
    const auto six = Texts(AnalitPracticeBlock(6, Occasion::TabChange, data));
    EXPECT_EQ(six[5], "l1: x=0+t,  y=-3-t, z=3+t.");
    EXPECT_EQ(six[6], "l2:x=6-5*t,  y=-3-t, z=3-6*t.");
    EXPECT_EQ(Texts(AnalitPracticeBlock(7, Occasion::TabChange, data))[6], "l:x=0+2*t,  y=0-t, z=00*t.");
}

TEST(AnalitPracticeStatement, LaterTasksNeedTheDrawsOfTheEarlierOnes)
{
    AnalitTaskData data;
    const auto shown = AnalitPracticeStatement(kVariant, 7, Occasion::TabChange, data);
    // Drawing task 7 alone from the same seed gives another M, so the statement draws the earlier
    // tasks first; a second call with the same data reproduces the block.
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    AnalitTaskData alone;
    AnalitGenerator::GenAnalitTask7(&alone.task7.M, &alone.task7.linePoint, &alone.task7.lineDir);
    EXPECT_NE(alone.task7.M, data.task7.M);
    EXPECT_EQ(shown, AnalitPracticeStatement(kVariant, 7, Occasion::TabChange, data));
}

TEST(AnalitPracticeStatement, NoTaskDrawsNothing)
{
    AnalitTaskData data;
    // An arbitrary state shows that tasks 0 and 8 return empty blocks without drawing.
    rnd::setState(777u);
    EXPECT_TRUE(AnalitPracticeStatement(kVariant, 0, Occasion::Activation, data).empty());
    EXPECT_TRUE(AnalitPracticeStatement(kVariant, 8, Occasion::Activation, data).empty());
    EXPECT_EQ(rnd::state(), 777u);
}
