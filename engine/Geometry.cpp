/*
 * Geometry helpers in two modes. The incidence tests widen int32 coordinates to __int128 so
 * products cannot wrap, while Det3 and CrossProductMirrored keep the engine's wrapping int32
 * arithmetic. Squared lengths are turned into integers by comparing exact products rather than
 * trusting the floating-point root.
 */
#include "engine/Geometry.h"
#include <cmath>

using i32::add;
using i32::mul;
using i32::sub;

namespace {

__extension__ using Int128 = __int128;

Vector3<Int128> Widest(const Vec3& v) { return {v[0], v[1], v[2]}; }

Int128 DotWidest(const Vector3<Int128>& a, const Vector3<Int128>& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// a * b <= limit for non-negative a, b; a product beyond int64 is above any limit.
bool ProductAtMost(std::int64_t a, std::int64_t b, std::int64_t limit)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return false;
    return product <= limit;
}

} // namespace

std::int32_t Det3(const Mat3& a)
{
    // Rule of Sarrus: three diagonal products minus the three anti-diagonal ones, each step
    // wrapping.
    const std::int32_t plus = add(add(mul(mul(a[0][0], a[1][1]), a[2][2]), mul(mul(a[0][1], a[1][2]), a[2][0])),
                                  mul(mul(a[1][0], a[2][1]), a[0][2]));
    const std::int32_t minus = add(add(mul(mul(a[2][0], a[1][1]), a[0][2]), mul(mul(a[2][1], a[1][2]), a[0][0])),
                                   mul(mul(a[0][1], a[1][0]), a[2][2]));
    return sub(plus, minus);
}

Vec3 CrossProductMirrored(const Vec3& a, const Vec3& b)
{
    const Vec3 c = CrossProduct(a, b);
    return {c[0], i32::neg(c[1]), c[2]};
}

SquaredLength LengthOf(const Vec3& v) { return {Dot(Wide(v), Wide(v)), 1}; }

std::int32_t IntegerPart(const SquaredLength& length)
{
    // The floating-point estimate is off by at most one; exact products settle it.
    auto q = static_cast<std::int64_t>(Value(length));
    // Steps down until q² · denominator ≤ numerator, then up while (q + 1)² still fits; a product
    // overflowing int64 counts as too large.
    while (q > 0 && !ProductAtMost(q * q, length.denominator, length.numerator))
        --q;
    while (ProductAtMost((q + 1) * (q + 1), length.denominator, length.numerator))
        ++q;
    return static_cast<std::int32_t>(q);
}

std::int32_t NearestInteger(const SquaredLength& length)
{
    const std::int64_t whole = IntegerPart(length);
    // length >= whole + 1/2 exactly when 4 * numerator >= (2 * whole + 1)^2 * denominator.
    const Int128 half = static_cast<Int128>(2 * whole + 1) * (2 * whole + 1) * length.denominator;
    return static_cast<std::int32_t>(static_cast<Int128>(4) * length.numerator >= half ? whole + 1 : whole);
}

double Value(const SquaredLength& length)
{
    return std::sqrt(static_cast<double>(length.numerator)) / std::sqrt(static_cast<double>(length.denominator));
}

std::int32_t IntLength(const Vec3& v) { return IntegerPart(LengthOf(v)); }

bool LiesOn(const PlaneCoeffs& plane, const Vec3& point)
{
    return DotWidest(Widest(Normal(plane)), Widest(point)) + plane[3] == 0;
}

bool OnLine(const Vec3& point, const Vec3& linePoint, const Vec3& dir)
{
    const Vector3<Int128> w{Int128{point[0]} - linePoint[0], Int128{point[1]} - linePoint[1],
                            Int128{point[2]} - linePoint[2]};
    const Vector3<Int128> s = Widest(dir);
    // The cross product of w = point - linePoint with dir must vanish. With dir zero that holds
    // for any w, so w must then be zero.
    return w[1] * s[2] == w[2] * s[1] && w[2] * s[0] == w[0] * s[2] && w[0] * s[1] == w[1] * s[0] &&
           (!IsZero(s) || IsZero(w));
}

bool ContainsLine(const PlaneCoeffs& plane, const Vec3& linePoint, const Vec3& dir)
{
    const Vec3 n = Normal(plane);
    // A zero normal is no plane. Otherwise dir must be perpendicular to the normal and the line's
    // point must lie on the plane.
    return !IsZero(n) && DotWidest(Widest(n), Widest(dir)) == 0 && LiesOn(plane, linePoint);
}
