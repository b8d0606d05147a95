/*
 * Each solver replays its task's draw and derives the answer through the same truth and geometry
 * helpers the checker uses, so an answer and its verdict agree. Each call consumes the same
 * stretch of the stream as its generator, so after one seed the solvers stay in step only when run
 * in task order. Task 4 sets KinP from whether K satisfies the computed plane.
 */
#include "engine/Analit_al_otv.h"
#include "engine/Analit_al_draws.h"
#include "engine/Analit_al_geometry.h"
#include "engine/Analit_al_truth.h"

void AnalitSolver::SolveAnalitTask1(std::int32_t* d)
{
    *d = analit::Task1Distance(analit::DrawTask1());
}

void AnalitSolver::SolveAnalitTask2(Vec3* linePoint, Vec3* lineDir, std::int32_t* pointDen)
{
    const analit::Task2Draw r = analit::DrawTask2();
    const analit::RationalPoint point = analit::CommonPoint(r.P1, r.P2);
    *linePoint = point.numerator;
    *lineDir = analit::Task2Direction(r);
    *pointDen = point.denominator;
}

void AnalitSolver::SolveAnalitTask3(Vec3* M)
{
    *M = analit::Task3Intersection(analit::DrawTask3());
}

void AnalitSolver::SolveAnalitTask4(PlaneCoeffs* P, std::int32_t* KinP)
{
    const analit::Task4Draw r = analit::DrawTask4();
    *P = analit::Task4Plane(r);
    *KinP = LiesOn(*P, r.K) ? 1 : 0;
}

void AnalitSolver::SolveAnalitTask5(Vec3* Mpr)
{
    *Mpr = analit::Task5Projection(analit::DrawTask5());
}

void AnalitSolver::SolveAnalitTask6(float* d)
{
    *d = analit::Task6PrintedDistance(analit::DrawTask6());
}

void AnalitSolver::SolveAnalitTask7(std::int32_t* d)
{
    *d = IntegerPart(analit::Task7Distance(analit::DrawTask7()));
}
