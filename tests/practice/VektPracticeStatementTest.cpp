/*
 * Tests VektPracticeStatement, which seeds with the variant and returns the centred statement
 * lines of one vector task, and VektPracticeBlock, which formats lines from data already drawn.
 * The checks cover the exact lines of an example variant, agreement with the assignment window's
 * task block for several seeds and orders, and the dependence of task 5 on the draws of earlier
 * tasks. They also cover the formatting of negative and zero components, and the absence of draws
 * for a task outside 1 to 5.
 */
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "engine/Vekt_al.h"
#include "practice/VektPracticeStatement.h"
#include "statements/WriteTasks.h"
#include <gtest/gtest.h>

using practice::VektPracticeStatement;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// Only the text is kept so whole blocks compare as strings; alignment is checked separately.
std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST(VektPracticeStatement, EveryTabOfTheExampleVariant)
{
    using Lines = std::vector<std::string>;
    // Each block has five heading lines and then one line per vector or point; only the first of
    // these ends in two blanks.
    const Lines expected[] = {
        {"", " Задание 1", "", " Найти угол между векторами a и b, если", "", " a={ 2, 2, -1}  ", " b={ -3, -12, 4}"},
        {"", "Задание 2", "", "Найти проекцию вектора a на вектор b, если .", "", " a={ -6, -4, -8}  ",
         " b={ -12, -5, 0}"},
        {"", "Задание 3", "", "Найти орт и направляющее косинусы вектора, ортогонального векторам a и b", "",
         " a={ 102, 86, -136}  ", " b={ -54, -25, 72}"},
        {"", "Задание 4", "", "Найти высоту ABC, опущенную из вершины A, если", "", " A={ 0, -1, -1}  ",
         " B={ 0, 0, 0}", " C={ 6, -2, -9}"},
        {"", "Задание 5", "", "Найти высоту пирамиды ABCD, опущенную из вершины A, если", "", " A={ 1, 1, 3}  ",
         " B={ -16, 12, 39}", " C={ 0, 2, 1}", " D={ -408, 457, -30}"},
    };
    for (int task = 1; task <= 5; ++task) {
        VektTaskData data;
        const ui::TextLines block = VektPracticeStatement(kVariant, task, data);
        EXPECT_EQ(Texts(block), expected[task - 1]) << "task " << task;
        for (const auto& line : block)
            EXPECT_EQ(line.alignment, ui::Alignment::Center);
    }
}

TEST(VektPracticeStatement, SameNumbersAsTheAssignmentWindowWhateverCameBefore)
{
    for (std::int32_t seed : {0, 1, 27, 2024, kVariant}) {
        VektTaskData data; // reused, as the window's member is
        // Task 5 appears twice and the order is mixed, so the result must not depend on the
        // previous call or on the data left in the shared struct.
        for (int task : {5, 3, 1, 4, 2, 5}) {
            const auto practice = Texts(VektPracticeStatement(seed, task, data));
            const auto assignment = statements::WriteTaskBlock(seed, 3, statements::Topic::Vector, task,
                                                               statements::Layout::Tab,
                                                               statements::Occasion::Activation);
            std::string joined;
            for (std::size_t i = 5; i < practice.size(); ++i)
                joined += practice[i];
            EXPECT_EQ(joined, assignment.back().text) << "seed " << seed << " task " << task;
        }
    }
}

TEST(VektPracticeStatement, TaskFiveNeedsTheDrawsOfTheEarlierTasks)
{
    VektTaskData data;
    const auto shown = VektPracticeStatement(kVariant, 5, data);
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    VektTaskData alone;
    // Drawing task 5 straight after seeding gives a different A, so the statement must run the
    // generators of tasks 1 to 4 first.
    VektGenerator::GenVektTask5(&alone.task5.A, &alone.task5.B, &alone.task5.C, &alone.task5.D);
    EXPECT_NE(alone.task5.A, data.task5.A);
    // A second call gives the same lines, so each call reseeds rather than continuing from the
    // current state.
    EXPECT_EQ(shown, VektPracticeStatement(kVariant, 5, data)); // twice gives the same lines
}

TEST(VektPracticeStatement, NegativeAndZeroComponentsAndTrailingBlanks)
{
    VektTaskData data;
    data.task4 = {{-5, 0, 12}, {0, -1, 0}, {7, 8, -9}};
    // Set directly and formatted without drawing: 5 heading lines plus 3 points give 8.
    const auto block = practice::VektPracticeBlock(4, data);
    ASSERT_EQ(block.size(), 8u);
    EXPECT_EQ(block[5].text, " A={ -5, 0, 12}  ");
    EXPECT_EQ(block[6].text, " B={ 0, -1, 0}");
    EXPECT_EQ(block[7].text, " C={ 7, 8, -9}");
}

TEST(VektPracticeStatement, NoTaskDrawsNothing)
{
    VektTaskData data;
    // A known state set before the calls; finding it unchanged afterwards shows that tasks 0 and 6
    // neither seed nor draw.
    rnd::setState(12345u);
    EXPECT_TRUE(VektPracticeStatement(kVariant, 0, data).empty());
    EXPECT_TRUE(VektPracticeStatement(kVariant, 6, data).empty());
    EXPECT_EQ(rnd::state(), 12345u);
}
