#include "practice/VektAnswers.h"
#include "engine/Vekt_al_test.h"

namespace practice {

namespace {

constexpr auto Int = EntryKind::Integer;
constexpr auto Float = EntryKind::Float;

// The unit's checker, made when the program starts; its methods need no instance.
const VektChecker kChecker;

void AddRow(AnswerSlots& answerSlots, int firstEdit, std::array<std::int32_t, 3>& row)
{
    for (int i = 0; i < 3; ++i)
        answerSlots.push_back({firstEdit + i, Int, &row[static_cast<std::size_t>(i)]});
}

} // namespace

void CheckVektTasks(int task, VektAnswers& a)
{
    if (task >= 1)
        kChecker.CheckVektTask1(&a.task1.dotAB, &a.task1.lenA, &a.task1.lenB, &a.task1.cosAB);
    if (task >= 2)
        kChecker.CheckVektTask2(&a.task2.dotAB, &a.task2.lenB, &a.task2.projAB);
    if (task >= 3)
        kChecker.CheckVektTask3(&a.task3.rows, &a.task3.lenC, &a.task3.unitC);
    if (task >= 4)
        kChecker.CheckVektTask4(&a.task4.crossLen, &a.task4.lenBC, &a.task4.h, &a.task4.BA, &a.task4.BC);
    if (task >= 5)
        kChecker.CheckVektTask5(&a.task5.edges, &a.task5.mixed, &a.task5.crossLen, &a.task5.h);
}

AnswerSlots VektTrainingSlots(int task, VektAnswers& a)
{
    AnswerSlots answerSlots;
    switch (task) {
    case 1:
        answerSlots = {{1, Int, &a.task1.dotAB}, {2, Int, &a.task1.lenA}, {3, Int, &a.task1.lenB},
                 {4, Float, &a.task1.cosAB}};
        break;
    case 2: answerSlots = {{5, Int, &a.task2.dotAB}, {6, Int, &a.task2.lenB}, {7, Float, &a.task2.projAB}}; break;
    case 3:
        AddRow(answerSlots, 11, a.task3.rows[0]);
        AddRow(answerSlots, 14, a.task3.rows[1]);
        AddRow(answerSlots, 17, a.task3.rows[2]);
        answerSlots.push_back({39, Int, &a.task3.lenC});
        for (int i = 0; i < 3; ++i)
            answerSlots.push_back({20 + i, Float, &a.task3.unitC[static_cast<std::size_t>(i)]});
        break;
    case 4:
        answerSlots = {{23, Int, &a.task4.crossLen},
                 {24, Int, &a.task4.lenBC},
                 {25, Float, &a.task4.h},
                 {40, Int, &a.task4.BA[0]},
                 {41, Int, &a.task4.BA[1]},
                 {42, EntryKind::TruncatedFloat, &a.task4.BA[2]}};
        AddRow(answerSlots, 43, a.task4.BC);
        break;
    case 5:
        AddRow(answerSlots, 26, a.task5.edges[0]);
        AddRow(answerSlots, 29, a.task5.edges[1]);
        AddRow(answerSlots, 32, a.task5.edges[2]);
        answerSlots.push_back({35, Int, &a.task5.mixed});
        answerSlots.push_back({36, Int, &a.task5.crossLen});
        answerSlots.push_back({37, Float, &a.task5.h});
        break;
    default: break;
    }
    return answerSlots;
}

AnswerSlots VektTestSlots(int task, VektAnswers& a)
{
    switch (task) {
    case 1: return {{4, Float, &a.task1.cosAB}};
    case 2: return {{7, Float, &a.task2.projAB}};
    case 3:
        return {{20, Float, &a.task3.unitC[0]}, {21, Float, &a.task3.unitC[1]}, {22, Float, &a.task3.unitC[2]}};
    case 4: return {{25, Float, &a.task4.h}};
    case 5: return {{37, Float, &a.task5.h}};
    default: return {};
    }
}

} // namespace practice
