/*
 * Checks the answer-field tables of the training and test analytic windows and the
 * CheckAnalitTasks chain, using entries from analit_right. Judge stores the entries into a task's
 * fields, reseeds the generator with the fixed variant, runs the checker and collects the edits
 * judged wrong. GroupOf lists the edits judged together, so one wrong entry should mark its whole
 * group. ShownData replays the generators of all seven tasks from the same seed to get the data
 * the statements show.
 */
#include "practice/AnalitAnswers.h"
#include "practice/Obuch_analit.h"
#include "practice/Test_analit.h"
#include "tests/practice/FieldNumbers.h"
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

using field_numbers::EditNumber;
using analit_right::Entries;
using analit_right::RightEntries;
using analit_right::Solved;

Solved Solve() { return analit_right::Solve(kVariant); }

// Fields judged as one group: the plane and its point (task 1), a point and a direction
// of the line (task 2), the plane (task 4), M1M2 (task 6) and M0M (task 7).
std::set<int> GroupOf(int edit)
{
    // An edit found in no set is judged alone, so a single wrong entry marks only itself.
    for (const std::set<int>& group :
         {std::set<int>{69, 70, 71, 72}, std::set<int>{73, 74, 75}, std::set<int>{76, 77, 78}, std::set<int>{1, 3, 5},
          std::set<int>{7, 8, 9}, std::set<int>{2, 4, 6}, std::set<int>{10, 11, 12}, std::set<int>{32, 33, 34, 35},
          std::set<int>{46, 47, 48}, std::set<int>{58, 59, 60}})
        if (group.count(edit))
            return group;
    return {edit};
}

// The field tables of the two windows, on windows of the test's own.
class AnalitAnswersTest : public ::testing::Test {
protected:
    AnswerFields Fields(int task, AnalitAnswers& answers, bool test = false)
    {
        // Fields of both windows are pointers into the given answers, which must outlive the
        // returned table.
        return test ? testWindow.Fields(task, answers) : training.Fields(task, answers);
    }

    // Stores the entries, seeds and runs the chain; returns the edits judged wrong.
    std::set<int> Judge(int task, const Entries& entries, AnalitAnswers& answers, bool test = false)
    {
        const AnswerFields fields = Fields(task, answers, test);
        for (const auto& field : fields)
            StoreEntry(field, ui::FloatToStr(entries.at(EditNumber(*field.edit))));
        // Reseeding is needed because the chain replays the generators, as the last test shows;
        // otherwise it would solve other draws.
        rnd::srand(static_cast<std::uint32_t>(kVariant));
        CheckAnalitTasks(task, answers);
        std::set<int> wrong;
        for (const auto& field : fields)
            if (JudgedWrong(field))
                wrong.insert(EditNumber(*field.edit));
        return wrong;
    }

    TForm_ob_an training;
    TForm_test_an testWindow;
};

AnalitTaskData ShownData()
{
    AnalitTaskData data;
    rnd::srand(static_cast<std::uint32_t>(kVariant));
    statements::ReplayAnalitGenerators(7, data);
    return data;
}

} // namespace

TEST_F(AnalitAnswersTest, TrainingFieldsFillEverySlotOnceAndTestFieldsAreTheFinalAnswers)
{
    AnalitAnswers answers;
    std::set<const void*> slotsFilled;
    std::set<int> edits;
    std::size_t testFields = 0;
    for (int task = 1; task <= 7; ++task) {
        const AnswerFields trainingFields = Fields(task, answers);
        for (const auto& s : trainingFields) {
            // A slot is a variant of pointers; its address identifies the slot whatever its type.
            slotsFilled.insert(std::visit([](auto* p) -> const void* { return p; }, s.slot));
            edits.insert(EditNumber(*s.edit));
        }
        for (const auto& s : Fields(task, answers, true)) {
            ++testFields;
            const bool sameAsTraining =
                std::any_of(trainingFields.begin(), trainingFields.end(), [&](const AnswerField& t) {
                    return EditNumber(*t.edit) == EditNumber(*s.edit) && t.slot == s.slot && t.kind == s.kind;
                });
            EXPECT_TRUE(sameAsTraining) << s.edit->Name();
        }
    }
    // 98 four-byte slots, each reached by a training field, and 98 distinct edits without the
    // designation field.
    EXPECT_EQ(sizeof(AnalitAnswers), 98 * 4u);
    EXPECT_EQ(slotsFilled.size(), 98u);
    EXPECT_EQ(edits.size(), 98u);
    EXPECT_EQ(edits.count(68), 0u); // the designation
    EXPECT_EQ(testFields, 25u);
    // Tasks outside 1 to 7 give no fields in either window.
    EXPECT_TRUE(Fields(8, answers).empty());
    EXPECT_TRUE(Fields(0, answers, true).empty());
}

TEST_F(AnalitAnswersTest, FloatFieldsAreTheDistanceOfTaskOneAndEveryFieldOfTaskTwo)
{
    AnalitAnswers answers;
    for (int task = 1; task <= 7; ++task)
        for (const auto& s : Fields(task, answers)) {
            const bool isFloat = task == 2 || EditNumber(*s.edit) == 67;
            EXPECT_EQ(s.kind, isFloat ? EntryKind::Float : EntryKind::Integer) << s.edit->Name();
        }
}

TEST_F(AnalitAnswersTest, RightEntriesAreRightAndEachWrongOneIsCaughtWithItsGroup)
{
    const AnalitTaskData data = ShownData();
    const Solved solved = Solve();
    // Guards against a zero denominator in the solved data before right entries are derived from
    // it.
    ASSERT_NE(solved.pointDen2, 0);
    for (int task = 1; task <= 7; ++task) {
        const Entries right = RightEntries(task, data, solved);
        AnalitAnswers answers;
        EXPECT_TRUE(Judge(task, right, answers).empty()) << "task " << task;
        for (const auto& [edit, value] : right) {
            Entries entries = right;
            // Adding 7 to one entry must mark exactly its group; for example, changing edit 70
            // marks 69 to 72.
            entries[edit] = value + 7;
            EXPECT_EQ(Judge(task, entries, answers), GroupOf(edit)) << "task " << task << " Edit" << edit;
        }
    }
}

TEST_F(AnalitAnswersTest, TestFieldsAreJudgedWhateverTheOtherFieldsHold)
{
    const AnalitTaskData data = ShownData();
    const Solved solved = Solve();
    AnalitAnswers answers;
    // Runs from task 7 down to 1 with one answers object, so values left by a later task must not
    // sway an earlier task's test fields.
    for (int task = 7; task >= 1; --task) {
        const Entries right = RightEntries(task, data, solved);
        EXPECT_TRUE(Judge(task, right, answers, true).empty()) << "task " << task;
        Entries off = right;
        for (auto& [edit, value] : off)
            value += 7;
        // With every entry off by 7, each test field must be judged wrong.
        EXPECT_EQ(Judge(task, off, answers, true).size(), Fields(task, answers, true).size()) << "task " << task;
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
            // NaN and INT32_MIN entries show that the generator state after the check does not
            // depend on what is typed.
            garbage.task1.d = std::nanf("");
            garbage.task6.d = INT32_MIN;
            rnd::srand(static_cast<std::uint32_t>(seed));
            CheckAnalitTasks(task, garbage);
            EXPECT_EQ(rnd::state(), afterGenerators) << "seed " << seed << " task " << task;
        }
    }
}
