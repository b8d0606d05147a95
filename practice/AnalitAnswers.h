#pragma once
#include "engine/Analit_al_test.h"
#include "engine/Shapes.h"
#include <cstdint>

// The Answers block of the analytic geometry training and test windows: one group per
// task, each field passed by pointer to its task's checker, which overwrites it with
// its verdict.
namespace practice {

struct AnalitAnswers {
    struct { float d{}; PlaneCoeffs P{}; Vec3 point0{}; } task1;
    struct { Vec3f M{}; Mat3f n1n2S{}; FloatPair x0{}, y0{}, z0{}, m{}, n{}, p{}; } task2; // pairs: canonical, parametric
    struct { std::int32_t t0{}, x0{}, y0{}, z0{}, m{}, n{}, p{}; Vec3 M{}; } task3;
    struct { Vec3 M0{}, M0M{}, S{}, n{}; PlaneCoeffs P{}; } task4;
    struct { std::int32_t x0{}, y0{}, z0{}, m{}, n{}, p{}, t0{}; Vec3 Mpr{}; } task5;
    struct { Vec3 M1M2{}, M1{}, M2{}; Vec3Pair S1S2{}; std::int32_t mixed{}, crossLen{}, d{}; } task6;
    struct { Vec3 M0M{}, S{}; std::int32_t crossLen{}, lenS{}, d{}; Vec3 M0{}; } task7;
};

// The checkers of tasks 1 to task in order, after the caller has seeded the generator:
// the earlier ones only carry the stream to the numbers of task's statement. typed: the
// decimals typed into the float entries (TypedDecimal.h).
void CheckAnalitTasks(int task, AnalitAnswers& answers, const verdict::TypedFloats& typed = {});

} // namespace practice
