/*
 * Replays each task's draw and derives its answer from the drawn numbers: the cosine, projection
 * and heights as unreduced integer numerators and denominators, and the cross product as a vector
 * with its length, all in the wrapping int32 arithmetic of the vector helpers.
 */
#include "engine/Vekt_al_otv.h"
#include "engine/Geometry.h"
#include "engine/Vekt_draws.h"

void VektSolver::SolveVektTask1(std::int32_t* num, std::int32_t* den)
{
    const vekt::VectorPair p = vekt::DrawTask1();
    *num = Dot(p.a, p.b);
    *den = i32::mul(IntLength(p.a), IntLength(p.b));
}

void VektSolver::SolveVektTask2(std::int32_t* num, std::int32_t* den)
{
    const vekt::VectorPair p = vekt::DrawTask2();
    *num = Dot(p.a, p.b);
    *den = IntLength(p.b);
}

void VektSolver::SolveVektTask3(Vec3* c, std::int32_t* lenC)
{
    const vekt::VectorPair p = vekt::DrawTask3();
    *c = CrossProduct(p.a, p.b);
    *lenC = IntLength(*c);
}

void VektSolver::SolveVektTask4(std::int32_t* num, std::int32_t* den)
{
    const vekt::Triangle t = vekt::DrawTask4();
    // Both edges start at B, so |BC x BA| is the parallelogram's area, and dividing it by the base
    // |BC| gives the height from A.
    const Vec3 BA = Minus(t.A, t.B);
    const Vec3 BC = Minus(t.C, t.B);
    *num = IntLength(CrossProduct(BC, BA));
    *den = IntLength(BC);
}

void VektSolver::SolveVektTask5(std::int32_t* num, std::int32_t* den, bool* collinearBase)
{
    const vekt::Pyramid p = vekt::DrawTask5();
    const Vec3 CB = Minus(p.B, p.C);
    const Vec3 CD = Minus(p.D, p.C);
    const Vec3 CA = Minus(p.A, p.C);
    *num = i32::abs(Det3(Mat3{CB, CD, CA}));
    // A non-zero integer vector has length at least 1, so den is 0 only for a zero product.
    *den = IntLength(CrossProduct(CB, CD));
    if (collinearBase != nullptr)
        *collinearBase = *den == 0;
}
