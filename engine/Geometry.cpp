#include "engine/Geometry.h"
#include "engine/Int32.h"
#include <cmath>

using i32::add;
using i32::mul;
using i32::sub;

std::int32_t Det3(const Mat3& a)
{
    const std::int32_t plus = add(add(mul(mul(a[0][0], a[1][1]), a[2][2]), mul(mul(a[0][1], a[1][2]), a[2][0])),
                                  mul(mul(a[1][0], a[2][1]), a[0][2]));
    const std::int32_t minus = add(add(mul(mul(a[2][0], a[1][1]), a[0][2]), mul(mul(a[2][1], a[1][2]), a[0][0])),
                                   mul(mul(a[0][1], a[1][0]), a[2][2]));
    return sub(plus, minus);
}

Vec3 CrossProduct(const Vec3& a, const Vec3& b)
{
    return {sub(mul(a[1], b[2]), mul(a[2], b[1])), sub(mul(a[2], b[0]), mul(a[0], b[2])),
            sub(mul(a[0], b[1]), mul(a[1], b[0]))};
}

Vec3 CrossProductMirrored(const Vec3& a, const Vec3& b)
{
    return {sub(mul(a[1], b[2]), mul(a[2], b[1])), sub(mul(a[0], b[2]), mul(a[2], b[0])),
            sub(mul(a[0], b[1]), mul(a[1], b[0]))};
}

std::int32_t IntLength(const Vec3& v)
{
    std::int64_t sum = 0;
    for (std::int32_t c : v)
        sum += static_cast<std::int64_t>(c) * c;
    return static_cast<std::int32_t>(std::sqrt(static_cast<double>(sum)));
}

std::int32_t NearestIntLength(const Vec3& v)
{
    std::int64_t sum = 0;
    for (std::int32_t c : v)
        sum += static_cast<std::int64_t>(c) * c;
    const std::int64_t whole = IntLength(v);
    // |v| >= whole + 1/2 exactly when 4 * sum >= (2 * whole + 1)^2; the tasks' vectors keep
    // their components below a million, so both sides fit 64 bits.
    return static_cast<std::int32_t>(4 * sum >= (2 * whole + 1) * (2 * whole + 1) ? whole + 1 : whole);
}

std::int32_t MixedProduct(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return Det3(Mat3{a, b, c});
}
