#include "practice/AnalitAnswers.h"
#include "tests/practice/AnalitRightEntries.h"
#include "engine/Analit_al_otv.h"
#include "ui/Convert.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace practice;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

using analit_right::Entries;
using analit_right::RightEntries;
using analit_right::Solved;

Solved Solve() { return analit_right::Solve(kVariant); }

// Fields judged as one group: the plane and its point (task 1), a point and a direction
// of the line (task 2), the plane (task 4), M1M2 (task 6) and M0M (task 7).
std::set<int> GroupOf(int edit)
{
    for (const std::set<int>& group :
         {std::set<int>{69, 70, 71, 72}, std::set<int>{73, 74, 75}, std::set<int>{76, 77, 78}, std::set<int>{1, 3, 5},
          std::set<int>{7, 8, 9}, std::set<int>{2, 4, 6}, std::set<int>{10, 11, 12}, std::set<int>{32, 33, 34, 35},
          std::set<int>{46, 47, 48}, std::set<int>{58, 59, 60}})
        if (group.count(edit))
            return group;
    return {edit};
}

// Stores the entries, seeds and runs the chain; returns the edits judged wrong.
std::set<int> Judge(int task, const Entries& entries, AnalitAnswers& answers, bool test = false)
{
    const AnswerSlots slots = test ? AnalitTestSlots(task, answers) : AnalitTrainingSlots(task, answers);
    for (const auto& slot : slots)
        StoreEntry(slot, ui::FloatToStr(entries.at(slot.edit)));
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    CheckAnalitTasks(task, answers);
    std::set<int> wrong;
    for (const auto& slot : slots)
        if (JudgedWrong(slot))
            wrong.insert(slot.edit);
    return wrong;
}

AnalitTaskData ShownData()
{
    AnalitTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    statements::ReplayAnalitGenerators(7, data);
    return data;
}

} // namespace

TEST(AnalitAnswers, TrainingFieldsFillEverySlotOnceAndTestFieldsAreTheFinalAnswers)
{
    AnalitAnswers answers;
    std::set<const void*> slots;
    std::set<int> edits;
    std::size_t testFields = 0;
    for (int task = 1; task <= 7; ++task) {
        const AnswerSlots training = AnalitTrainingSlots(task, answers);
        for (const auto& s : training) {
            slots.insert(std::visit([](auto* p) -> const void* { return p; }, s.slot));
            edits.insert(s.edit);
        }
        for (const auto& s : AnalitTestSlots(task, answers)) {
            ++testFields;
            const bool sameAsTraining = std::any_of(training.begin(), training.end(), [&](const AnswerSlot& t) {
                return t.edit == s.edit && t.slot == s.slot && t.kind == s.kind;
            });
            EXPECT_TRUE(sameAsTraining) << "Edit" << s.edit;
        }
    }
    EXPECT_EQ(sizeof(AnalitAnswers), 98 * 4u);
    EXPECT_EQ(slots.size(), 98u);
    EXPECT_EQ(edits.size(), 98u);
    EXPECT_EQ(edits.count(68), 0u); // the designation
    EXPECT_EQ(testFields, 25u);
    EXPECT_TRUE(AnalitTrainingSlots(8, answers).empty());
    EXPECT_TRUE(AnalitTestSlots(0, answers).empty());
}

TEST(AnalitAnswers, FloatFieldsAreTheDistanceOfTaskOneAndEveryFieldOfTaskTwo)
{
    AnalitAnswers answers;
    for (int task = 1; task <= 7; ++task)
        for (const auto& s : AnalitTrainingSlots(task, answers)) {
            const bool isFloat = task == 2 || s.edit == 67;
            EXPECT_EQ(s.kind, isFloat ? EntryKind::Float : EntryKind::Integer) << "Edit" << s.edit;
        }
}

TEST(AnalitAnswers, RightEntriesAreRightAndEachWrongOneIsCaughtWithItsGroup)
{
    const AnalitTaskData data = ShownData();
    const Solved solved = Solve();
    ASSERT_NE(solved.pointDen2, 0);
    for (int task = 1; task <= 7; ++task) {
        const Entries right = RightEntries(task, data, solved);
        AnalitAnswers answers;
        EXPECT_TRUE(Judge(task, right, answers).empty()) << "task " << task;
        for (const auto& [edit, value] : right) {
            Entries entries = right;
            entries[edit] = value + 7;
            EXPECT_EQ(Judge(task, entries, answers), GroupOf(edit)) << "task " << task << " Edit" << edit;
        }
    }
}

TEST(AnalitAnswers, TestFieldsAreJudgedWhateverTheOtherFieldsHold)
{
    const AnalitTaskData data = ShownData();
    const Solved solved = Solve();
    AnalitAnswers answers;
    for (int task = 7; task >= 1; --task) {
        const Entries right = RightEntries(task, data, solved);
        EXPECT_TRUE(Judge(task, right, answers, true).empty()) << "task " << task;
        Entries off = right;
        for (auto& [edit, value] : off)
            value += 7;
        EXPECT_EQ(Judge(task, off, answers, true).size(), AnalitTestSlots(task, answers).size()) << "task " << task;
    }
}

TEST(AnalitAnswers, TheChainMakesTheGeneratorsDrawsWhateverIsEntered)
{
    for (std::int32_t seed : {0, 305, kVariant}) {
        for (int task = 1; task <= 7; ++task) {
            AnalitTaskData data;
            rnd::srand(static_cast<std::uint32_t>(seed));
            statements::ReplayAnalitGenerators(task, data);
            const std::uint32_t afterGenerators = rnd::state();
            AnalitAnswers garbage;
            garbage.task1.d = std::nanf("");
            garbage.task6.d = INT32_MIN;
            rnd::srand(static_cast<std::uint32_t>(seed));
            CheckAnalitTasks(task, garbage);
            EXPECT_EQ(rnd::state(), afterGenerators) << "seed " << seed << " task " << task;
        }
    }
}
