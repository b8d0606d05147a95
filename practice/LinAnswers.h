#pragma once
#include "engine/Lin_al_test.h"
#include <cstdint>

namespace practice {

// The entries of the linear algebra training and test windows, converted, and after a
// check their verdicts (0 right, 1 wrong; floats 0.0 or 1.0). Both windows hold the same
// block; the test window fills only the final answers.
struct LinAnswers {
    // task 1
    std::int32_t DetA = 0, DetB = 0, DetAB = 0, DetBA = 0;
    Mat3 ProductAB{}, ProductBA{};
    // task 2
    std::int32_t ExpansionNumber = 0;
    LinChecker::Int4 Multipliers{};
    Mat3 Minor1{}, Minor2{}, Minor3{}, Minor4{};
    LinChecker::Int4 MinorDets{};
    std::int32_t Determinant = 0;
    std::int32_t ExpandByColumn = 0; // 0 along a row, 1 along a column
    // task 3
    Mat3 AdjA{}, AdjB{}, AdjAC{}, MatrixX{};
    LinChecker::Int2 Dets{}; // det A, det B
    // task 4
    std::int32_t MatrixRank = 0;
    // task 5
    Vec3 SolutionXYZ{};
    // task 6
    std::int32_t RankR = 0, UnknownsN = 0, FundamentalCount = 0;
    Mat5x3 FundamentalSystem{}; // column j is the solution L(j+1)
    // task 7
    std::int32_t RankA = 0, RankAb = 0;
    LinChecker::Float4 ParticularSolution{};
    LinChecker::Float4 GeneralConstants{}; // rows X, Y, Z, U
    LinChecker::Mat4f GeneralCoefficients{}; // [row][variable]: each row's coefficient of the others
    LinChecker::Free4 GeneralFree{};         // the variables ticked free, whose rows are hidden
    // task 8
    Vec3 Eigenvalues{};
    Vec3 CharCoefs{}; // of lambda^2, lambda and 1 in lambda^3 + ... = 0
    Mat3f Eigenvectors{}; // row k belongs to Eigenvalues[k]
    // task 9
    Mat3 MatrixA2{}, MatrixAA2{}, MatrixBA{}, MatrixFA{};
};

} // namespace practice
