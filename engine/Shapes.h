#pragma once
#include <array>
#include <cstdint>

// The data shapes that cross the engine's boundary. Matrices are stored row by row.
using Vec3 = std::array<std::int32_t, 3>;        // x, y, z of a point or a vector
using PlaneCoeffs = std::array<std::int32_t, 4>; // A, B, C, D of Ax + By + Cz + D = 0
using Mat3 = std::array<std::array<std::int32_t, 3>, 3>;
using Mat4 = std::array<std::array<std::int32_t, 4>, 4>;
using Mat5 = std::array<std::array<std::int32_t, 5>, 5>;
using Mat3x5 = std::array<std::array<std::int32_t, 5>, 3>; // one homogeneous equation in x, y, z, u, v per row
using Mat5x3 = std::array<std::array<std::int32_t, 3>, 5>; // row k: variable x..v; column j: solution vector j
using Vec3f = std::array<float, 3>;
using Mat3f = std::array<std::array<float, 3>, 3>;
using FloatPair = std::array<float, 2>; // canonical-equation entry, parametric-equation entry
