#pragma once
#include "engine/Shapes.h"

// The draws of the nine linear algebra tasks, one routine per generator variant.
// Generators, solvers and checkers all call these, so that a replay makes exactly
// the draws its generator made and every caller sees the same numbers. Each result
// also carries the hidden answer the task was built from.
namespace lin {

using Int2 = std::array<std::int32_t, 2>;
using Int4 = std::array<std::int32_t, 4>;
using Float4 = std::array<float, 4>;

struct Task1Draw {
    Mat3 A{}, B{};
};
Task1Draw DrawTask1();

struct Task2Draw {
    Mat4 M{};
};
Task2Draw DrawTask2();

enum class Task3Variant { AXB, DetB1, AX };
struct Task3Draw {
    Mat3 A{}, B{}, C{};
    Mat3 X{}; // hidden solution; B is the identity in the AX = C variant
};
Task3Draw DrawTask3(Task3Variant variant);

struct Task4Draw {
    Mat5 M{};
};
Task4Draw DrawTask4();

struct Task5Draw {
    Mat3 A{};
    Vec3 b{};
    Vec3 solution{};
};
Task5Draw DrawTask5();

struct Task6Draw {
    Mat3x5 M{}; // the two-row variant leaves row 2 zero
};
Task6Draw DrawTask6();
Task6Draw DrawTask6TwoRows();

struct Task7Draw {
    Mat4 A{};
    Int4 b{};
    Int4 solution{};
};
Task7Draw DrawTask7();

struct Task8Draw {
    Mat3 A{};
    Vec3 eigenvalues{}; // U00, U11, U22: distinct
};
Task8Draw DrawTask8();

struct Task9Draw {
    Mat3 A{};
    Vec3 coef{}; // a, b, c of f(x) = ax^2 + bx + c
};
Task9Draw DrawTask9();

} // namespace lin
