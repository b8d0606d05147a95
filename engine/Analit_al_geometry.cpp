#include "engine/Analit_al_geometry.h"
#include <cmath>
#include <numeric>

namespace analit {

namespace {

using Vec3L = std::array<std::int64_t, 3>;

Vec3L Widen(const Vec3& v) { return {v[0], v[1], v[2]}; }

Vec3L Cross(const Vec3L& a, const Vec3L& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

std::int64_t Dot(const Vec3L& a, const Vec3L& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3L Difference(const Vec3& a, const Vec3& b)
{
    return {std::int64_t{a[0]} - b[0], std::int64_t{a[1]} - b[1], std::int64_t{a[2]} - b[2]};
}

bool IsZero(const Vec3L& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// The point of both planes with coordinate k = 0, by Cramer's rule in the other two
// columns; denominator 0 when that minor vanishes.
RationalPoint PointOnCoordinatePlane(const PlaneCoeffs& p1, const PlaneCoeffs& p2, int k)
{
    const int a = k == 0 ? 1 : 0;
    const int b = k == 2 ? 1 : 2;
    std::int64_t det = std::int64_t{p1[a]} * p2[b] - std::int64_t{p1[b]} * p2[a];
    if (det == 0)
        return {};
    std::int64_t na = std::int64_t{p1[b]} * p2[3] - std::int64_t{p2[b]} * p1[3];
    std::int64_t nb = std::int64_t{p2[a]} * p1[3] - std::int64_t{p1[a]} * p2[3];
    if (det < 0) {
        det = -det;
        na = -na;
        nb = -nb;
    }
    const std::int64_t g = std::gcd(std::gcd(na, nb), det);
    RationalPoint r;
    r.numerator[a] = static_cast<std::int32_t>(na / g);
    r.numerator[b] = static_cast<std::int32_t>(nb / g);
    r.denominator = static_cast<std::int32_t>(det / g);
    return r;
}

// a * b <= limit for non-negative a, b; a product beyond int64 is above any limit.
bool ProductAtMost(std::int64_t a, std::int64_t b, std::int64_t limit)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return false;
    return product <= limit;
}

} // namespace

RationalPoint CommonPoint(const PlaneCoeffs& p1, const PlaneCoeffs& p2)
{
    RationalPoint best;
    for (int k : {2, 1, 0}) {
        const RationalPoint candidate = PointOnCoordinatePlane(p1, p2, k);
        if (candidate.denominator == 0)
            continue;
        if (candidate.denominator == 1)
            return candidate;
        if (best.denominator == 0 || candidate.denominator < best.denominator)
            best = candidate;
    }
    return best;
}

SquaredLength PointToLineDistance(const Vec3& point, const Vec3& linePoint, const Vec3& lineDir)
{
    const Vec3L w = Difference(point, linePoint);
    const Vec3L s = Widen(lineDir);
    if (IsZero(s))
        return {Dot(w, w), 1};
    const Vec3L c = Cross(w, s);
    return {Dot(c, c), Dot(s, s)};
}

SquaredLength LineToLineDistance(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2)
{
    const Vec3L c = Cross(Widen(s1), Widen(s2));
    if (!IsZero(c)) {
        const std::int64_t t = Dot(Difference(m1, m2), c);
        return {t * t, Dot(c, c)};
    }
    if (!IsZero(Widen(s1)))
        return PointToLineDistance(m2, m1, s1);
    return PointToLineDistance(m1, m2, s2);
}

std::int32_t IntegerPart(const SquaredLength& d)
{
    // The floating-point estimate is off by at most one; exact products settle it.
    auto q = static_cast<std::int64_t>(Value(d));
    while (q > 0 && !ProductAtMost(q * q, d.denominator, d.numerator))
        --q;
    while (ProductAtMost((q + 1) * (q + 1), d.denominator, d.numerator))
        ++q;
    return static_cast<std::int32_t>(q);
}

std::int32_t NearestInteger(const SquaredLength& d)
{
    __extension__ using Int128 = __int128;
    const std::int64_t whole = IntegerPart(d);
    // d >= whole + 1/2 exactly when 4 * numerator >= (2 * whole + 1)^2 * denominator.
    const Int128 half = static_cast<Int128>(2 * whole + 1) * (2 * whole + 1) * d.denominator;
    return static_cast<std::int32_t>(static_cast<Int128>(4) * d.numerator >= half ? whole + 1 : whole);
}

double Value(const SquaredLength& d)
{
    return std::sqrt(static_cast<double>(d.numerator)) / std::sqrt(static_cast<double>(d.denominator));
}

std::int64_t TripleProduct(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2)
{
    return Dot(Difference(m1, m2), Cross(Widen(s1), Widen(s2)));
}

} // namespace analit
