/*
 * Runs the linear algebra generators from task 1 up to task, in a fixed order, on the one engine
 * instance, each filling its own task's fields. The faculty switches tasks 3 and 6 to other
 * generators. The later tasks run after those, so their numbers can differ by faculty too.
 */
#include "statements/ReplayGenerators.h"
#include "engine/Lin_al.h"

namespace statements {

namespace {
const LinGenerator generator{}; // the unit's one instance of the stateless engine class
}

void ReplayLinGenerators(std::int32_t faculty, int task, LinTaskData& data)
{
    if (task >= 1)
        generator.GenLinTask1(&data.task1.A, &data.task1.B);
    if (task >= 2)
        generator.GenLinTask2(&data.task2.M);
    if (task >= 3) {
        auto& t = data.task3;
        // kFacultyAX draws no B, so data.task3.B keeps whatever it held; LinDataLines leaves B out
        // for that faculty.
        if (faculty == kFacultyAX)
            generator.GenLinTask3AX(&t.A, &t.C);
        else if (faculty == kFacultyDetB1)
            generator.GenLinTask3DetB1(&t.A, &t.B, &t.C);
        else
            generator.GenLinTask3(&t.A, &t.B, &t.C);
    }
    if (task >= 4)
        generator.GenLinTask4(&data.task4.M);
    if (task >= 5)
        generator.GenLinTask5(&data.task5.A, &data.task5.b);
    if (task >= 6) {
        // Only kFacultyAX takes the two-row generator; kFacultyDetB1 uses the ordinary one for
        // task 6.
        if (faculty == kFacultyAX)
            generator.GenLinTask6TwoRows(&data.task6.M);
        else
            generator.GenLinTask6(&data.task6.M);
    }
    if (task >= 7)
        generator.GenLinTask7(&data.task7.A, &data.task7.b);
    if (task >= 8)
        generator.GenLinTask8(&data.task8.A);
    if (task >= 9)
        generator.GenLinTask9(&data.task9.A, &data.task9.coef);
}

} // namespace statements
