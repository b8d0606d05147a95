#include "AnalitAnswers.h"
#include <cstddef>

namespace practice {

namespace {

constexpr auto Int = EntryKind::Integer;
constexpr auto Float = EntryKind::Float;

// The unit's checker, made when the program starts; its methods need no instance.
const AnalitChecker kChecker;

// Consecutive edits into consecutive integer fields.
template <std::size_t N>
void AddInts(AnswerSlots& slots, int firstEdit, std::array<std::int32_t, N>& fields)
{
    for (std::size_t i = 0; i < N; ++i)
        slots.push_back({firstEdit + static_cast<int>(i), Int, &fields[i]});
}

void AddFloats(AnswerSlots& slots, int firstEdit, std::array<float, 3>& fields)
{
    for (std::size_t i = 0; i < 3; ++i)
        slots.push_back({firstEdit + static_cast<int>(i), Float, &fields[i]});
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
    AnswerSlots slots;
    switch (task) {
    case 1: {
        auto& t = a.task1;
        slots = {{67, Float, &t.d}, {69, Int, &t.P[0]}, {71, Int, &t.P[1]}, {70, Int, &t.P[2]}, {72, Int, &t.P[3]}};
        AddInts(slots, 73, t.point0);
        break;
    }
    case 2: {
        auto& t = a.task2;
        AddFloats(slots, 76, t.M);
        AddFloats(slots, 79, t.n1n2S[0]);
        AddFloats(slots, 82, t.n1n2S[1]);
        AddFloats(slots, 85, t.n1n2S[2]);
        const AnswerSlots line = LineEquationSlots(a);
        slots.insert(slots.end(), line.begin(), line.end());
        break;
    }
    case 3: {
        auto& t = a.task3;
        slots = {{13, Int, &t.t0}, {14, Int, &t.x0}, {15, Int, &t.y0}, {16, Int, &t.z0},
                 {17, Int, &t.m},  {18, Int, &t.n},  {19, Int, &t.p}};
        AddInts(slots, 20, t.M);
        break;
    }
    case 4: {
        auto& t = a.task4;
        AddInts(slots, 23, t.M0M);
        AddInts(slots, 26, t.S);
        AddInts(slots, 29, t.n);
        AddInts(slots, 32, t.P);
        AddInts(slots, 97, t.M0);
        break;
    }
    case 5: {
        auto& t = a.task5;
        slots = {{36, Int, &t.x0}, {37, Int, &t.y0}, {38, Int, &t.z0}, {39, Int, &t.m},
                 {40, Int, &t.n},  {41, Int, &t.p},  {42, Int, &t.t0}};
        AddInts(slots, 43, t.Mpr);
        break;
    }
    case 6: {
        auto& t = a.task6;
        AddInts(slots, 91, t.S1S2[0]);
        AddInts(slots, 94, t.S1S2[1]);
        AddInts(slots, 46, t.M1M2);
        AddInts(slots, 49, t.M1);
        AddInts(slots, 52, t.M2);
        slots.push_back({55, Int, &t.mixed});
        slots.push_back({56, Int, &t.crossLen});
        slots.push_back({57, Int, &t.d});
        break;
    }
    case 7: {
        auto& t = a.task7;
        AddInts(slots, 88, t.M0);
        AddInts(slots, 58, t.M0M);
        AddInts(slots, 61, t.S);
        slots.push_back({64, Int, &t.crossLen});
        slots.push_back({65, Int, &t.lenS});
        slots.push_back({66, Int, &t.d});
        break;
    }
    default: break;
    }
    return slots;
}

AnswerSlots AnalitTestSlots(int task, AnalitAnswers& a)
{
    AnswerSlots slots;
    switch (task) {
    case 1: slots = {{67, Float, &a.task1.d}}; break;
    case 2: slots = LineEquationSlots(a); break;
    case 3: AddInts(slots, 20, a.task3.M); break;
    case 4: AddInts(slots, 32, a.task4.P); break;
    case 5: AddInts(slots, 43, a.task5.Mpr); break;
    case 6: slots = {{57, Int, &a.task6.d}}; break;
    case 7: slots = {{66, Int, &a.task7.d}}; break;
    default: break;
    }
    return slots;
}

} // namespace practice
