/*
 * Tests the answer-field tables of the vector training and test windows and the checker
 * CheckVektTasks. Training fields must fill each VektAnswers slot exactly once, and test fields
 * must be a subset of them. Right entries must pass, and an entry off by 7 must fail exactly its
 * field's group. The check chain must also leave the random generator where the statement
 * generators leave it, whatever was entered. Judge stores text entries through the field table,
 * reseeds with the variant and runs the chain. It then reads back which edits were judged wrong.
 */
#include "ui/Convert.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "practice/Obuch_vect.h"
#include "practice/Test_vect.h"
#include "practice/VektAnswers.h"
#include "tests/practice/FieldNumbers.h"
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

using field_numbers::EditNumber;
using vekt_right::Entries;
using vekt_right::RightEntries;

std::string Text(double value) { return ui::FloatToStr(value); }

// The field tables of the two windows, on windows of the test's own.
class VektAnswersTest : public ::testing::Test {
protected:
    // Tasks outside 1 to 5 give an empty table, as the last two checks of the first test show.
    AnswerFields Fields(int task, VektAnswers& answers, bool test = false)
    {
        return test ? testWindow.Fields(task, answers) : training.Fields(task, answers);
    }

    // Stores the entries, seeds and runs the chain; returns the edits judged wrong.
    std::set<int> Judge(int task, const Entries& entries, VektAnswers& answers, bool test = false)
    {
        const AnswerFields fields = Fields(task, answers, test);
        for (const auto& field : fields)
            StoreEntry(field, Text(entries.at(EditNumber(*field.edit))));
        // Reseeding is needed because the chain replays the generators to rebuild the variant's
        // numbers; without it the entries would be judged against another variant.
        rnd::srand(static_cast<std::uint32_t>(kVariant));
        CheckVektTasks(task, answers);
        std::set<int> wrong;
        for (const auto& field : fields)
            if (JudgedWrong(field))
                wrong.insert(EditNumber(*field.edit));
        return wrong;
    }

    // The windows are built by this fixture itself, independently of the program's start-up forms.
    TForm_ob_vekt training;
    TForm_test_vekt testWindow;
};

// Fields judged as one group: task 3's rows a and b, its vector C and its unit vector.
std::set<int> GroupOf(int edit)
{
    // Edits 11 to 16 are the two rows, 17 to 19 vector C and 20 to 22 its unit vector. A wrong
    // value in one of them fails the whole group.
    for (const std::set<int>& group : {std::set<int>{11, 12, 13, 14, 15, 16}, std::set<int>{17, 18, 19},
                                       std::set<int>{20, 21, 22}})
        if (group.count(edit))
            return group;
    // Any edit outside the three groups is judged alone.
    return {edit};
}

} // namespace

TEST_F(VektAnswersTest, TrainingFieldsFillEverySlotOnceAndTestFieldsAreTheFinalAnswers)
{
    VektAnswers answers;
    std::set<const void*> slotsFilled;
    std::set<int> edits;
    std::size_t testFields = 0;
    for (int task = 1; task <= 5; ++task) {
        const AnswerFields trainingFields = Fields(task, answers);
        for (const auto& s : trainingFields) {
            // std::visit reduces the slot, whatever pointer type it holds, to an untyped address
            // so slots of different types can share one set.
            slotsFilled.insert(std::visit([](auto* p) -> const void* { return p; }, s.slot));
            edits.insert(EditNumber(*s.edit));
        }
        for (const auto& s : Fields(task, answers, true)) {
            ++testFields;
            EXPECT_EQ(s.kind, EntryKind::Float);
            const bool sameAsTraining =
                std::any_of(trainingFields.begin(), trainingFields.end(), [&](const AnswerField& t) {
                    return EditNumber(*t.edit) == EditNumber(*s.edit) && t.slot == s.slot && t.kind == s.kind;
                });
            EXPECT_TRUE(sameAsTraining) << s.edit->Name();
        }
    }
    // 41 four-byte slots and no other bytes; with the two counts below, every slot and every edit
    // is used exactly once.
    EXPECT_EQ(sizeof(VektAnswers), 41 * 4u);
    EXPECT_EQ(slotsFilled.size(), 41u);
    EXPECT_EQ(edits.size(), 41u);
    // Edits 8, 9, 10 and 38 are never answer fields; per the existing remark, they hold headings
    // and the designation.
    EXPECT_EQ(edits.count(8) + edits.count(9) + edits.count(10) + edits.count(38), 0u); // headings, designation
    EXPECT_EQ(testFields, 7u);
    EXPECT_TRUE(Fields(0, answers).empty());
    EXPECT_TRUE(Fields(6, answers, true).empty());
}

TEST_F(VektAnswersTest, RightEntriesAreRightAndEachWrongOneIsCaughtWithItsGroup)
{
    VektTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    // Replaying up to task 5 fills the data of all five tasks from the one seed, in generator
    // order.
    statements::ReplayVektGenerators(5, data);
    for (int task = 1; task <= 5; ++task) {
        const Entries right = RightEntries(task, data);
        VektAnswers answers;
        EXPECT_TRUE(Judge(task, right, answers).empty()) << "task " << task;
        for (const auto& [edit, value] : right) {
            Entries entries = right;
            // An offset of 7 lies far outside the checker's tolerance, so the field must be judged
            // wrong.
            entries[edit] = value + 7;
            EXPECT_EQ(Judge(task, entries, answers), GroupOf(edit)) << "task " << task << " Edit" << edit;
        }
    }
}

TEST_F(VektAnswersTest, TestFieldsAreJudgedWhateverTheOtherSlotsHold)
{
    VektTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    statements::ReplayVektGenerators(5, data);
    VektAnswers answers;
    // One VektAnswers serves every task in descending order, so earlier slots hold stale values
    // from other tasks while each task's test fields are judged.
    for (int task = 5; task >= 1; --task) {
        const Entries right = RightEntries(task, data);
        EXPECT_TRUE(Judge(task, right, answers, true).empty()) << "task " << task;
        Entries off = right;
        for (auto& [edit, value] : off)
            value += 0.02;
        EXPECT_EQ(Judge(task, off, answers, true).size(), Fields(task, answers, true).size()) << "task " << task;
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
            // NaN and INT32_MIN are entries no comparison accepts, yet the random state must end
            // up the same.
            garbage.task5.h = std::nanf("");
            garbage.task3.lenC = INT32_MIN;
            rnd::srand(static_cast<std::uint32_t>(seed));
            CheckVektTasks(task, garbage);
            EXPECT_EQ(rnd::state(), afterGenerators) << "seed " << seed << " task " << task;
        }
    }
}
