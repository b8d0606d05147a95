#pragma once
#include "engine/Geometry.h"

// Exact integer geometry of points, lines and planes that the analytic geometry
// solvers and checkers share, so that an answer and its verdict never disagree.
namespace analit {

// A point numerator / denominator with denominator > 0; denominator 0 means there
// is no point (parallel planes).
struct RationalPoint {
    Vec3 numerator{};
    std::int32_t denominator = 0;
};

// A point lying exactly on both planes: the one on z = 0, y = 0 or x = 0, in this
// order, whose coordinates are integers; if none is, the one with the smallest
// reduced denominator. Parallel planes give denominator 0.
RationalPoint CommonPoint(const PlaneCoeffs& p1, const PlaneCoeffs& p2);

// Distance from point to the line through linePoint along lineDir; a zero
// direction leaves the distance between the two points.
SquaredLength PointToLineDistance(const Vec3& point, const Vec3& linePoint, const Vec3& lineDir);

// Distance between the lines M1 + t*S1 and M2 + t*S2. Skew or meeting lines give
// |(M1 - M2, S1, S2)| / |S1 x S2|; parallel ones (or a zero direction) fall back to
// the distance from a point to the other line.
SquaredLength LineToLineDistance(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2);

// (M1 - M2) . (S1 x S2) in 64 bits.
std::int64_t TripleProduct(const Vec3& m1, const Vec3& s1, const Vec3& m2, const Vec3& s2);

} // namespace analit
