#pragma once
#include "engine/Shapes.h"
#include "engine/TypedDecimal.h"

// Verdicts on a student's linear algebra answers. Each checker replays its generator's
// draws (same variant) whatever the entries hold, so a chain of checkers 1 to k after
// one seed stays on the stream, and then overwrites every entry it judges with 0
// (right) or 1 (wrong), floats with 0.0 or 1.0, by the shared rules (Verdict.h). typed:
// the decimals typed into the float entries, which are judged as typed (TypedDecimal.h).
class LinChecker {
public:
    using Int2 = std::array<std::int32_t, 2>;
    using Int4 = std::array<std::int32_t, 4>;
    using Float4 = std::array<float, 4>;
    using Free4 = std::array<bool, 4>;                  // X, Y, Z, U ticked as free
    using Mat4f = std::array<std::array<float, 4>, 4>; // [row][variable]; the diagonal is unused

    void CheckLinTask1(std::int32_t* detA, std::int32_t* detB, std::int32_t* detAB, std::int32_t* detBA, Mat3* AB,
                       Mat3* BA) const;
    // expansionNo (1 to 4) and byColumn (0 row, 1 column) are only read. Outside those
    // ranges the expansion-dependent entries are judged wrong and det still judged.
    void CheckLinTask2(const std::int32_t* expansionNo, Int4* mult, Mat3* minor1, Mat3* minor2, Mat3* minor3,
                       Mat3* minor4, std::int32_t* det, const std::int32_t* byColumn, Int4* minorDet) const;
    void CheckLinTask3(Mat3* adjA, Mat3* adjB, Mat3* adjAC, Mat3* X, Int2* dets) const;
    void CheckLinTask3DetB1(Mat3* adjA, Mat3* adjB, Mat3* adjAC, Mat3* X, Int2* dets) const;
    void CheckLinTask3AX(Mat3* adjA, Mat3* X, std::int32_t* detA) const;
    // Judged against the true rank of the shown matrix.
    void CheckLinTask4(std::int32_t* rank) const;
    void CheckLinTask5(Vec3* xyz) const;
    // Any basis of the solutions is right: a column of F is right when it is a non-zero
    // solution of the shown system; solution columns that are linearly dependent are
    // all wrong. The rank is judged against 2.
    void CheckLinTask6(std::int32_t* rank, Mat5x3* F) const;
    void CheckLinTask6TwoRows(std::int32_t* rank, Mat5x3* F) const;
    // The particular solution (one group) is right when it lies within the tolerance,
    // component by component, of an exact solution of the system, whatever the number of
    // free variables; so are c1 to c4 (one group) here, where the free variables are not
    // known. The ranks are judged against
    // the true ranks of A and (A|b).
    void CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2, float* c3,
                       float* c4, const verdict::TypedFloats& typed = {}) const;
    // The same with the whole general solution as the training window shows it: the
    // ticked free variables, and for each variable's row its coefficients of the other
    // variables and its constant (c1 to c4). Right, as one group of constants and
    // coefficients, when the free variables can be free and number 4 - rank A, and
    // every row of a variable not ticked gives the true coefficients of the free
    // variables, 0 for the others, and the true constant (the solution whose free
    // variables are 0), each within the tolerance; rows of free variables are not read.
    void CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2, float* c3,
                       float* c4, const Free4& free, Mat4f* coefficients,
                       const verdict::TypedFloats& typed = {}) const;
    // lambda[k]: right when a root of the characteristic polynomial. Row k of H: right
    // when it is an eigenvector of lambda[k], a multiple of the true one (Verdict.h).
    // charCoef: the coefficients of lambda^2, lambda and 1 in lambda^3 + ... = 0.
    void CheckLinTask8(Vec3* lambda, Mat3f* H, Vec3* charCoef, const verdict::TypedFloats& typed = {}) const;
    void CheckLinTask9(Mat3* A2, Mat3* aA2, Mat3* bA, Mat3* F) const;
};
