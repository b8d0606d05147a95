#pragma once
#include "engine/Int32.h"
#include "engine/Shapes.h"
#include <cmath>

// Coordinate arithmetic of the vector algebra tasks, in wrapping int32 like the rest of
// the engine: the mixed products pass through intermediate values beyond int32 but
// their results fit, and modular arithmetic gets those results right.
namespace vekt {

inline Vec3 Plus(const Vec3& p, const Vec3& q) { return {i32::add(p[0], q[0]), i32::add(p[1], q[1]), i32::add(p[2], q[2])}; }
inline Vec3 Minus(const Vec3& p, const Vec3& q) { return {i32::sub(p[0], q[0]), i32::sub(p[1], q[1]), i32::sub(p[2], q[2])}; }
inline Vec3 Scaled(std::int32_t k, const Vec3& v) { return {i32::mul(k, v[0]), i32::mul(k, v[1]), i32::mul(k, v[2])}; }

inline std::int32_t Dot(const Vec3& p, const Vec3& q)
{
    return i32::add(i32::add(i32::mul(p[0], q[0]), i32::mul(p[1], q[1])), i32::mul(p[2], q[2]));
}

// alpha * c + beta * d
inline Vec3 Combination(std::int32_t alpha, const Vec3& c, std::int32_t beta, const Vec3& d)
{
    return Plus(Scaled(alpha, c), Scaled(beta, d));
}

// The true length, for judging entries that need not follow the integer-part
// convention. The sum of squares is taken in 64 bits, as in IntLength.
inline double ExactLength(const Vec3& v)
{
    std::int64_t sum = 0;
    for (std::int32_t x : v)
        sum += static_cast<std::int64_t>(x) * x;
    return std::sqrt(static_cast<double>(sum));
}

} // namespace vekt
