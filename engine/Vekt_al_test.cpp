#include "engine/Vekt_al_test.h"
#include "engine/Geometry.h"
#include "engine/Tolerance.h"
#include "engine/Vekt_draws.h"
#include "engine/Vekt_vectors.h"
#include "engine/Vekt_verdicts.h"

using vekt::JudgeFloat;
using vekt::JudgeGroup;
using vekt::JudgeInt;
using vekt::JudgeVector;
using vekt::Minus;
using vekt::Quotient;

void VektChecker::CheckVektTask1(std::int32_t* dotAB, std::int32_t* lenA, std::int32_t* lenB, float* cosAB)
{
    const vekt::VectorPair p = vekt::DrawTask1();
    const std::int32_t d = vekt::Dot(p.a, p.b);
    const std::int32_t la = IntLength(p.a);
    const std::int32_t lb = IntLength(p.b);
    JudgeInt(dotAB, d);
    JudgeInt(lenA, la);
    JudgeInt(lenB, lb);
    JudgeFloat(cosAB, {Quotient(d, i32::mul(la, lb))});
}

void VektChecker::CheckVektTask2(std::int32_t* dotAB, std::int32_t* lenB, float* projAB)
{
    const vekt::VectorPair p = vekt::DrawTask2();
    const std::int32_t d = vekt::Dot(p.a, p.b);
    const std::int32_t lb = IntLength(p.b);
    JudgeInt(dotAB, d);
    JudgeInt(lenB, lb);
    // b of length sqrt(485) makes the integer-part convention and the exact projection differ.
    JudgeFloat(projAB, {Quotient(d, lb), Quotient(d, vekt::ExactLength(p.b))});
}

void VektChecker::CheckVektTask3(Mat3* rows, std::int32_t* lenC, Vec3f* unitC)
{
    const vekt::VectorPair p = vekt::DrawTask3();
    const Vec3 c = CrossProduct(p.a, p.b);
    const Vec3 minusC = vekt::Scaled(-1, c);
    const Vec3& row0 = (*rows)[0];
    const Vec3& row1 = (*rows)[1];
    const Vec3& typedC = (*rows)[2];

    // Both orientations are orthogonal to a and b, but C is the determinant of the two
    // rows as typed, so once the rows are right their order fixes its sign.
    const bool rowsForward = row0 == p.a && row1 == p.b;
    const bool rowsBackward = row0 == p.b && row1 == p.a;
    const bool cRight = rowsForward ? typedC == c : rowsBackward ? typedC == minusC : typedC == c || typedC == minusC;

    // The unit vector of C follows the sign of a right C; otherwise either sign is right.
    const double signs[2] = {1.0, -1.0};
    const std::int32_t L = IntLength(c);
    const double lengths[2] = {static_cast<double>(L), vekt::ExactLength(c)};
    bool unitRight = false;
    for (double sign : signs) {
        if (cRight && (typedC == c) != (sign > 0))
            continue;
        for (double length : lengths) {
            bool near = length != 0.0;
            for (std::size_t i = 0; i < 3 && near; ++i)
                near = tolerance::Near((*unitC)[i], sign * c[i] / length);
            unitRight = unitRight || near;
        }
    }

    const bool rowsRight = rowsForward || rowsBackward;
    JudgeGroup(&(*rows)[0], rowsRight);
    JudgeGroup(&(*rows)[1], rowsRight);
    JudgeInt(lenC, {L, NearestIntLength(c)});
    JudgeGroup(&(*rows)[2], cRight);
    JudgeGroup(unitC, unitRight);
}

void VektChecker::CheckVektTask4(std::int32_t* crossLen, std::int32_t* lenBC, float* h, Vec3* BA, Vec3* BC)
{
    const vekt::Triangle t = vekt::DrawTask4();
    const Vec3 ba = Minus(t.A, t.B);
    const Vec3 bc = Minus(t.C, t.B);
    const Vec3 product = CrossProduct(bc, ba);
    const std::int32_t cl = IntLength(product);
    const std::int32_t lbc = IntLength(bc);
    JudgeVector(BA, ba);
    JudgeVector(BC, bc);
    JudgeInt(crossLen, {cl, NearestIntLength(product)});
    JudgeInt(lenBC, lbc);
    // Four rows of the pair tables give a height that is not a quotient of integers.
    JudgeFloat(h, {Quotient(cl, lbc), Quotient(vekt::ExactLength(product), vekt::ExactLength(bc))});
}

void VektChecker::CheckVektTask5(Mat3* edges, std::int32_t* mixed, std::int32_t* crossLen, float* h)
{
    const vekt::Pyramid p = vekt::DrawTask5();
    const Vec3 ba = Minus(p.A, p.B);
    const Vec3 bc = Minus(p.C, p.B);
    const Vec3 bd = Minus(p.D, p.B);
    const std::int32_t m = i32::abs(Det3(Mat3{ba, bc, bd}));
    const std::int32_t cl = IntLength(CrossProduct(bc, bd));
    JudgeVector(&(*edges)[0], ba);
    JudgeVector(&(*edges)[1], bc);
    JudgeVector(&(*edges)[2], bd);
    JudgeInt(mixed, m);
    JudgeInt(crossLen, cl);
    // A base on one line (cl = 0) has no height to ask for: its field is not judged.
    if (cl == 0)
        *h = 0.0f;
    else
        JudgeFloat(h, {Quotient(m, cl)});
}
