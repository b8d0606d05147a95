#include "ui/Convert.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "practice/VektAnswers.h"
#include "tests/practice/VektRightEntries.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace practice;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

using vekt_right::Entries;
using vekt_right::RightEntries;

std::string Text(double value) { return ui::FloatToStr(value); }

// Stores the entries, seeds and runs the chain; returns the edits judged wrong.
std::set<int> Judge(int task, const Entries& entries, VektAnswers& answers, bool test = false)
{
    const AnswerSlots slots = test ? VektTestSlots(task, answers) : VektTrainingSlots(task, answers);
    for (const auto& slot : slots)
        StoreEntry(slot, Text(entries.at(slot.edit)));
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    CheckVektTasks(task, answers);
    std::set<int> wrong;
    for (const auto& slot : slots)
        if (JudgedWrong(slot))
            wrong.insert(slot.edit);
    return wrong;
}

// Fields judged as one group: task 3's rows a and b, its vector C and its unit vector.
std::set<int> GroupOf(int edit)
{
    for (const std::set<int>& group : {std::set<int>{11, 12, 13, 14, 15, 16}, std::set<int>{17, 18, 19},
                                       std::set<int>{20, 21, 22}})
        if (group.count(edit))
            return group;
    return {edit};
}

} // namespace

TEST(VektAnswers, TrainingFieldsFillEverySlotOnceAndTestFieldsAreTheFinalAnswers)
{
    VektAnswers answers;
    std::set<const void*> slots;
    std::set<int> edits;
    std::size_t testFields = 0;
    for (int task = 1; task <= 5; ++task) {
        const AnswerSlots training = VektTrainingSlots(task, answers);
        for (const auto& s : training) {
            slots.insert(std::visit([](auto* p) -> const void* { return p; }, s.slot));
            edits.insert(s.edit);
        }
        for (const auto& s : VektTestSlots(task, answers)) {
            ++testFields;
            EXPECT_EQ(s.kind, EntryKind::Float);
            const bool sameAsTraining = std::any_of(training.begin(), training.end(), [&](const AnswerSlot& t) {
                return t.edit == s.edit && t.slot == s.slot && t.kind == s.kind;
            });
            EXPECT_TRUE(sameAsTraining) << "Edit" << s.edit;
        }
    }
    EXPECT_EQ(sizeof(VektAnswers), 41 * 4u);
    EXPECT_EQ(slots.size(), 41u);
    EXPECT_EQ(edits.size(), 41u);
    EXPECT_EQ(edits.count(8) + edits.count(9) + edits.count(10) + edits.count(38), 0u); // headings, designation
    EXPECT_EQ(testFields, 7u);
    EXPECT_TRUE(VektTrainingSlots(0, answers).empty());
    EXPECT_TRUE(VektTestSlots(6, answers).empty());
}

TEST(VektAnswers, RightEntriesAreRightAndEachWrongOneIsCaughtWithItsGroup)
{
    VektTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    statements::ReplayVektGenerators(5, data);
    for (int task = 1; task <= 5; ++task) {
        const Entries right = RightEntries(task, data);
        VektAnswers answers;
        EXPECT_TRUE(Judge(task, right, answers).empty()) << "task " << task;
        for (const auto& [edit, value] : right) {
            Entries entries = right;
            entries[edit] = value + 7;
            EXPECT_EQ(Judge(task, entries, answers), GroupOf(edit)) << "task " << task << " Edit" << edit;
        }
    }
}

TEST(VektAnswers, TestFieldsAreJudgedWhateverTheOtherSlotsHold)
{
    VektTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    statements::ReplayVektGenerators(5, data);
    VektAnswers answers;
    for (int task = 5; task >= 1; --task) {
        const Entries right = RightEntries(task, data);
        EXPECT_TRUE(Judge(task, right, answers, true).empty()) << "task " << task;
        Entries off = right;
        for (auto& [edit, value] : off)
            value += 0.02;
        EXPECT_EQ(Judge(task, off, answers, true).size(), VektTestSlots(task, answers).size()) << "task " << task;
    }
}

TEST(VektAnswers, TheChainMakesTheGeneratorsDrawsWhateverIsEntered)
{
    for (std::int32_t seed : {0, 27, kVariant}) {
        for (int task = 1; task <= 5; ++task) {
            VektTaskData data;
            rnd::srand(static_cast<std::uint32_t>(seed));
            statements::ReplayVektGenerators(task, data);
            const std::uint32_t afterGenerators = rnd::state();
            VektAnswers garbage;
            garbage.task5.h = std::nanf("");
            garbage.task3.lenC = INT32_MIN;
            rnd::srand(static_cast<std::uint32_t>(seed));
            CheckVektTasks(task, garbage);
            EXPECT_EQ(rnd::state(), afterGenerators) << "seed " << seed << " task " << task;
        }
    }
}
