/*
 * Runs the analytic geometry generators from task 1 up to task, in a fixed order, each writing its
 * own task's fields of data through pointers. Every earlier task runs, so a task's numbers come
 * from the same stream position whether or not the earlier tasks are shown. A task of 0 or less
 * runs nothing and leaves data untouched.
 */
#include "statements/ReplayGenerators.h"
#include "engine/Analit_al.h"

namespace statements {

void ReplayAnalitGenerators(int task, AnalitTaskData& data)
{
    if (task >= 1)
        AnalitGenerator::GenAnalitTask1(&data.task1.P, &data.task1.M);
    if (task >= 2)
        AnalitGenerator::GenAnalitTask2(&data.task2.P1, &data.task2.P2);
    if (task >= 3)
        AnalitGenerator::GenAnalitTask3(&data.task3.linePoint, &data.task3.P, &data.task3.lineDir);
    if (task >= 4) {
        auto& t = data.task4;
        AnalitGenerator::GenAnalitTask4(&t.M, &t.linePoint, &t.lineDir, &t.K);
    }
    if (task >= 5)
        AnalitGenerator::GenAnalitTask5(&data.task5.M, &data.task5.P);
    if (task >= 6) {
        auto& t = data.task6;
        AnalitGenerator::GenAnalitTask6(&t.l1Point, &t.l1Dir, &t.l2Point, &t.l2Dir);
    }
    if (task >= 7)
        AnalitGenerator::GenAnalitTask7(&data.task7.M, &data.task7.linePoint, &data.task7.lineDir);
}

} // namespace statements
