#include "Vekt_al_test.h"
#include "Geometry.h"
#include "Vekt_draws.h"
#include "Vekt_vectors.h"
#include "Vekt_verdicts.h"

using vekt::FloatQuotient;
using vekt::JudgeFloat;
using vekt::JudgeInt;
using vekt::JudgeVector;
using vekt::Minus;

void VektChecker::CheckVektTask1(std::int32_t* dotAB, std::int32_t* lenA, std::int32_t* lenB, float* cosAB)
{
    const vekt::VectorPair p = vekt::DrawTask1();
    const std::int32_t d = vekt::Dot(p.a, p.b);
    const std::int32_t la = IntLength(p.a);
    const std::int32_t lb = IntLength(p.b);
    JudgeInt(dotAB, d);
    JudgeInt(lenA, la);
    JudgeInt(lenB, lb);
    JudgeFloat(cosAB, {FloatQuotient(d, i32::mul(la, lb))});
}

void VektChecker::CheckVektTask2(std::int32_t* dotAB, std::int32_t* lenB, float* projAB)
{
    const vekt::VectorPair p = vekt::DrawTask2();
    const std::int32_t d = vekt::Dot(p.a, p.b);
    const std::int32_t lb = IntLength(p.b);
    JudgeInt(dotAB, d);
    JudgeInt(lenB, lb);
    // b of length sqrt(485) makes the integer-part convention and the exact projection differ.
    JudgeFloat(projAB, {FloatQuotient(d, lb), FloatQuotient(d, vekt::ExactLength(p.b))});
}

void VektChecker::CheckVektTask3(Mat3* rows, std::int32_t* lenC, Vec3f* unitC)
{
    const vekt::VectorPair p = vekt::DrawTask3();
    const Vec3 c = CrossProduct(p.a, p.b);
    const std::int32_t L = IntLength(c);
    JudgeVector(&(*rows)[0], p.a);
    JudgeVector(&(*rows)[1], p.b);
    JudgeInt(lenC, L);
    JudgeVector(&(*rows)[2], c);
    for (std::size_t i = 0; i < 3; ++i)
        JudgeFloat(&(*unitC)[i], {FloatQuotient(c[i], L)});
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
    JudgeInt(crossLen, cl);
    JudgeInt(lenBC, lbc);
    // Four rows of the pair tables give a height that is not a quotient of integers.
    JudgeFloat(h, {FloatQuotient(cl, lbc), FloatQuotient(vekt::ExactLength(product), vekt::ExactLength(bc))});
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
    // A base on one line (cl = 0) has no height: no entry for h can be right.
    JudgeFloat(h, {FloatQuotient(m, cl)});
}
