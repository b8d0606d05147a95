/*
 * Exact integer helpers for small matrices: products, adjugates, minors and determinants, a
 * fundamental system for a two-equation block of unit determinant, fraction-free rank, and the
 * characteristic polynomial with an eigenvalue test and an integer eigenvector. Det4 expands over
 * Minor and Det3, and IsEigenvalue evaluates CharacteristicPolynomial.
 */
#include "engine/Lin_matrix.h"
#include "engine/Geometry.h"
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace lin {
namespace {
__extension__ using Int128 = __int128;
}

Mat3 Multiply(const Mat3& a, const Mat3& b)
{
    Mat3 p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return p;
}

Mat3 Adjugate(const Mat3& a)
{
    Mat3 adj{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cofactor of a[j][i]: the 2 by 2 minor without row j and column i, in cyclic
            // order, which carries the sign (-1)^(i+j) by itself.
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3;
            const int c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            // Example: i = 0, j = 1 takes rows 2, 0 and columns 1, 2, giving a21·a02 - a22·a01,
            // which is the cofactor of a10 with its minus sign.
            adj[i][j] = a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1];
        }
    return adj;
}

Mat3 Minor(const Mat4& m, int row, int col)
{
    Mat3 minor{};
    for (int i = 0, r = 0; r < 4; ++r) {
        if (r == row)
            continue;
        for (int j = 0, c = 0; c < 4; ++c) {
            if (c == col)
                continue;
            minor[i][j++] = m[r][c];
        }
        ++i;
    }
    return minor;
}

std::int32_t Det4(const Mat4& m)
{
    std::int32_t det = 0;
    for (int j = 0; j < 4; ++j) {
        const std::int32_t term = m[0][j] * Det3(Minor(m, 0, j));
        det += j % 2 == 0 ? term : -term;
    }
    return det;
}

Mat5x3 FundamentalSystem(const Mat3x5& m)
{
    const std::int32_t d = m[0][0] * m[1][1] - m[0][1] * m[1][0]; // +-1: the divisions are exact
    Mat5x3 f{};
    for (int k = 2; k < 5; ++k) {
        const int j = k - 2;
        // Cramer's rule on rows 0 and 1 with x_k = 1 and the other free variables 0; any further
        // row of m is not read.
        f[0][j] = (m[0][1] * m[1][k] - m[0][k] * m[1][1]) / d;
        f[1][j] = (m[0][k] * m[1][0] - m[0][0] * m[1][k]) / d;
        f[k][j] = 1;
    }
    return f;
}

std::int32_t RankInPlace(std::int64_t* m, int rows, int cols)
{
    auto at = [m, cols](int r, int c) -> std::int64_t& { return m[r * cols + c]; };
    int rank = 0;
    std::int64_t previousPivot = 1;
    for (int c = 0; c < cols && rank < rows; ++c) {
        int pivotRow = rank;
        // A column with no non-zero entry at or below row rank holds no pivot and is skipped
        // without raising the rank.
        while (pivotRow < rows && at(pivotRow, c) == 0)
            ++pivotRow;
        if (pivotRow == rows)
            continue;
        for (int k = 0; k < cols; ++k)
            std::swap(at(pivotRow, k), at(rank, k));
        const std::int64_t pivot = at(rank, c);
        for (int r = rank + 1; r < rows; ++r) {
            // Bareiss step: the division is exact by Sylvester's identity.
            for (int k = c + 1; k < cols; ++k)
                at(r, k) = static_cast<std::int64_t>(
                    (static_cast<Int128>(pivot) * at(r, k) - static_cast<Int128>(at(r, c)) * at(rank, k)) /
                    previousPivot);
            at(r, c) = 0;
        }
        // Example: [[2, 4], [3, 5]] gives pivot 2, then (2·5 - 3·4) / 1 = -2 below it, so the rank
        // is 2.
        previousPivot = pivot;
        ++rank;
    }
    return rank;
}

CharPoly CharacteristicPolynomial(const Mat3& a)
{
    auto minor = [&a](int i, int j) {
        return static_cast<std::int64_t>(a[i][i]) * a[j][j] - static_cast<std::int64_t>(a[i][j]) * a[j][i];
    };
    CharPoly p;
    // det(λE - A) = λ³ - trace·λ² + (sum of principal 2 by 2 minors)·λ - det A.
    p.c2 = -(static_cast<std::int64_t>(a[0][0]) + a[1][1] + a[2][2]);
    p.c1 = minor(0, 1) + minor(0, 2) + minor(1, 2);
    p.c0 = -static_cast<std::int64_t>(Det3(a));
    return p;
}

bool IsEigenvalue(const Mat3& a, std::int32_t lambda)
{
    const CharPoly p = CharacteristicPolynomial(a);
    // Cauchy's bound: every root of a monic polynomial lies within 1 + max |coefficient|,
    // so a larger lambda is no root and is never cubed.
    const std::int64_t bound = 1 + std::max({std::abs(p.c2), std::abs(p.c1), std::abs(p.c0)});
    const std::int64_t l = lambda;
    // This check also keeps the cube below inside int64 for a large int32 lambda.
    if (l > bound || l < -bound)
        return false;
    return ((l + p.c2) * l + p.c1) * l + p.c0 == 0;
}

Vec3 IntegerEigenvector(const Mat3& a, std::int32_t lambda)
{
    const std::int64_t l = lambda;
    const std::int64_t a00 = a[0][0] - l, a11 = a[1][1] - l;
    const std::int64_t divisor = a00 * a11 - static_cast<std::int64_t>(a[0][1]) * a[1][0];
    // p and q are Cramer's numerators from the first two rows of (A - lE)v = 0, with the last
    // component set to the divisor, so (p, q, divisor) is proportional to (x, y, 1).
    std::int64_t p = static_cast<std::int64_t>(a[1][2]) * a[0][1] - a[0][2] * a11;
    std::int64_t q = static_cast<std::int64_t>(a[0][2]) * a[1][0] - a00 * a[1][2];
    std::int64_t d = divisor;
    // std::gcd gives a non-negative value, zero only when all three are zero. Example: p = 4, q =
    // -6, d = -2 gives (2, -3, -1), and the sign flip then gives (-2, 3, 1).
    const std::int64_t g = std::gcd(std::gcd(p, q), d);
    if (g != 0) {
        p /= g;
        q /= g;
        d /= g;
    }
    if (d < 0) {
        p = -p;
        q = -q;
        d = -d;
    }
    return {static_cast<std::int32_t>(p), static_cast<std::int32_t>(q), static_cast<std::int32_t>(d)};
}

} // namespace lin
