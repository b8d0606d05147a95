#pragma once
#include "engine/Shapes.h"

// The generated data of each Topic as the statement texts read them. Only the
// generators write these records; solvers and checkers keep their replay in locals.

struct LinTaskData {
    struct { Mat3 A{}, B{}; } task1;
    struct { Mat4 M{}; } task2;
    struct { Mat3 A{}, B{}, C{}; } task3; // B is not written by the AX = C variant
    struct { Mat5 M{}; } task4;
    struct { Mat3 A{}; Vec3 b{}; } task5;
    struct { Mat3x5 M{}; } task6;         // row 2 is not written by the two-row variant
    struct { Mat4 A{}; std::array<std::int32_t, 4> b{}; } task7;
    struct { Mat3 A{}; } task8;
    struct { Mat3 A{}; Vec3 coef{}; } task9; // a, b, c of f(x) = ax^2 + bx + c
};

struct VektTaskData {
    struct { Vec3 a{}, b{}; } task1;
    struct { Vec3 a{}, b{}; } task2; // a is projected on b
    struct { Vec3 a{}, b{}; } task3;
    struct { Vec3 A{}, B{}, C{}; } task4;      // the height is dropped from A
    struct { Vec3 A{}, B{}, C{}, D{}; } task5; // the height is dropped from apex A
};

struct AnalitTaskData {
    struct { PlaneCoeffs P{}; Vec3 M{}; } task1;
    struct { PlaneCoeffs P1{}, P2{}; } task2;
    struct { Vec3 linePoint{}; PlaneCoeffs P{}; Vec3 lineDir{}; } task3;
    struct { Vec3 M{}, linePoint{}, lineDir{}, K{}; } task4;
    struct { Vec3 M{}; PlaneCoeffs P{}; } task5;
    struct { Vec3 l1Point{}, l1Dir{}, l2Point{}, l2Dir{}; } task6;
    struct { Vec3 M{}, linePoint{}, lineDir{}; } task7;
};
