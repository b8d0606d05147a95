/*
 * Checks that one fixed variant number yields the same data lines through WriteTaskBlock and
 * WriteTaskList for each faculty tried, in both layouts. It also checks that replaying the task-1
 * generator after a zero seed gives task 1's example. It also checks that a list of ticked tasks
 * keeps each task's own number.
 */
#include "tests/support/Dots.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "statements/VektStatements.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using namespace statements;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

} // namespace

TEST(VektVariant, DataLinesOfTheExampleVariantInTabAndList)
{
    const char* expected[] = {
        "·a={·2,·2,·-1}···b={·-3,·-12,·4}",
        "·a={·-6,·-4,·-8}···b={·-12,·-5,·0}",
        "·a={·102,·86,·-136}···b={·-54,·-25,·72}",
        "·A={·0,·-1,·-1}···B={·0,·0,·0}·C={·6,·-2,·-9}",
        "·A={·1,·1,·3}···B={·-16,·12,·39}·C={·0,·2,·1}·D={·-408,·457,·-30}",
    };
    for (int task = 1; task <= 5; ++task) {
        for (std::int32_t faculty : {3, 4, 10}) {
            // A Tab block holds six lines with the data line last and centred, while a List block
            // holds three with the data line last and left-aligned.
            const auto tab = WriteTaskBlock(kVariant, faculty, Topic::Vector, task, Layout::Tab, Occasion::Activation);
            ASSERT_EQ(tab.size(), 6u);
            EXPECT_EQ(tab[5], (ui::TextLine{Dots(expected[task - 1]), ui::Alignment::Center})) << task;
            const auto list = WriteTaskBlock(kVariant, faculty, Topic::Vector, task, Layout::List, Occasion::TabChange);
            ASSERT_EQ(list.size(), 3u);
            EXPECT_EQ(list[2], (ui::TextLine{Dots(expected[task - 1]), ui::Alignment::Left})) << task;
        }
    }
}

TEST(VektVariant, SeedZeroGivesTheExampleOfTaskOne)
{
    VektTaskData data;
    // The seed is set before the replay, so the expected line holds only for this order of calls.
    rnd::srand(0);
    ReplayVektGenerators(1, data);
    EXPECT_EQ(VektDataLine(1, data), Dots("·a={·6,·7,·6}···b={·3,·-12,·4}"));
}

TEST(VektVariant, ListOfTickedTasksKeepsTheirOwnNumbers)
{
    // A value-initialised selection has every task unticked, so only tasks 1, 3 and 4 are shown
    // here.
    TaskSelection visible{};
    visible[0] = visible[2] = visible[3] = true;
    const ui::TextLines list = WriteTaskList(kVariant, 3, Topic::Vector, visible);
    // Each ticked task gives an empty line, its numbered statement and its data line. Unticked
    // tasks leave gaps in the numbering rather than being renumbered.
    const ui::TextLines expected = {
        {"", ui::Alignment::Left},
        {"№1. Найти угол между векторами a и b, если", ui::Alignment::Left},
        {Dots("·a={·2,·2,·-1}···b={·-3,·-12,·4}"), ui::Alignment::Left},
        {"", ui::Alignment::Left},
        {"№3. Найти орт и направляющее косинусы вектора, ортогонального векторам a и b", ui::Alignment::Left},
        {Dots("·a={·102,·86,·-136}···b={·-54,·-25,·72}"), ui::Alignment::Left},
        {"", ui::Alignment::Left},
        {"№4. Найти высоту треугольника ABC, опущенную из вершины A, если", ui::Alignment::Left},
        {Dots("·A={·0,·-1,·-1}···B={·0,·0,·0}·C={·6,·-2,·-9}"), ui::Alignment::Left},
    };
    EXPECT_EQ(list, expected);
    // With nothing ticked the list is empty, not even the blank separator lines.
    EXPECT_TRUE(WriteTaskList(kVariant, 3, Topic::Vector, TaskSelection{}).empty());
}
