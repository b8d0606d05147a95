/*
 * Each task method copies the matching vekt draw into the caller's outputs. The pointers are
 * dereferenced unchecked, so each must point to a writable Vec3; the draw runs before any output
 * is written.
 */
#include "engine/Vekt_al.h"
#include "engine/Vekt_draws.h"

void VektGenerator::GenVektTask1(Vec3* a, Vec3* b)
{
    const vekt::VectorPair p = vekt::DrawTask1();
    *a = p.a;
    *b = p.b;
}

void VektGenerator::GenVektTask2(Vec3* a, Vec3* b)
{
    const vekt::VectorPair p = vekt::DrawTask2();
    *a = p.a;
    *b = p.b;
}

void VektGenerator::GenVektTask3(Vec3* a, Vec3* b)
{
    const vekt::VectorPair p = vekt::DrawTask3();
    *a = p.a;
    *b = p.b;
}

void VektGenerator::GenVektTask4(Vec3* A, Vec3* B, Vec3* C)
{
    const vekt::Triangle t = vekt::DrawTask4();
    *A = t.A;
    *B = t.B;
    *C = t.C;
}

void VektGenerator::GenVektTask5(Vec3* A, Vec3* B, Vec3* C, Vec3* D)
{
    const vekt::Pyramid p = vekt::DrawTask5();
    *A = p.A;
    *B = p.B;
    *C = p.C;
    *D = p.D;
}
