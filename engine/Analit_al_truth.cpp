/*
 * True answers computed from a task's draw with the shared vector helpers. The int32 results wrap
 * like all engine arithmetic, while the Task6 and Task7 distances come back as exact squared
 * lengths.
 */
#include "engine/Analit_al_truth.h"

namespace analit {

std::int32_t Task1Distance(const Task1Draw& r)
{
    // A·Mx + B·My + C·Mz + D, wrapped to int32. Its absolute value divided by the integer part of
    // |n| gives the distance.
    const std::int32_t value = i32::add(Dot(Normal(r.P), r.M), r.P[3]);
    return i32::abs(value) / IntLength(Normal(r.P));
}

Vec3 Task2Direction(const Task2Draw& r) { return CrossProduct(Normal(r.P1), Normal(r.P2)); }

Vec3 Task3Intersection(const Task3Draw& r) { return Plus(r.linePoint, Scaled(r.t, r.lineDir)); }

bool Task3LineInPlane(const Task3Draw& r) { return ContainsLine(r.P, r.linePoint, r.lineDir); }

Vec3 Task4LineToM(const Task4Draw& r) { return Minus(r.M, r.linePoint); }

Vec3 Task4Normal(const Task4Draw& r) { return CrossProduct(Task4LineToM(r), r.lineDir); }

PlaneCoeffs Task4Plane(const Task4Draw& r)
{
    const Vec3 n = Task4Normal(r);
    // D = -n·Q puts the line's point Q on the plane, and M lies on it too because n is
    // perpendicular to M - Q.
    return {n[0], n[1], n[2], i32::neg(Dot(n, r.linePoint))};
}

Vec3 Task5Projection(const Task5Draw& r) { return Plus(r.M, Scaled(r.t, Normal(r.P))); }

std::int64_t Task6Mixed(const Task6Draw& r)
{
    const std::int64_t t = TripleProduct(r.l1Point, r.l1Dir, r.l2Point, r.l2Dir);
    return t < 0 ? -t : t;
}

SquaredLength Task6Distance(const Task6Draw& r)
{
    return LineToLineDistance(r.l1Point, r.l1Dir, r.l2Point, r.l2Dir);
}

float Task6PrintedDistance(const Task6Draw& r) { return static_cast<float>(Value(Task6Distance(r))); }

Vec3 Task7LineToM(const Task7Draw& r) { return Minus(r.M, r.linePoint); }

SquaredLength Task7Distance(const Task7Draw& r) { return PointToLineDistance(r.M, r.linePoint, r.lineDir); }

} // namespace analit
