#include "engine/Analit_al_test.h"
#include "engine/Analit_al_draws.h"
#include "engine/Analit_al_geometry.h"
#include "engine/Analit_al_truth.h"
#include "engine/Geometry.h"
#include "engine/Verdict.h"

using verdict::IntegerPartOrNearest;
using verdict::Judge;
using verdict::Mark;
using verdict::MarkGroup;
using verdict::QuotientTruths;

namespace {

// Three float entries of one group, as the rules take them.
using Slots3 = std::array<const float*, 3>;
Slots3 Slots(const Vec3f& v) { return {&v[0], &v[1], &v[2]}; }

std::vector<std::int64_t> Components(const Vec3& v) { return {v[0], v[1], v[2]}; }

// The shown point x0, y0, z0 and direction m, n, p of a line's parametric equations,
// each entry against its own component.
void JudgeLineEquations(std::int32_t* x0, std::int32_t* y0, std::int32_t* z0, std::int32_t* m, std::int32_t* n,
                        std::int32_t* p, const Vec3& point, const Vec3& dir)
{
    Judge(x0, point[0]);
    Judge(y0, point[1]);
    Judge(z0, point[2]);
    Judge(m, dir[0]);
    Judge(n, dir[1]);
    Judge(p, dir[2]);
}

} // namespace

// Task 1: P as one group, right when a non-zero multiple of the shown plane; point0,
// the point of its point-normal form, as one group, right when it lies on the shown P;
// d (float) against the distance from M to P.
void AnalitChecker::CheckAnalitTask1(PlaneCoeffs* P, Vec3* point0, float* d, const verdict::TypedFloats& typed)
{
    const analit::Task1Draw r = analit::DrawTask1();
    MarkGroup(P, verdict::SameUpToFactor(*P, r.P));
    MarkGroup(point0, LiesOn(r.P, *point0));
    Mark(d, verdict::Near(d, verdict::Whole(analit::Task1Distance(r)), typed));
}

// Task 2: the rows n1, n2 against the normals of P1, P2 and S against n1 x n2, the
// formula the window gives, component by component. Any point of the line is right,
// so M, the point of the canonical equation and that of the parametric equations are
// each judged as one group: right when within the tolerance of a point of the line.
// The direction m, n, p of each equation is one group too, right as a multiple of
// n1 x n2. Parallel planes have no line: its points and directions are left
// unjudged, S is judged against 0.
void AnalitChecker::CheckAnalitTask2(Vec3f* M, Mat3f* n1n2S, FloatPair* x0, FloatPair* y0, FloatPair* z0,
                                     FloatPair* m, FloatPair* n, FloatPair* p, const verdict::TypedFloats& typed)
{
    const analit::Task2Draw r = analit::DrawTask2();
    const Vec3 dir = analit::Task2Direction(r);
    const analit::RationalPoint point = analit::CommonPoint(r.P1, r.P2);
    const bool lineExists = point.denominator != 0;
    const verdict::Flat line{Components(point.numerator), point.denominator, {Components(dir)}};
    const std::vector<std::int64_t> direction = Components(dir);

    if (lineExists)
        MarkGroup(M, verdict::NearFlat(Slots(*M), line, typed));
    else
        verdict::LeaveUnjudged(M);

    Judge(&(*n1n2S)[0], Normal(r.P1), typed);
    Judge(&(*n1n2S)[1], Normal(r.P2), typed);
    Judge(&(*n1n2S)[2], dir, typed);

    for (std::size_t form = 0; form < 2; ++form) {
        const Slots3 typedPoint = {&(*x0)[form], &(*y0)[form], &(*z0)[form]};
        const Slots3 typedDir = {&(*m)[form], &(*n)[form], &(*p)[form]};
        const bool pointRight = !lineExists || verdict::NearFlat(typedPoint, line, typed);
        const bool dirRight = !lineExists || verdict::NearMultiple(typedDir, direction, typed);
        for (FloatPair* coordinate : {x0, y0, z0})
            Mark(&(*coordinate)[form], pointRight);
        for (FloatPair* component : {m, n, p})
            Mark(&(*component)[form], dirRight);
    }
}

// Task 3: x0, y0, z0 against the line's shown point and m, n, p against its shown
// direction, the parametrisation that t0 refers to. Where the line meets the plane in
// one point, t0 against its parameter and M against it. Where the line lies in the
// plane every point of it is a point of intersection: M as one group, right when it
// lies on the line; t0 right as the parameter of a right M, any t0 beside a wrong one.
void AnalitChecker::CheckAnalitTask3(std::int32_t* t0, std::int32_t* x0, std::int32_t* y0, std::int32_t* z0,
                                     std::int32_t* m, std::int32_t* n, std::int32_t* p, Vec3* M)
{
    const analit::Task3Draw r = analit::DrawTask3();
    JudgeLineEquations(x0, y0, z0, m, n, p, r.linePoint, r.lineDir);
    if (!analit::Task3LineInPlane(r)) {
        Judge(t0, r.t);
        Judge(M, analit::Task3Intersection(r));
        return;
    }
    const bool mOnLine = OnLine(*M, r.linePoint, r.lineDir);
    const Vec3L pointOfT0 = Plus(Wide(r.linePoint), Scaled(std::int64_t{*t0}, Wide(r.lineDir)));
    Mark(t0, !mOnLine || pointOfT0 == Wide(*M));
    MarkGroup(M, mOnLine);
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
    MarkGroup(P, plane == PlaneCoeffs{} ? *P == plane || ContainsLine(*P, r.linePoint, r.lineDir)
                                        : verdict::SameUpToFactor(*P, plane));
    Judge(M0, r.linePoint);
}

// Task 5: x0, y0, z0 against M, m, n, p against the plane's normal, t0 against the
// parameter of the foot of the perpendicular, Mpr against the projection.
void AnalitChecker::CheckAnalitTask5(std::int32_t* x0, std::int32_t* y0, std::int32_t* z0, std::int32_t* m,
                                     std::int32_t* n, std::int32_t* p, std::int32_t* t0, Vec3* Mpr)
{
    const analit::Task5Draw r = analit::DrawTask5();
    JudgeLineEquations(x0, y0, z0, m, n, p, r.M, Normal(r.P));
    Judge(t0, r.t);
    Judge(Mpr, analit::Task5Projection(r));
}

// Task 6: S1, S2, M1 and M2 against the lines' shown directions and points. M1M2 is
// right as M2 - M1 or as M1 - M2, judged as one group. mixed against the modulus of
// the triple product; crossLen, an integer field for a length that is in general no
// whole number, against the integer part or the nearest integer of |[S1, S2]|; d, the
// modulus over that length, against the integer part or the nearest integer of the
// quotient by each form crossLen takes and of the exact distance. Parallel lines have
// no such quotient and are measured from a point of one line to the other.
void AnalitChecker::CheckAnalitTask6(Vec3Pair* S1S2, Vec3* M1M2, Vec3* M1, Vec3* M2, std::int32_t* mixed,
                                     std::int32_t* crossLen, std::int32_t* d)
{
    const analit::Task6Draw r = analit::DrawTask6();
    Judge(&(*S1S2)[0], r.l1Dir);
    Judge(&(*S1S2)[1], r.l2Dir);
    MarkGroup(M1M2, verdict::EitherSign(*M1M2, Minus(r.l2Point, r.l1Point)));
    Judge(M1, r.l1Point);
    Judge(M2, r.l2Point);
    Judge(mixed, analit::Task6Mixed(r));
    // The directions stay below a few thousand, so the product's components fit int32.
    const SquaredLength cross = LengthOf(CrossProduct(r.l1Dir, r.l2Dir));
    Mark(crossLen, IntegerPartOrNearest(*crossLen, cross));
    const std::vector<verdict::Exact> distances = QuotientTruths(analit::Task6Mixed(r), cross);
    Mark(d, distances.empty() ? IntegerPartOrNearest(*d, analit::Task6Distance(r))
                              : IntegerPartOrNearest(*d, distances));
}

// Task 7: M0 against the line's shown point, M0M as one group against M - M0 or
// M0 - M, S against the shown direction; crossLen and lenS against the integer part or
// the nearest integer of |[M0M, S]| and |S|, and d, their quotient, against the integer
// part or the nearest integer of the quotient of each pair of forms those fields take
// and of the exact distance from M to the line.
void AnalitChecker::CheckAnalitTask7(Vec3* M0, Vec3* M0M, Vec3* S, std::int32_t* crossLen, std::int32_t* lenS,
                                     std::int32_t* d)
{
    const analit::Task7Draw r = analit::DrawTask7();
    const Vec3 toM = analit::Task7LineToM(r);
    Judge(M0, r.linePoint);
    MarkGroup(M0M, verdict::EitherSign(*M0M, toM));
    Judge(S, r.lineDir);
    const SquaredLength cross = LengthOf(CrossProduct(toM, r.lineDir));
    const SquaredLength dirLength = LengthOf(r.lineDir);
    Mark(crossLen, IntegerPartOrNearest(*crossLen, cross));
    Mark(lenS, IntegerPartOrNearest(*lenS, dirLength));
    const std::vector<verdict::Exact> distances = QuotientTruths(cross, dirLength);
    Mark(d, distances.empty() ? IntegerPartOrNearest(*d, analit::Task7Distance(r))
                              : IntegerPartOrNearest(*d, distances));
}
