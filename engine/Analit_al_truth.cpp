#include "engine/Analit_al_truth.h"
#include "engine/Geometry.h"
#include "engine/Int32.h"

using i32::add;
using i32::mul;
using i32::sub;

namespace analit {

namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {sub(a[0], b[0]), sub(a[1], b[1]), sub(a[2], b[2])}; }

Vec3 PlusMultiple(const Vec3& a, std::int32_t k, const Vec3& b)
{
    return {add(a[0], mul(k, b[0])), add(a[1], mul(k, b[1])), add(a[2], mul(k, b[2]))};
}

std::int32_t Dot(const Vec3& a, const Vec3& b)
{
    return add(add(mul(a[0], b[0]), mul(a[1], b[1])), mul(a[2], b[2]));
}

Vec3 Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }

} // namespace

std::int32_t Task1Distance(const Task1Draw& r)
{
    const std::int32_t value = add(Dot(Normal(r.P), r.M), r.P[3]);
    return i32::abs(value) / IntLength(Normal(r.P));
}

Vec3 Task2Direction(const Task2Draw& r) { return CrossProduct(Normal(r.P1), Normal(r.P2)); }

Vec3 Task3Intersection(const Task3Draw& r) { return PlusMultiple(r.linePoint, r.t, r.lineDir); }

Vec3 Task4LineToM(const Task4Draw& r) { return Minus(r.M, r.linePoint); }

Vec3 Task4Normal(const Task4Draw& r) { return CrossProduct(Task4LineToM(r), r.lineDir); }

PlaneCoeffs Task4Plane(const Task4Draw& r)
{
    const Vec3 n = Task4Normal(r);
    return {n[0], n[1], n[2], i32::neg(Dot(n, r.linePoint))};
}

bool Task4Contains(const PlaneCoeffs& plane, const Vec3& point)
{
    return add(Dot(Normal(plane), point), plane[3]) == 0;
}

Vec3 Task5Projection(const Task5Draw& r) { return PlusMultiple(r.M, r.t, Normal(r.P)); }

std::int64_t Task6Mixed(const Task6Draw& r)
{
    const std::int64_t t = TripleProduct(r.l1Point, r.l1Dir, r.l2Point, r.l2Dir);
    return t < 0 ? -t : t;
}

std::int32_t Task6CrossLength(const Task6Draw& r)
{
    // The directions stay below a few thousand, so the product's components fit int32;
    // IntLength squares them in 64 bits.
    return IntLength(CrossProduct(r.l1Dir, r.l2Dir));
}

float Task6Distance(const Task6Draw& r)
{
    return static_cast<float>(Value(LineToLineDistance(r.l1Point, r.l1Dir, r.l2Point, r.l2Dir)));
}

Vec3 Task7LineToM(const Task7Draw& r) { return Minus(r.M, r.linePoint); }

std::int32_t Task7CrossLength(const Task7Draw& r)
{
    return IntLength(CrossProduct(Task7LineToM(r), r.lineDir));
}

SquaredLength Task7Distance(const Task7Draw& r) { return PointToLineDistance(r.M, r.linePoint, r.lineDir); }

} // namespace analit
