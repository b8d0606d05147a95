#pragma once
#include "Shapes.h"

// Verdicts on a student's linear algebra answers. Each checker replays its generator's
// draws (same variant) whatever the entries hold, so a chain of checkers 1 to k after
// one seed stays on the stream, and then overwrites every entry it judges with 0
// (right) or 1 (wrong), floats with 0.0 or 1.0; a float is right within 0.01.
class LinChecker {
public:
    using Int2 = std::array<std::int32_t, 2>;
    using Int4 = std::array<std::int32_t, 4>;
    using Float4 = std::array<float, 4>;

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
    void CheckLinTask6(std::int32_t* rank, Mat5x3* F) const;
    void CheckLinTask6TwoRows(std::int32_t* rank, Mat5x3* F) const;
    // The two float groups are right when they solve the system within 0.01 in every
    // equation; the ranks are judged against the true ranks of A and (A|b).
    void CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2, float* c3,
                       float* c4) const;
    // lambda[k]: right when a root of the characteristic polynomial. Row k of H: right
    // when it is an eigenvector of lambda[k] (any non-zero multiple; the row scaled to
    // a largest component of magnitude 1 must lie within 0.01 of the true direction).
    // charCoef: the coefficients of lambda^2, lambda and 1 in lambda^3 + ... = 0.
    void CheckLinTask8(Vec3* lambda, Mat3f* H, Vec3* charCoef) const;
    void CheckLinTask9(Mat3* A2, Mat3* aA2, Mat3* bA, Mat3* F) const;
};
