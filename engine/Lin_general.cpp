#include "engine/Lin_general.h"
#include "engine/Lin_matrix.h"
#include <cmath>
#include <utility>
#include <vector>

namespace lin {

namespace {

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

// Solves the square system m y = rhs for several right-hand sides at once, by
// elimination with partial pivoting; m is known to be regular.
void SolveSquare(std::vector<std::vector<double>> m, std::vector<std::vector<double>>& rhs)
{
    const std::size_t n = m.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double factor = m[r][col] / m[col][col];
            for (std::size_t c = col; c < n; ++c)
                m[r][c] -= factor * m[col][c];
            for (std::size_t k = 0; k < rhs[r].size(); ++k)
                rhs[r][k] -= factor * rhs[col][k];
        }
    }
    for (std::size_t r = 0; r < n; ++r)
        for (double& value : rhs[r])
            value /= m[r][r];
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
    if (static_cast<std::int32_t>(freeVars.size()) != 4 - rank || RankOf(a, allRows, basic) != rank)
        return std::nullopt;

    // rank equations whose basic columns are independent carry the whole system.
    std::vector<int> rows;
    for (int r = 0; r < 4; ++r) {
        rows.push_back(r);
        if (RankOf(a, rows, basic) < static_cast<std::int32_t>(rows.size()))
            rows.pop_back();
    }

    // Right-hand sides: b for the constants, then minus the column of each free variable.
    std::vector<std::vector<double>> m, rhs;
    for (int r : rows) {
        std::vector<double> line, right{static_cast<double>(b[r])};
        for (int v : basic)
            line.push_back(a[r][v]);
        for (int f : freeVars)
            right.push_back(-static_cast<double>(a[r][f]));
        m.push_back(std::move(line));
        rhs.push_back(std::move(right));
    }
    if (!basic.empty())
        SolveSquare(std::move(m), rhs);

    GeneralSolutionRows s;
    for (std::size_t i = 0; i < basic.size(); ++i) {
        const int v = basic[i];
        s.constants[v] = rhs[i][0];
        for (std::size_t k = 0; k < freeVars.size(); ++k)
            s.coefficients[v][freeVars[k]] = rhs[i][k + 1];
    }
    for (int f : freeVars)
        s.coefficients[f][f] = 1.0;
    return s;
}

} // namespace lin
