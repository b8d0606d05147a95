#pragma once
#include "engine/Shapes.h"
#include <optional>

// The general solution of a consistent system A x = b of four equations in x, y, z, u,
// for a chosen set of free variables.
namespace lin {

struct GeneralSolutionRows {
    // Row v gives variable v: x_v = constants[v] + sum over free f of coefficients[v][f] * x_f.
    // A free variable's own row is x_f = x_f (coefficient 1, constant 0).
    std::array<std::array<double, 4>, 4> coefficients{};
    std::array<double, 4> constants{};
};

// No value when the free variables cannot be chosen freely: their number is not
// 4 - rank A, or the other variables are not determined by them. The rows are exact
// up to double rounding; the matrix entries are small integers.
std::optional<GeneralSolutionRows> GeneralSolution(const Mat4& a, const std::array<std::int32_t, 4>& b,
                                                   const std::array<bool, 4>& free);

} // namespace lin
