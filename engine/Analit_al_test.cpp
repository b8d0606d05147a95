#include "Analit_al_test.h"
#include "Analit_al_draws.h"
#include "Analit_al_geometry.h"
#include "Analit_al_truth.h"
#include "Geometry.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTolerance = 0.01;
constexpr float kRightF = 0.0f;
constexpr float kWrongF = 1.0f;

void Judge(std::int32_t* entry, std::int64_t truth) { *entry = *entry == truth ? 0 : 1; }

template <std::size_t N>
void Judge(std::array<std::int32_t, N>* entries, const std::array<std::int32_t, N>& truth)
{
    for (std::size_t k = 0; k < N; ++k)
        Judge(&(*entries)[k], truth[k]);
}

// A typed difference of exactly 0.01 must stay wrong after the entry was rounded to
// a float (0.01f lies just below 0.01), so the bound is lowered by one float step of
// the entry's size. NaN compares false and is wrong.
bool Near(float entry, double truth)
{
    const double value = entry;
    const double slack = std::max(1.0, std::abs(value)) * std::numeric_limits<float>::epsilon();
    return std::abs(value - truth) < kTolerance - slack;
}

void Judge(float* entry, double truth) { *entry = Near(*entry, truth) ? kRightF : kWrongF; }

void Judge(Vec3f* entries, const Vec3& truth)
{
    for (std::size_t k = 0; k < 3; ++k)
        Judge(&(*entries)[k], truth[k]);
}

// True when (x, y, z) lies within 0.01 of the line through point along dir.
bool OnLine(double x, double y, double z, const analit::RationalPoint& point, const Vec3& dir)
{
    if (point.denominator == 0)
        return false; // parallel planes: there is no line
    const double den = point.denominator;
    const double w[3] = {x - point.numerator[0] / den, y - point.numerator[1] / den, z - point.numerator[2] / den};
    const double s[3] = {static_cast<double>(dir[0]), static_cast<double>(dir[1]), static_cast<double>(dir[2])};
    const double c[3] = {w[1] * s[2] - w[2] * s[1], w[2] * s[0] - w[0] * s[2], w[0] * s[1] - w[1] * s[0]};
    const double distance = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) /
                            std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    return distance < kTolerance; // NaN and infinity are wrong
}

Vec3 Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }

Vec3 Negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }

} // namespace

// Task 1: P against the shown plane, point0 against the shown point M, d (float)
// against the distance from M to P.
void AnalitChecker::CheckAnalitTask1(PlaneCoeffs* P, Vec3* point0, float* d)
{
    const analit::Task1Draw r = analit::DrawTask1();
    Judge(P, r.P);
    Judge(point0, r.M);
    Judge(d, analit::Task1Distance(r));
}

// Task 2: the rows n1, n2 against the normals of P1, P2 and S against n1 x n2; m, n
// and p of both equations against the components of n1 x n2. Any point of the line
// is right, so M, the point of the canonical equation and that of the parametric
// equations are each judged as one group: right when the point lies within 0.01 of
// the line. For parallel planes there is no line: S, m, n and p are right as 0 and
// every point is wrong.
void AnalitChecker::CheckAnalitTask2(Vec3f* M, Mat3f* n1n2S, FloatPair* x0, FloatPair* y0, FloatPair* z0,
                                     FloatPair* m, FloatPair* n, FloatPair* p)
{
    const analit::Task2Draw r = analit::DrawTask2();
    const Vec3 dir = analit::Task2Direction(r);
    const analit::RationalPoint point = analit::CommonPoint(r.P1, r.P2);

    const float mVerdict = OnLine((*M)[0], (*M)[1], (*M)[2], point, dir) ? kRightF : kWrongF;
    *M = {mVerdict, mVerdict, mVerdict};

    Judge(&(*n1n2S)[0], Normal(r.P1));
    Judge(&(*n1n2S)[1], Normal(r.P2));
    Judge(&(*n1n2S)[2], dir);

    FloatPair* coords[3] = {x0, y0, z0};
    for (std::size_t form = 0; form < 2; ++form) {
        const bool right = OnLine((*x0)[form], (*y0)[form], (*z0)[form], point, dir);
        for (FloatPair* c : coords)
            (*c)[form] = right ? kRightF : kWrongF;
    }
    FloatPair* components[3] = {m, n, p};
    for (std::size_t k = 0; k < 3; ++k)
        for (float& entry : *components[k])
            Judge(&entry, dir[k]);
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
// direction, n against [M0M, S], P against (n, -n . M0).
void AnalitChecker::CheckAnalitTask4(Vec3* M0M, Vec3* S, Vec3* n, PlaneCoeffs* P, Vec3* M0)
{
    const analit::Task4Draw r = analit::DrawTask4();
    Judge(M0M, analit::Task4LineToM(r));
    Judge(S, r.lineDir);
    Judge(n, analit::Task4Normal(r));
    Judge(P, analit::Task4Plane(r));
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
// the triple product, crossLen against the integer part of |[S1, S2]|, d against the
// integer part of the distance as the answers print it (a 32-bit float, so a distance
// of 1.99999995 counts as 2 there and here); parallel lines are measured from a point
// of one line to the other.
void AnalitChecker::CheckAnalitTask6(Vec3Pair* S1S2, Vec3* M1M2, Vec3* M1, Vec3* M2, std::int32_t* mixed,
                                     std::int32_t* crossLen, std::int32_t* d)
{
    const analit::Task6Draw r = analit::DrawTask6();
    Judge(&(*S1S2)[0], r.l1Dir);
    Judge(&(*S1S2)[1], r.l2Dir);

    Vec3 forward{};
    for (std::size_t k = 0; k < 3; ++k)
        forward[k] = r.l2Point[k] - r.l1Point[k]; // points are 0 to 3
    const std::int32_t m1m2Verdict = *M1M2 == forward || *M1M2 == Negated(forward) ? 0 : 1;
    *M1M2 = {m1m2Verdict, m1m2Verdict, m1m2Verdict};

    Judge(M1, r.l1Point);
    Judge(M2, r.l2Point);
    Judge(mixed, analit::Task6Mixed(r));
    Judge(crossLen, analit::Task6CrossLength(r));
    Judge(d, static_cast<std::int32_t>(analit::Task6Distance(r)));
}

// Task 7: M0 against the line's shown point, M0M against M - M0, S against the shown
// direction, crossLen against the integer part of |[M0M, S]|, lenS against |S| (an
// integer), d against the integer part of the distance from M to the line.
void AnalitChecker::CheckAnalitTask7(Vec3* M0, Vec3* M0M, Vec3* S, std::int32_t* crossLen, std::int32_t* lenS,
                                     std::int32_t* d)
{
    const analit::Task7Draw r = analit::DrawTask7();
    Judge(M0, r.linePoint);
    Judge(M0M, analit::Task7LineToM(r));
    Judge(S, r.lineDir);
    Judge(crossLen, analit::Task7CrossLength(r));
    Judge(lenS, IntLength(r.lineDir));
    Judge(d, analit::IntegerPart(analit::Task7Distance(r)));
}
