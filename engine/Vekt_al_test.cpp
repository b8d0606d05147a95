/*
 * Replays each task's draw, computes the true values from it, then overwrites every entry with its
 * verdict, 0 right and 1 wrong. Integer entries are compared exactly, and lengths are right as
 * integer part or nearest integer. Float entries go through NearAny against every QuotientTruths
 * form of the true quotient, judged as the decimals recorded in typed.
 */
#include "engine/Vekt_al_test.h"
#include "engine/Geometry.h"
#include "engine/Vekt_draws.h"
#include "engine/Verdict.h"

using verdict::IntegerPartOrNearest;
using verdict::Judge;
using verdict::Mark;
using verdict::MarkGroup;
using verdict::NearAny;
using verdict::QuotientTruths;

void VektChecker::CheckVektTask1(std::int32_t* dotAB, std::int32_t* lenA, std::int32_t* lenB, float* cosAB,
                                 const verdict::TypedFloats& typed)
{
    const vekt::VectorPair p = vekt::DrawTask1();
    const std::int32_t d = Dot(p.a, p.b);
    const SquaredLength la = LengthOf(p.a);
    const SquaredLength lb = LengthOf(p.b);
    Judge(dotAB, d);
    Mark(lenA, IntegerPartOrNearest(*lenA, la));
    Mark(lenB, IntegerPartOrNearest(*lenB, lb));
    // |a|·|b| as one length: the table rows have whole lengths, so its forms are la·lb.
    Mark(cosAB, NearAny(cosAB, QuotientTruths(d, {la.numerator * lb.numerator, 1}), typed));
}

void VektChecker::CheckVektTask2(std::int32_t* dotAB, std::int32_t* lenB, float* projAB,
                                 const verdict::TypedFloats& typed)
{
    const vekt::VectorPair p = vekt::DrawTask2();
    const std::int32_t d = Dot(p.a, p.b);
    const SquaredLength lb = LengthOf(p.b);
    Judge(dotAB, d);
    Mark(lenB, IntegerPartOrNearest(*lenB, lb));
    Mark(projAB, NearAny(projAB, QuotientTruths(d, lb), typed));
}

void VektChecker::CheckVektTask3(Mat3* rows, std::int32_t* lenC, Vec3f* unitC, const verdict::TypedFloats& typed)
{
    const vekt::VectorPair p = vekt::DrawTask3();
    const Vec3 c = CrossProduct(p.a, p.b);
    const Vec3& row0 = (*rows)[0];
    const Vec3& row1 = (*rows)[1];
    const Vec3& typedC = (*rows)[2];

    // Both orientations are orthogonal to a and b, but C is the determinant of the two
    // rows as typed, so once the rows are right their order fixes its sign.
    const bool rowsForward = row0 == p.a && row1 == p.b;
    const bool rowsBackward = row0 == p.b && row1 == p.a;
    const bool cRight = rowsForward    ? typedC == c
                        : rowsBackward ? typedC == Negated(c)
                                       : verdict::EitherSign(typedC, c);

    // The unit vector of C follows the sign of a right C; otherwise either sign is right.
    // Each form of |C| the length field accepts, and the exact one, gives one unit vector.
    const SquaredLength length = LengthOf(c);
    bool unitRight = false;
    for (const std::int64_t sign : {1, -1}) {
        // With a right C, only the sign C was typed with is tried; otherwise both signs of c / |c|
        // are.
        if (cRight && (typedC == c) != (sign > 0))
            continue;
        std::array<std::vector<verdict::Exact>, 3> components;
        for (std::size_t i = 0; i < 3; ++i)
            components[i] = QuotientTruths(sign * c[i], length);
        // QuotientTruths gives the integer-part form, the nearest-integer form and the exact
        // quotient, or nothing when |c| is 0, and one index uses the same form of |c| in all three
        // components. For |c|² = 14 the unit vector is tried as c_i / 3, c_i / 4 and c_i /
        // sqrt(14).
        for (std::size_t form = 0; form < components[0].size(); ++form) {
            bool near = true;
            for (std::size_t i = 0; i < 3 && near; ++i)
                near = verdict::Near(&(*unitC)[i], components[i][form], typed);
            unitRight = unitRight || near;
        }
    }

    // The marks come last: row0, row1 and typedC are references into *rows, so marking earlier
    // would overwrite entries that still had to be compared.
    const bool rowsRight = rowsForward || rowsBackward;
    MarkGroup(&(*rows)[0], rowsRight);
    MarkGroup(&(*rows)[1], rowsRight);
    Mark(lenC, IntegerPartOrNearest(*lenC, length));
    MarkGroup(&(*rows)[2], cRight);
    MarkGroup(unitC, unitRight);
}

void VektChecker::CheckVektTask4(std::int32_t* crossLen, std::int32_t* lenBC, float* h, Vec3* BA, Vec3* BC,
                                 const verdict::TypedFloats& typed)
{
    const vekt::Triangle t = vekt::DrawTask4();
    const Vec3 ba = Minus(t.A, t.B);
    const Vec3 bc = Minus(t.C, t.B);
    // Both lengths stay squared so that the length fields and the height can each be judged by
    // every integer form of them.
    const SquaredLength cross = LengthOf(CrossProduct(bc, ba));
    const SquaredLength base = LengthOf(bc);
    Judge(BA, ba);
    Judge(BC, bc);
    Mark(crossLen, IntegerPartOrNearest(*crossLen, cross));
    Mark(lenBC, IntegerPartOrNearest(*lenBC, base));
    // Two forms of each length give four integer quotients, and the exact quotient makes a fifth.
    Mark(h, NearAny(h, QuotientTruths(cross, base), typed));
}

void VektChecker::CheckVektTask5(Mat3* edges, std::int32_t* mixed, std::int32_t* crossLen, float* h,
                                 const verdict::TypedFloats& typed)
{
    const vekt::Pyramid p = vekt::DrawTask5();
    const Vec3 ba = Minus(p.A, p.B);
    const Vec3 bc = Minus(p.C, p.B);
    const Vec3 bd = Minus(p.D, p.B);
    // Edges from B give the same absolute mixed product as edges from any other vertex, since it
    // is six times the volume of ABCD.
    const std::int32_t m = i32::abs(Det3(Mat3{ba, bc, bd}));
    const Vec3 cross = CrossProduct(bc, bd);
    Judge(&(*edges)[0], ba);
    Judge(&(*edges)[1], bc);
    Judge(&(*edges)[2], bd);
    Judge(mixed, m);
    Mark(crossLen, IntegerPartOrNearest(*crossLen, LengthOf(cross)));
    // With a zero cross product QuotientTruths returns no truths and h would be marked wrong, so
    // it is left unjudged instead.
    if (IsZero(cross))
        verdict::LeaveUnjudged(h);
    else
        Mark(h, NearAny(h, QuotientTruths(m, LengthOf(cross)), typed));
}
