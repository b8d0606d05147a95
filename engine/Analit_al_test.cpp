#include "engine/Analit_al_test.h"
#include "engine/Analit_al_draws.h"
#include "engine/Analit_al_geometry.h"
#include "engine/Analit_al_truth.h"
#include "engine/Geometry.h"
#include "engine/Tolerance.h"
#include <algorithm>
#include <cmath>

namespace {

__extension__ using Int128 = __int128;

constexpr float kRightF = 0.0f;
constexpr float kWrongF = 1.0f;

void Judge(std::int32_t* entry, std::int64_t truth) { *entry = *entry == truth ? 0 : 1; }

// An integer field that holds a length: right as its integer part or the nearest integer.
void JudgeLength(std::int32_t* entry, std::int64_t integerPart, std::int64_t nearest)
{
    *entry = *entry == integerPart || *entry == nearest ? 0 : 1;
}

template <std::size_t N>
void Judge(std::array<std::int32_t, N>* entries, const std::array<std::int32_t, N>& truth)
{
    for (std::size_t k = 0; k < N; ++k)
        Judge(&(*entries)[k], truth[k]);
}

template <typename Array>
void JudgeGroup(Array* entries, bool right)
{
    for (auto& entry : *entries)
        entry = right ? 0 : 1;
}

void Judge(float* entry, double truth) { *entry = tolerance::Near(*entry, truth) ? kRightF : kWrongF; }

void Judge(Vec3f* entries, const Vec3& truth)
{
    for (std::size_t k = 0; k < 3; ++k)
        Judge(&(*entries)[k], truth[k]);
}

// A plane's equation is fixed only up to a non-zero factor: right when the typed
// coefficients are a non-zero multiple of the true ones, decided exactly. All-zero true
// coefficients are no plane, and nothing is a multiple of them.
bool SamePlane(const PlaneCoeffs& typed, const PlaneCoeffs& truth)
{
    if (truth == PlaneCoeffs{})
        return false;
    bool nonZero = false;
    for (std::size_t i = 0; i < 4; ++i) {
        nonZero = nonZero || typed[i] != 0;
        for (std::size_t j = i + 1; j < 4; ++j)
            if (static_cast<std::int64_t>(typed[i]) * truth[j] != static_cast<std::int64_t>(typed[j]) * truth[i])
                return false;
    }
    return nonZero;
}

bool LiesOn(const PlaneCoeffs& plane, const Vec3& point)
{
    Int128 value = plane[3];
    for (std::size_t i = 0; i < 3; ++i)
        value += static_cast<Int128>(plane[i]) * point[i];
    return value == 0;
}

bool ContainsLine(const PlaneCoeffs& plane, const Vec3& point, const Vec3& dir)
{
    Int128 along = 0;
    for (std::size_t i = 0; i < 3; ++i)
        along += static_cast<Int128>(plane[i]) * dir[i];
    return (plane[0] != 0 || plane[1] != 0 || plane[2] != 0) && along == 0 && LiesOn(plane, point);
}

std::array<double, 3> AsDoubles(const Vec3& v) { return {double(v[0]), double(v[1]), double(v[2])}; }

// True when (x, y, z) lies within the tolerance, component by component, of some point
// of the line through point along dir.
bool OnLine(float x, float y, float z, const analit::RationalPoint& point, const Vec3& dir)
{
    const double den = point.denominator;
    const std::array<float, 3> entries{x, y, z};
    const std::array<double, 3> p{point.numerator[0] / den, point.numerator[1] / den, point.numerator[2] / den};
    return tolerance::NearLine(entries, p, AsDoubles(dir));
}

bool IsMultipleOf(float a, float b, float c, const Vec3& dir)
{
    const std::array<float, 3> entries{a, b, c};
    return tolerance::NearMultiple(entries, AsDoubles(dir));
}

Vec3 Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }

Vec3 Negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }

} // namespace

// Task 1: P as one group, right when a non-zero multiple of the shown plane; point0,
// the point of its point-normal form, as one group, right when it lies on the shown P;
// d (float) against the distance from M to P.
void AnalitChecker::CheckAnalitTask1(PlaneCoeffs* P, Vec3* point0, float* d)
{
    const analit::Task1Draw r = analit::DrawTask1();
    JudgeGroup(P, SamePlane(*P, r.P));
    JudgeGroup(point0, LiesOn(r.P, *point0));
    Judge(d, analit::Task1Distance(r));
}

// Task 2: the rows n1, n2 against the normals of P1, P2 and S against n1 x n2, the
// formula the window gives, component by component. Any point of the line is right,
// so M, the point of the canonical equation and that of the parametric equations are
// each judged as one group: right when within the tolerance of a point of the line.
// The direction m, n, p of each equation is one group too, right as any non-zero
// multiple of n1 x n2. Parallel planes have no line: its points and directions are
// left unjudged (right), S is judged against 0.
void AnalitChecker::CheckAnalitTask2(Vec3f* M, Mat3f* n1n2S, FloatPair* x0, FloatPair* y0, FloatPair* z0,
                                     FloatPair* m, FloatPair* n, FloatPair* p)
{
    const analit::Task2Draw r = analit::DrawTask2();
    const Vec3 dir = analit::Task2Direction(r);
    const analit::RationalPoint point = analit::CommonPoint(r.P1, r.P2);
    const bool lineExists = point.denominator != 0;

    JudgeGroup(M, !lineExists || OnLine((*M)[0], (*M)[1], (*M)[2], point, dir));

    Judge(&(*n1n2S)[0], Normal(r.P1));
    Judge(&(*n1n2S)[1], Normal(r.P2));
    Judge(&(*n1n2S)[2], dir);

    FloatPair* coords[3] = {x0, y0, z0};
    FloatPair* components[3] = {m, n, p};
    for (std::size_t form = 0; form < 2; ++form) {
        const bool pointRight = !lineExists || OnLine((*x0)[form], (*y0)[form], (*z0)[form], point, dir);
        const bool dirRight = !lineExists || IsMultipleOf((*m)[form], (*n)[form], (*p)[form], dir);
        for (FloatPair* c : coords)
            (*c)[form] = pointRight ? kRightF : kWrongF;
        for (FloatPair* c : components)
            (*c)[form] = dirRight ? kRightF : kWrongF;
    }
}

// Task 3: t0 against the parameter of the intersection, x0, y0, z0 against the line's
// shown point, m, n, p against its shown direction, M against the intersection.
void AnalitChecker::CheckAnalitTask3(std::int32_t* t0, std::int32_t* x0, std::int32_t* y0, std::int32_t* z0,
                                     std::int32_t* m, std::int32_t* n, std::int32_t* p, Vec3* M)
{
    const analit::Task3Draw r = analit::DrawTask3();
    Judge(t0, r.t);
    Judge(x0, r.linePoint[0]);
    Judge(y0, r.linePoint[1]);
    Judge(z0, r.linePoint[2]);
    Judge(m, r.lineDir[0]);
    Judge(n, r.lineDir[1]);
    Judge(p, r.lineDir[2]);
    Judge(M, analit::Task3Intersection(r));
}

// Task 4: M0 against the line's shown point, M0M against M - M0, S against the shown
// direction, n against [M0M, S], the formula the window gives; P as one group, right
// when a non-zero multiple of the plane (n, -n . M0). With M on the line every plane
// through the line is right, and so is the zero that the formula then gives.
void AnalitChecker::CheckAnalitTask4(Vec3* M0M, Vec3* S, Vec3* n, PlaneCoeffs* P, Vec3* M0)
{
    const analit::Task4Draw r = analit::DrawTask4();
    Judge(M0M, analit::Task4LineToM(r));
    Judge(S, r.lineDir);
    Judge(n, analit::Task4Normal(r));
    const PlaneCoeffs plane = analit::Task4Plane(r);
    JudgeGroup(P, plane == PlaneCoeffs{} ? *P == plane || ContainsLine(*P, r.linePoint, r.lineDir)
                                         : SamePlane(*P, plane));
    Judge(M0, r.linePoint);
}

// Task 5: x0, y0, z0 against M, m, n, p against the plane's normal, t0 against the
// parameter of the foot of the perpendicular, Mpr against the projection.
void AnalitChecker::CheckAnalitTask5(std::int32_t* x0, std::int32_t* y0, std::int32_t* z0, std::int32_t* m,
                                     std::int32_t* n, std::int32_t* p, std::int32_t* t0, Vec3* Mpr)
{
    const analit::Task5Draw r = analit::DrawTask5();
    Judge(x0, r.M[0]);
    Judge(y0, r.M[1]);
    Judge(z0, r.M[2]);
    Judge(m, r.P[0]);
    Judge(n, r.P[1]);
    Judge(p, r.P[2]);
    Judge(t0, r.t);
    Judge(Mpr, analit::Task5Projection(r));
}

// Task 6: S1, S2, M1 and M2 against the lines' shown directions and points. M1M2 is
// right as M2 - M1 or as M1 - M2, judged as one group. mixed against the modulus of
// the triple product; crossLen and d, integer fields for lengths that are in general no
// whole numbers, against the integer part or the nearest integer of |[S1, S2]| and of
// the distance as the answers print it (a 32-bit float, so a distance of 1.99999995
// counts as 2 there and here); parallel lines are measured from a point of one line
// to the other.
void AnalitChecker::CheckAnalitTask6(Vec3Pair* S1S2, Vec3* M1M2, Vec3* M1, Vec3* M2, std::int32_t* mixed,
                                     std::int32_t* crossLen, std::int32_t* d)
{
    const analit::Task6Draw r = analit::DrawTask6();
    Judge(&(*S1S2)[0], r.l1Dir);
    Judge(&(*S1S2)[1], r.l2Dir);

    Vec3 forward{};
    for (std::size_t k = 0; k < 3; ++k)
        forward[k] = r.l2Point[k] - r.l1Point[k]; // points are 0 to 3
    JudgeGroup(M1M2, *M1M2 == forward || *M1M2 == Negated(forward));

    Judge(M1, r.l1Point);
    Judge(M2, r.l2Point);
    Judge(mixed, analit::Task6Mixed(r));
    JudgeLength(crossLen, analit::Task6CrossLength(r), NearestIntLength(CrossProduct(r.l1Dir, r.l2Dir)));
    const float distance = analit::Task6Distance(r);
    JudgeLength(d, static_cast<std::int32_t>(distance), std::lround(distance));
}

// Task 7: M0 against the line's shown point, M0M as one group against M - M0 or
// M0 - M, S against the shown direction, lenS against |S| (an integer), crossLen and d
// against the integer part or the nearest integer of |[M0M, S]| and of the distance
// from M to the line.
void AnalitChecker::CheckAnalitTask7(Vec3* M0, Vec3* M0M, Vec3* S, std::int32_t* crossLen, std::int32_t* lenS,
                                     std::int32_t* d)
{
    const analit::Task7Draw r = analit::DrawTask7();
    const Vec3 toM = analit::Task7LineToM(r);
    Judge(M0, r.linePoint);
    JudgeGroup(M0M, *M0M == toM || *M0M == Negated(toM));
    Judge(S, r.lineDir);
    JudgeLength(crossLen, analit::Task7CrossLength(r), NearestIntLength(CrossProduct(toM, r.lineDir)));
    Judge(lenS, IntLength(r.lineDir));
    const analit::SquaredLength distance = analit::Task7Distance(r);
    JudgeLength(d, analit::IntegerPart(distance), analit::NearestInteger(distance));
}
