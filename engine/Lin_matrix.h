#pragma once
#include "engine/Shapes.h"
#include <cstddef>
#include <cstdint>

// Exact integer matrix algebra for the linear algebra answers and verdicts. All of it
// works on the small matrices the generators build; where a caller's number enters
// (an eigenvalue typed by a student) nothing can overflow.
namespace lin {

Mat3 Multiply(const Mat3& a, const Mat3& b);

// adj(A): entry (i, j) is the cofactor of A_ji, so that adj(A)·A = det(A)·E.
Mat3 Adjugate(const Mat3& a);

// The 3 by 3 matrix left after deleting row `row` and column `col` of M.
Mat3 Minor(const Mat4& m, int row, int col);

// The determinant of M by expansion along its first row.
std::int32_t Det4(const Mat4& m);

// The fundamental system of the homogeneous equations in rows 0 and 1 of M, whose
// block in columns 0 and 1 has determinant +-1: column j is the solution with the
// free variable j + 2 set to 1 and the other free ones to 0.
Mat5x3 FundamentalSystem(const Mat3x5& m);

// Rank over the rationals, by fraction-free elimination: every intermediate value is
// a minor of the matrix, and products are formed in 128 bits.
// `entries` holds rows·cols values row by row and is used as scratch space.
std::int32_t RankInPlace(std::int64_t* entries, int rows, int cols);

template <std::size_t R, std::size_t C>
std::int32_t Rank(const std::array<std::array<std::int32_t, C>, R>& m)
{
    std::array<std::int64_t, R * C> scratch{};
    for (std::size_t i = 0; i < R; ++i)
        for (std::size_t j = 0; j < C; ++j)
            scratch[i * C + j] = m[i][j];
    return RankInPlace(scratch.data(), static_cast<int>(R), static_cast<int>(C));
}

// Coefficients of lambda^2, lambda and 1 in det(lambda·E - A) = lambda^3 + ... = 0.
struct CharPoly {
    std::int64_t c2 = 0, c1 = 0, c0 = 0;
};
CharPoly CharacteristicPolynomial(const Mat3& a);

// True when lambda is a root of the characteristic polynomial of A, for any int32.
bool IsEigenvalue(const Mat3& a, std::int32_t lambda);

// The eigenvector of an eigenvalue whose 2 by 2 divisor (A00 - l)(A11 - l) - A01·A10
// is non-zero, as the smallest integer vector with a positive last component: the
// vector (p, q, 1) of Cramer's rule times the common denominator of p and q.
Vec3 IntegerEigenvector(const Mat3& a, std::int32_t lambda);

} // namespace lin
