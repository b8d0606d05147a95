/*
 * Runs the vector algebra checkers for tasks 1 up to the given task through one checker object.
 * Each checker writes its verdicts into the matching VektAnswers group.
 */
#include "practice/VektAnswers.h"
#include "engine/Vekt_al_test.h"

namespace practice {

namespace {

// The unit's checker, made when the program starts; its methods need no instance.
const VektChecker kChecker;

} // namespace

void CheckVektTasks(int task, VektAnswers& a, const verdict::TypedFloats& typed)
{
    // Task 3 runs the checks of tasks 1, 2 and 3 in that order; a task of 0 or below runs none.
    if (task >= 1)
        kChecker.CheckVektTask1(&a.task1.dotAB, &a.task1.lenA, &a.task1.lenB, &a.task1.cosAB, typed);
    if (task >= 2)
        kChecker.CheckVektTask2(&a.task2.dotAB, &a.task2.lenB, &a.task2.projAB, typed);
    if (task >= 3)
        kChecker.CheckVektTask3(&a.task3.rows, &a.task3.lenC, &a.task3.unitC, typed);
    if (task >= 4)
        kChecker.CheckVektTask4(&a.task4.crossLen, &a.task4.lenBC, &a.task4.h, &a.task4.BA, &a.task4.BC, typed);
    if (task >= 5)
        kChecker.CheckVektTask5(&a.task5.edges, &a.task5.mixed, &a.task5.crossLen, &a.task5.h, typed);
}

} // namespace practice
