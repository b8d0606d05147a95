/*
 * Runs the vector algebra generators from task 1 up to task, in a fixed order, each writing its
 * own task's vectors. Tasks beyond task are left as they were, and a task below 1 runs nothing.
 */
#include "statements/ReplayGenerators.h"
#include "engine/Vekt_al.h"

namespace statements {

void ReplayVektGenerators(int task, VektTaskData& data)
{
    if (task >= 1)
        VektGenerator::GenVektTask1(&data.task1.a, &data.task1.b);
    if (task >= 2)
        VektGenerator::GenVektTask2(&data.task2.a, &data.task2.b);
    if (task >= 3)
        VektGenerator::GenVektTask3(&data.task3.a, &data.task3.b);
    if (task >= 4)
        VektGenerator::GenVektTask4(&data.task4.A, &data.task4.B, &data.task4.C);
    if (task >= 5)
        VektGenerator::GenVektTask5(&data.task5.A, &data.task5.B, &data.task5.C, &data.task5.D);
}

} // namespace statements
