#pragma once
#include "engine/Shapes.h"
#include "engine/TypedDecimal.h"

using Vec3Pair = std::array<Vec3, 2>; // rows S1, S2 of task 6

// Checkers of the analytic geometry tasks. Each replays its generator's draws, then
// overwrites every entry it is given with its verdict by the shared rules (Verdict.h):
// an int with 0 (right) or 1 (wrong), a float with 0.0f or 1.0f. Every entry is judged
// alone against its own true value, except where the task admits several right
// answers: there a group of entries is judged as a whole and each of its fields gets
// the group's verdict. The rule of each task is stated at its checker. typed: the
// decimals typed into the float entries, which are judged as typed (TypedDecimal.h).
class AnalitChecker {
public:
    static void CheckAnalitTask1(PlaneCoeffs* P, Vec3* point0, float* d, const verdict::TypedFloats& typed = {});
    static void CheckAnalitTask2(Vec3f* M, Mat3f* n1n2S, FloatPair* x0, FloatPair* y0, FloatPair* z0, FloatPair* m,
                                 FloatPair* n, FloatPair* p, const verdict::TypedFloats& typed = {});
    static void CheckAnalitTask3(std::int32_t* t0, std::int32_t* x0, std::int32_t* y0, std::int32_t* z0,
                                 std::int32_t* m, std::int32_t* n, std::int32_t* p, Vec3* M);
    static void CheckAnalitTask4(Vec3* M0M, Vec3* S, Vec3* n, PlaneCoeffs* P, Vec3* M0);
    static void CheckAnalitTask5(std::int32_t* x0, std::int32_t* y0, std::int32_t* z0, std::int32_t* m,
                                 std::int32_t* n, std::int32_t* p, std::int32_t* t0, Vec3* Mpr);
    static void CheckAnalitTask6(Vec3Pair* S1S2, Vec3* M1M2, Vec3* M1, Vec3* M2, std::int32_t* mixed,
                                 std::int32_t* crossLen, std::int32_t* d);
    static void CheckAnalitTask7(Vec3* M0, Vec3* M0M, Vec3* S, std::int32_t* crossLen, std::int32_t* lenS,
                                 std::int32_t* d);
};
