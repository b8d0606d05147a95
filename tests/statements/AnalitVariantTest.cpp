/*
 * Generates the analytic geometry tasks for one fixed variant number through WriteTaskBlock and
 * checks the data lines after each statement. The check runs for faculties 3, 4 and 10 in both
 * layouts. It also checks the size and centring of task 1's Tab block.
 */
#include "tests/support/Dots.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using namespace statements;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

std::vector<std::string> DataTexts(std::int32_t faculty, int task, Layout layout)
{
    const ui::TextLines block = WriteTaskBlock(kVariant, faculty, Topic::Analytic, task, layout, Occasion::TabChange);
    // DataTexts skips the frame: the Tab layout puts 4 lines before the data and List puts 1, plus
    // the statement, which takes two lines for tasks 1 and 4. Task 1 in Tab therefore skips 4 + 2
    // = 6 lines of the 8 that CentredTabOfTaskOne expects, leaving its 2 data lines.
    const std::size_t statementLines = task == 1 || task == 4 ? 2 : 1;
    const std::size_t frame = (layout == Layout::Tab ? 4 : 1) + statementLines;
    std::vector<std::string> texts;
    for (std::size_t i = frame; i < block.size(); ++i)
        texts.push_back(block[i].text);
    return texts;
}

} // namespace

TEST(AnalitVariant, DataLinesOfTheExampleVariantInTabAndListForEveryFaculty)
{
    using Lines = std::vector<std::string>;
    const Lines expected[] = {
        {"P: -x+2y-2z+3=0", "M(9,0,3)"},
        {"x+3y-3z+2=0", "2x+7y+z+1=0"},
        {"l: (x-7)/8=(y-8)/-1=(z-2)/5", "P: -x-3y+2z+7=0"},
        {Dots("l:·x=4-3t,··y=-6+7t,·z=-2+6t."), "M(-3,-1,-2)", "K(2,-3,5)"},
        {"M(-1,3,6)", "P: 7x-8y+10z-1094=0"},
        {Dots("l1:·x=-42t,··y=1+56t,·z=1+60t."), Dots("l2:·x=3-18t,··y=+36t,·z=1+24t.")},
        {"M(-8,6,15)", Dots("l:·x=1+7t,··y=-6t,·z=3-6t.")},
    };
    // One expected list serves all three faculties and both layouts, so the data lines must not
    // depend on either.
    for (int task = 1; task <= 7; ++task)
        for (std::int32_t faculty : {3, 4, 10})
            for (Layout layout : {Layout::Tab, Layout::List})
                EXPECT_EQ(DataTexts(faculty, task, layout), expected[task - 1]) << "task " << task;
}

TEST(AnalitVariant, CentredTabOfTaskOne)
{
    const ui::TextLines tab = WriteTaskBlock(kVariant, 3, Topic::Analytic, 1, Layout::Tab, Occasion::Activation);
    ASSERT_EQ(tab.size(), 8u);
    EXPECT_EQ(tab[1].text, " Задание 1");
    EXPECT_EQ(tab[4].text, " от точки M до плоскости P");
    for (const auto& line : tab)
        EXPECT_EQ(line.alignment, ui::Alignment::Center);
}
