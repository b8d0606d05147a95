#include "Convert.h"
#include "ReplayGenerators.h"
#include "Rng.h"
#include "VektAnswers.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace practice;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

using Entries = std::map<int, double>; // edit number -> right value

Vec3 Minus(const Vec3& p, const Vec3& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }
Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec3& a, const Vec3& b) { return 1.0 * a[0] * b[0] + 1.0 * a[1] * b[1] + 1.0 * a[2] * b[2]; }
double Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
void Put(Entries& e, int firstEdit, const Vec3& v)
{
    for (int i = 0; i < 3; ++i)
        e[firstEdit + i] = v[static_cast<std::size_t>(i)];
}

// The right entry of every training field of a task, worked out here from the shown numbers.
Entries RightEntries(int task, const VektTaskData& d)
{
    Entries e;
    switch (task) {
    case 1: {
        const double lenA = std::trunc(Length(d.task1.a)), lenB = std::trunc(Length(d.task1.b));
        e = {{1, Dot(d.task1.a, d.task1.b)}, {2, lenA}, {3, lenB}, {4, Dot(d.task1.a, d.task1.b) / (lenA * lenB)}};
        break;
    }
    case 2: {
        const double lenB = std::trunc(Length(d.task2.b));
        e = {{5, Dot(d.task2.a, d.task2.b)}, {6, lenB}, {7, Dot(d.task2.a, d.task2.b) / lenB}};
        break;
    }
    case 3: {
        const Vec3 c = Cross(d.task3.a, d.task3.b);
        const double lenC = std::trunc(Length(c));
        Put(e, 11, d.task3.a);
        Put(e, 14, d.task3.b);
        Put(e, 17, c);
        e[39] = lenC;
        for (int i = 0; i < 3; ++i)
            e[20 + i] = c[static_cast<std::size_t>(i)] / lenC;
        break;
    }
    case 4: {
        const Vec3 BA = Minus(d.task4.A, d.task4.B), BC = Minus(d.task4.C, d.task4.B);
        const double cross = Length(Cross(BA, BC));
        e = {{23, std::trunc(cross)}, {24, std::trunc(Length(BC))}, {25, cross / Length(BC)}};
        Put(e, 40, BA);
        Put(e, 43, BC);
        break;
    }
    case 5: {
        const Vec3 BA = Minus(d.task5.A, d.task5.B), BC = Minus(d.task5.C, d.task5.B), BD = Minus(d.task5.D, d.task5.B);
        const double mixed = std::abs(Dot(BA, Cross(BC, BD))), cross = Length(Cross(BC, BD));
        Put(e, 26, BA);
        Put(e, 29, BC);
        Put(e, 32, BD);
        e[35] = mixed;
        e[36] = std::trunc(cross);
        e[37] = mixed / cross;
        break;
    }
    default: break;
    }
    return e;
}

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

TEST(VektAnswers, RightEntriesAreRightAndEachWrongOneIsCaughtAlone)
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
            EXPECT_EQ(Judge(task, entries, answers), std::set<int>{edit}) << "task " << task << " Edit" << edit;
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
