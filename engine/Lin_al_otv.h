#pragma once
#include "engine/Shapes.h"

// Answers of the nine linear algebra tasks. Each solver replays its generator's draws
// (same variant) and leaves the random state where the generator leaves it.
class LinSolver {
public:
    void SolveLinTask1(std::int32_t* detA, std::int32_t* detB, std::int32_t* detAB) const;
    void SolveLinTask2(std::int32_t* det) const;
    void SolveLinTask3(Mat3* X) const;
    void SolveLinTask3DetB1(Mat3* X) const;
    void SolveLinTask3AX(Mat3* X) const;
    // The true rank of the shown matrix: 3 as built, 2 where its rows 1 to 3 happen
    // to be dependent.
    void SolveLinTask4(std::int32_t* rank) const;
    void SolveLinTask5(std::int32_t* x, std::int32_t* y, std::int32_t* z) const;
    void SolveLinTask6(Mat5x3* F) const;
    void SolveLinTask6TwoRows(Mat5x3* F) const;
    void SolveLinTask7(std::int32_t* x, std::int32_t* y, std::int32_t* z, std::int32_t* u) const;
    // lambda[k] is an eigenvalue; column k of V its eigenvector, exactly, as the
    // smallest integer vector whose last component is positive. That component is the
    // common denominator: the eigenvector with last component 1 is
    // (V[0][k] / V[2][k], V[1][k] / V[2][k], 1).
    void SolveLinTask8(Vec3* lambda, Mat3* V) const;
    void SolveLinTask9(Mat3* F) const;
};
