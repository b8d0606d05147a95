#include "practice/AnalitAnswers.h"
#include <cstddef>

namespace practice {

namespace {

constexpr auto Int = EntryKind::Integer;
constexpr auto Float = EntryKind::Float;

// The unit's checker, made when the program starts; its methods need no instance.
const AnalitChecker kChecker;

// Consecutive edits into consecutive integer fields.
template <std::size_t N>
void AddInts(AnswerSlots& answerSlots, int firstEdit, std::array<std::int32_t, N>& fields)
{
    for (std::size_t i = 0; i < N; ++i)
        answerSlots.push_back({firstEdit + static_cast<int>(i), Int, &fields[i]});
}

void AddFloats(AnswerSlots& answerSlots, int firstEdit, std::array<float, 3>& fields)
{
    for (std::size_t i = 0; i < 3; ++i)
        answerSlots.push_back({firstEdit + static_cast<int>(i), Float, &fields[i]});
}

// The canonical equation's fields (pair element 0): x0, y0, z0 over m, n, p.
AnswerSlots LineEquationSlots(AnalitAnswers& a)
{
    auto& t = a.task2;
    return {{1, Float, &t.x0[0]}, {3, Float, &t.y0[0]}, {5, Float, &t.z0[0]},
            {2, Float, &t.m[0]},  {4, Float, &t.n[0]},  {6, Float, &t.p[0]},
            {7, Float, &t.x0[1]}, {8, Float, &t.y0[1]}, {9, Float, &t.z0[1]},
            {10, Float, &t.m[1]}, {11, Float, &t.n[1]}, {12, Float, &t.p[1]}};
}

} // namespace

void CheckAnalitTasks(int task, AnalitAnswers& a)
{
    if (task >= 1)
        kChecker.CheckAnalitTask1(&a.task1.P, &a.task1.point0, &a.task1.d);
    if (task >= 2) {
        auto& t = a.task2;
        kChecker.CheckAnalitTask2(&t.M, &t.n1n2S, &t.x0, &t.y0, &t.z0, &t.m, &t.n, &t.p);
    }
    if (task >= 3) {
        auto& t = a.task3;
        kChecker.CheckAnalitTask3(&t.t0, &t.x0, &t.y0, &t.z0, &t.m, &t.n, &t.p, &t.M);
    }
    if (task >= 4)
        kChecker.CheckAnalitTask4(&a.task4.M0M, &a.task4.S, &a.task4.n, &a.task4.P, &a.task4.M0);
    if (task >= 5) {
        auto& t = a.task5;
        kChecker.CheckAnalitTask5(&t.x0, &t.y0, &t.z0, &t.m, &t.n, &t.p, &t.t0, &t.Mpr);
    }
    if (task >= 6) {
        auto& t = a.task6;
        kChecker.CheckAnalitTask6(&t.S1S2, &t.M1M2, &t.M1, &t.M2, &t.mixed, &t.crossLen, &t.d);
    }
    if (task >= 7) {
        auto& t = a.task7;
        kChecker.CheckAnalitTask7(&t.M0, &t.M0M, &t.S, &t.crossLen, &t.lenS, &t.d);
    }
}

AnswerSlots AnalitTrainingSlots(int task, AnalitAnswers& a)
{
    AnswerSlots answerSlots;
    switch (task) {
    case 1: {
        auto& t = a.task1;
        answerSlots = {{67, Float, &t.d}, {69, Int, &t.P[0]}, {71, Int, &t.P[1]}, {70, Int, &t.P[2]}, {72, Int, &t.P[3]}};
        AddInts(answerSlots, 73, t.point0);
        break;
    }
    case 2: {
        auto& t = a.task2;
        AddFloats(answerSlots, 76, t.M);
        AddFloats(answerSlots, 79, t.n1n2S[0]);
        AddFloats(answerSlots, 82, t.n1n2S[1]);
        AddFloats(answerSlots, 85, t.n1n2S[2]);
        const AnswerSlots line = LineEquationSlots(a);
        answerSlots.insert(answerSlots.end(), line.begin(), line.end());
        break;
    }
    case 3: {
        auto& t = a.task3;
        answerSlots = {{13, Int, &t.t0}, {14, Int, &t.x0}, {15, Int, &t.y0}, {16, Int, &t.z0},
                 {17, Int, &t.m},  {18, Int, &t.n},  {19, Int, &t.p}};
        AddInts(answerSlots, 20, t.M);
        break;
    }
    case 4: {
        auto& t = a.task4;
        AddInts(answerSlots, 23, t.M0M);
        AddInts(answerSlots, 26, t.S);
        AddInts(answerSlots, 29, t.n);
        AddInts(answerSlots, 32, t.P);
        AddInts(answerSlots, 97, t.M0);
        break;
    }
    case 5: {
        auto& t = a.task5;
        answerSlots = {{36, Int, &t.x0}, {37, Int, &t.y0}, {38, Int, &t.z0}, {39, Int, &t.m},
                 {40, Int, &t.n},  {41, Int, &t.p},  {42, Int, &t.t0}};
        AddInts(answerSlots, 43, t.Mpr);
        break;
    }
    case 6: {
        auto& t = a.task6;
        AddInts(answerSlots, 91, t.S1S2[0]);
        AddInts(answerSlots, 94, t.S1S2[1]);
        AddInts(answerSlots, 46, t.M1M2);
        AddInts(answerSlots, 49, t.M1);
        AddInts(answerSlots, 52, t.M2);
        answerSlots.push_back({55, Int, &t.mixed});
        answerSlots.push_back({56, Int, &t.crossLen});
        answerSlots.push_back({57, Int, &t.d});
        break;
    }
    case 7: {
        auto& t = a.task7;
        AddInts(answerSlots, 88, t.M0);
        AddInts(answerSlots, 58, t.M0M);
        AddInts(answerSlots, 61, t.S);
        answerSlots.push_back({64, Int, &t.crossLen});
        answerSlots.push_back({65, Int, &t.lenS});
        answerSlots.push_back({66, Int, &t.d});
        break;
    }
    default: break;
    }
    return answerSlots;
}

AnswerSlots AnalitTestSlots(int task, AnalitAnswers& a)
{
    AnswerSlots answerSlots;
    switch (task) {
    case 1: answerSlots = {{67, Float, &a.task1.d}}; break;
    case 2: answerSlots = LineEquationSlots(a); break;
    case 3: AddInts(answerSlots, 20, a.task3.M); break;
    case 4: AddInts(answerSlots, 32, a.task4.P); break;
    case 5: AddInts(answerSlots, 43, a.task5.Mpr); break;
    case 6: answerSlots = {{57, Int, &a.task6.d}}; break;
    case 7: answerSlots = {{66, Int, &a.task7.d}}; break;
    default: break;
    }
    return answerSlots;
}

} // namespace practice
