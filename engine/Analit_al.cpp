/*
 * Wraps the analit draw functions in out-pointer form. Each GenAnalitTaskN runs DrawTaskN once,
 * which consumes that task's stretch of the stream, then copies only the shown fields through its
 * pointers and drops hidden values such as t, multiples, row or attempts. The solver and the
 * checker replay the same draw, so calling these in task order after one seed keeps every window
 * on the same numbers. Every pointer is written without a check.
 */
#include "engine/Analit_al.h"
#include "engine/Analit_al_draws.h"

void AnalitGenerator::GenAnalitTask1(PlaneCoeffs* P, Vec3* M)
{
    const analit::Task1Draw r = analit::DrawTask1();
    *P = r.P;
    *M = r.M;
}

void AnalitGenerator::GenAnalitTask2(PlaneCoeffs* P1, PlaneCoeffs* P2)
{
    const analit::Task2Draw r = analit::DrawTask2();
    *P1 = r.P1;
    *P2 = r.P2;
}

void AnalitGenerator::GenAnalitTask3(Vec3* linePoint, PlaneCoeffs* P, Vec3* lineDir)
{
    const analit::Task3Draw r = analit::DrawTask3();
    *linePoint = r.linePoint;
    *P = r.P;
    *lineDir = r.lineDir;
}

void AnalitGenerator::GenAnalitTask4(Vec3* M, Vec3* linePoint, Vec3* lineDir, Vec3* K)
{
    const analit::Task4Draw r = analit::DrawTask4();
    *M = r.M;
    *linePoint = r.linePoint;
    *lineDir = r.lineDir;
    *K = r.K;
}

void AnalitGenerator::GenAnalitTask5(Vec3* M, PlaneCoeffs* P)
{
    const analit::Task5Draw r = analit::DrawTask5();
    *M = r.M;
    *P = r.P;
}

void AnalitGenerator::GenAnalitTask6(Vec3* l1Point, Vec3* l1Dir, Vec3* l2Point, Vec3* l2Dir)
{
    const analit::Task6Draw r = analit::DrawTask6();
    *l1Point = r.l1Point;
    *l1Dir = r.l1Dir;
    *l2Point = r.l2Point;
    *l2Dir = r.l2Dir;
}

void AnalitGenerator::GenAnalitTask7(Vec3* M, Vec3* linePoint, Vec3* lineDir)
{
    const analit::Task7Draw r = analit::DrawTask7();
    *M = r.M;
    *linePoint = r.linePoint;
    *lineDir = r.lineDir;
}
