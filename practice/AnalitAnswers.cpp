/*
 * Runs the analytic geometry checkers on one answer block, each task's checker overwriting its
 * fields with their verdicts.
 */
#include "practice/AnalitAnswers.h"

namespace practice {

namespace {

// The unit's checker, made when the program starts; its methods need no instance.
const AnalitChecker kChecker;

} // namespace

void CheckAnalitTasks(int task, AnalitAnswers& a, const verdict::TypedFloats& typed)
{
    // The chain of ifs runs tasks 1 to task in order, as each checker continues the generator
    // stream where the previous one left it; a task below 1 runs none.
    if (task >= 1)
        kChecker.CheckAnalitTask1(&a.task1.P, &a.task1.point0, &a.task1.d, typed);
    if (task >= 2) {
        auto& t = a.task2;
        kChecker.CheckAnalitTask2(&t.M, &t.n1n2S, &t.x0, &t.y0, &t.z0, &t.m, &t.n, &t.p, typed);
    }
    if (task >= 3) {
        auto& t = a.task3;
        // Only tasks 1 and 2 receive the typed decimals; the checkers from task 3 on take none.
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

} // namespace practice
