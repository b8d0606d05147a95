/*
 * Computes the shared geometry in 64-bit integers. A common point of two planes comes from
 * Cramer's rule on each coordinate plane, and distances are returned squared as numerator and
 * denominator pairs built from cross and dot products.
 */
#include "engine/Analit_al_geometry.h"
#include <numeric>

namespace analit {

namespace {

// The point of both planes with coordinate k = 0, by Cramer's rule in the other two
// columns; denominator 0 when that minor vanishes.
RationalPoint PointOnCoordinatePlane(const PlaneCoeffs& p1, const PlaneCoeffs& p2, int k)
{
    // k = 0 solves in columns 1 and 2, k = 1 in columns 0 and 2, and k = 2 in columns 0 and 1.
    const int a = k == 0 ? 1 : 0;
    const int b = k == 2 ? 1 : 2;
    std::int64_t det = std::int64_t{p1[a]} * p2[b] - std::int64_t{p1[b]} * p2[a];
    if (det == 0)
        return {};
    // Cramer's rule for p[a] x_a + p[b] x_b = -p[3] in both planes, with coordinate k set to 0.
    std::int64_t na = std::int64_t{p1[b]} * p2[3] - std::int64_t{p2[b]} * p1[3];
    std::int64_t nb = std::int64_t{p2[a]} * p1[3] - std::int64_t{p1[a]} * p2[3];
    if (det < 0) {
        det = -det;
        na = -na;
        nb = -nb;
    }
    // det is non-zero here, so g is at least 1. For example, na = 4, nb = -6 and det = 2 reduce to
    // (2, -3) / 1.
    const std::int64_t g = std::gcd(std::gcd(na, nb), det);
    RationalPoint r;
    r.numerator[a] = static_cast<std::int32_t>(na / g);
    r.numerator[b] = static_cast<std::int32_t>(nb / g);
    r.denominator = static_cast<std::int32_t>(det / g);
    return r;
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
        // On equal denominators the earlier k is kept, in the order z, y, x.
        if (best.denominator == 0 || candidate.denominator < best.denominator)
            best = candidate;
    }
    return best;
}

SquaredLength PointToLineDistance(const Vec3& point, const Vec3& linePoint, const Vec3& lineDir)
{
    const Vec3L w = Minus(Wide(point), Wide(linePoint));
    const Vec3L s = Wide(lineDir);
    if (IsZero(s))
        return {Dot(w, w), 1};
    const Vec3L c = CrossProduct(w, s);
    // The squared distance is |w x s|^2 / |s|^2, kept as a fraction.
    return {Dot(c, c), Dot(s, s)};
}

SquaredLength LineToLineDistance(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2)
{
    const Vec3L c = CrossProduct(Wide(s1), Wide(s2));
    if (!IsZero(c)) {
        const std::int64_t t = Dot(Minus(Wide(m1), Wide(m2)), c);
        return {t * t, Dot(c, c)};
    }
    if (!IsZero(Wide(s1)))
        return PointToLineDistance(m2, m1, s1);
    return PointToLineDistance(m1, m2, s2);
}

std::int64_t TripleProduct(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2)
{
    return Dot(Minus(Wide(m1), Wide(m2)), CrossProduct(Wide(s1), Wide(s2)));
}

} // namespace analit
