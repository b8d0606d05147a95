#pragma once
#include "engine/Shapes.h"
#include <array>
#include <cstdint>

// The solvers' results that the answer texts read: one group of fields per task of
// every topic. A window keeps one block; each call overwrites the fields of its
// topic only.
namespace answers {

struct LinTask1Answer {
    std::int32_t detA = 0, detB = 0, detAB = 0;
};
struct LinTask2Answer {
    std::int32_t det = 0;
};
struct LinTask3Answer {
    Mat3 X{};
};
struct LinTask4Answer {
    std::int32_t rank = 0;
};
struct LinTask5Answer {
    std::int32_t x = 0, y = 0, z = 0;
};
struct LinTask6Answer {
    Mat5x3 F{}; // row k: unknown x, y, z, u, v; column j: solution vector j
};
struct LinTask7Answer {
    std::int32_t x = 0, y = 0, z = 0, u = 0;
};
struct LinTask8Answer {
    Vec3 lambda{};
    Mat3 V{}; // column k: integer eigenvector of lambda[k]; its last component is the common denominator
};
struct LinTask9Answer {
    Mat3 F{};
};

struct Quotient {
    std::int32_t num = 0, den = 0; // unreduced
};
struct VektTask3Answer {
    Vec3 c{};
    std::int32_t lenC = 0;
};
struct VektTask5Answer {
    std::int32_t num = 0, den = 0;
    bool collinearBase = false; // B, C and D on one line: no pyramid, num = den = 0
};

struct AnalitTask1Answer {
    std::int32_t d = 0;
};
struct AnalitTask2Answer {
    Vec3 linePoint{}; // the point is linePoint / pointDen
    Vec3 lineDir{};
    std::int32_t pointDen = 0; // 0: the planes are parallel
};
struct AnalitTask3Answer {
    Vec3 M{};
};
struct AnalitTask4Answer {
    PlaneCoeffs P{};
    std::int32_t KinP = 0;
};
struct AnalitTask5Answer {
    Vec3 Mpr{};
};
struct AnalitTask6Answer {
    float d = 0;
};
struct AnalitTask7Answer {
    std::int32_t d = 0;
};

struct AnswerData {
    LinTask1Answer lin1;
    LinTask2Answer lin2;
    LinTask3Answer lin3;
    LinTask4Answer lin4;
    LinTask5Answer lin5;
    LinTask6Answer lin6;
    LinTask7Answer lin7;
    LinTask8Answer lin8;
    LinTask9Answer lin9;
    Quotient vekt1; // cosine of the angle
    Quotient vekt2; // projection of a on b
    VektTask3Answer vekt3;
    Quotient vekt4; // height of the triangle
    VektTask5Answer vekt5;
    AnalitTask1Answer analit1;
    AnalitTask2Answer analit2;
    AnalitTask3Answer analit3;
    AnalitTask4Answer analit4;
    AnalitTask5Answer analit5;
    AnalitTask6Answer analit6;
    AnalitTask7Answer analit7;
};

} // namespace answers
