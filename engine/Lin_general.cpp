/*
 * Solves a four-equation integer system exactly for a chosen set of free variables.
 * GeneralSolution checks the free count against the nullity and the basic columns' rank, keeps a
 * greedy set of rows independent on those columns, then applies Cramer's rule to that square
 * block. Determinants come from recursive first-row expansion.
 */
#include "engine/Lin_general.h"
#include "engine/Lin_matrix.h"
#include <vector>

namespace lin {

namespace {

using Square = std::vector<std::vector<std::int64_t>>;

std::int32_t RankOf(const Mat4& a, const std::vector<int>& rows, const std::vector<int>& cols)
{
    if (rows.empty() || cols.empty())
        return 0;
    std::vector<std::int64_t> entries;
    for (int r : rows)
        for (int c : cols)
            entries.push_back(a[r][c]);
    return RankInPlace(entries.data(), static_cast<int>(rows.size()), static_cast<int>(cols.size()));
}

// By expansion along the first row; the systems are at most 4 by 4 with small entries.
std::int64_t Determinant(const Square& m)
{
    // The empty determinant is 1, so a 1 by 1 matrix yields m[0][0]·1 and a system with no basic
    // variables gets den 1.
    if (m.empty())
        return 1;
    std::int64_t det = 0;
    for (std::size_t j = 0; j < m.size(); ++j) {
        Square minor;
        for (std::size_t r = 1; r < m.size(); ++r) {
            std::vector<std::int64_t>& row = minor.emplace_back();
            for (std::size_t c = 0; c < m.size(); ++c)
                if (c != j)
                    row.push_back(m[r][c]);
        }
        const std::int64_t term = m[0][j] * Determinant(minor);
        det += j % 2 == 0 ? term : -term;
    }
    return det;
}

// Cramer's numerator of unknown i: det of m with column i replaced by rhs.
std::int64_t CramerNumerator(Square m, std::size_t i, const std::vector<std::int64_t>& rhs)
{
    for (std::size_t r = 0; r < m.size(); ++r)
        m[r][i] = rhs[r];
    return Determinant(m);
}

} // namespace

std::optional<GeneralSolutionRows> GeneralSolution(const Mat4& a, const std::array<std::int32_t, 4>& b,
                                                   const std::array<bool, 4>& free)
{
    std::vector<int> basic, freeVars;
    for (int v = 0; v < 4; ++v)
        (free[v] ? freeVars : basic).push_back(v);
    const std::vector<int> allRows{0, 1, 2, 3};
    const std::int32_t rank = Rank(a);
    // Example: rank 3 with only u free passes the count but fails when columns x, y, z have rank
    // 2, since u then cannot fix them.
    if (static_cast<std::int32_t>(freeVars.size()) != 4 - rank || RankOf(a, allRows, basic) != rank)
        return std::nullopt;

    // rank equations whose basic columns are independent carry the whole system.
    std::vector<int> rows;
    for (int r = 0; r < 4; ++r) {
        rows.push_back(r);
        // A row stays only if it raises the rank on the basic columns, so exactly basic.size()
        // rows remain and the block's determinant is non-zero.
        if (RankOf(a, rows, basic) < static_cast<std::int32_t>(rows.size()))
            rows.pop_back();
    }

    Square m;
    std::vector<std::int64_t> constantTerms;
    for (int r : rows) {
        std::vector<std::int64_t>& line = m.emplace_back();
        for (int v : basic)
            line.push_back(a[r][v]);
        constantTerms.push_back(b[r]);
    }
    const std::int64_t det = Determinant(m);
    // Multiplying den and every numerator by the same sign keeps each ratio and makes den
    // positive.
    const std::int64_t sign = det < 0 ? -1 : 1;

    GeneralSolutionRows s;
    s.den = sign * det;
    for (std::size_t i = 0; i < basic.size(); ++i) {
        const int v = basic[i];
        s.constants[v] = sign * CramerNumerator(m, i, constantTerms);
        for (int f : freeVars) {
            std::vector<std::int64_t> column;
            for (int r : rows)
                column.push_back(-std::int64_t{a[r][f]});
            s.coefficients[v][f] = sign * CramerNumerator(m, i, column);
        }
    }
    for (int f : freeVars)
        s.coefficients[f][f] = s.den;
    return s;
}

} // namespace lin
