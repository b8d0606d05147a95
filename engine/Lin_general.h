#pragma once
#include "engine/Shapes.h"
#include <optional>

// The general solution of a consistent system A x = b of four equations in x, y, z, u,
// for a chosen set of free variables, exactly.
namespace lin {

struct GeneralSolutionRows {
    // Row v gives variable v: x_v = (constants[v] + sum over free f of coefficients[v][f]·x_f) / den.
    // A free variable's own row is x_f = x_f (coefficient den, constant 0).
    std::int64_t den = 1; // > 0
    std::array<std::array<std::int64_t, 4>, 4> coefficients{};
    std::array<std::int64_t, 4> constants{};
};

// No value when the free variables cannot be chosen freely: their number is not
// 4 - rank A, or the other variables are not determined by them.
std::optional<GeneralSolutionRows> GeneralSolution(const Mat4& a, const std::array<std::int32_t, 4>& b,
                                                   const std::array<bool, 4>& free);

} // namespace lin
