#pragma once
#include "engine/Shapes.h"
#include "engine/TypedDecimal.h"
#include <cstdint>

// The Answers block of the vector algebra training and test windows: one group per
// task, each passed field by field to its task's checker, which overwrites every
// entry with its verdict.
namespace practice {

struct VektAnswers {
    struct { std::int32_t lenA{}, dotAB{}, lenB{}; float cosAB{}; } task1;
    struct { std::int32_t dotAB{}, lenB{}; float projAB{}; } task2;
    struct { Mat3 rows{}; Vec3f unitC{}; std::int32_t lenC{}; } task3; // rows: a, b, C = a x b
    struct { std::int32_t crossLen{}, lenBC{}; float h{}; Vec3 BA{}, BC{}; } task4;
    struct { Mat3 edges{}; std::int32_t mixed{}, crossLen{}; float h{}; } task5; // edges: BA, BC, BD
};

// The checkers of tasks 1 to task in order, after the caller has seeded the generator:
// the earlier ones only carry the stream to the numbers of task's statement. typed: the
// decimals typed into the float entries (TypedDecimal.h).
void CheckVektTasks(int task, VektAnswers& answers, const verdict::TypedFloats& typed = {});

} // namespace practice
