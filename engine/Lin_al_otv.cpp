/*
 * Solvers matching LinGenerator. Each SolveLin method calls the same lin draw function as its
 * generator. It then either reads the answer the draw already holds or computes it with Det3,
 * Det4, Rank, FundamentalSystem, IntegerEigenvector or Multiply.
 */
#include "engine/Lin_al_otv.h"
#include "engine/Geometry.h"
#include "engine/Lin_matrix.h"
#include "engine/Lin_replay.h"

using namespace lin;

void LinSolver::SolveLinTask1(std::int32_t* detA, std::int32_t* detB, std::int32_t* detAB) const
{
    const Task1Draw d = DrawTask1();
    *detA = Det3(d.A);
    *detB = Det3(d.B);
    *detAB = *detA * *detB;
}

void LinSolver::SolveLinTask2(std::int32_t* det) const { *det = Det4(DrawTask2().M); }

void LinSolver::SolveLinTask3(Mat3* X) const { *X = DrawTask3(Task3Variant::AXB).X; }

void LinSolver::SolveLinTask3DetB1(Mat3* X) const { *X = DrawTask3(Task3Variant::DetB1).X; }

void LinSolver::SolveLinTask3AX(Mat3* X) const { *X = DrawTask3(Task3Variant::AX).X; }

void LinSolver::SolveLinTask4(std::int32_t* rank) const { *rank = Rank(DrawTask4().M); }

void LinSolver::SolveLinTask5(std::int32_t* x, std::int32_t* y, std::int32_t* z) const
{
    const Vec3 s = DrawTask5().solution;
    *x = s[0];
    *y = s[1];
    *z = s[2];
}

void LinSolver::SolveLinTask6(Mat5x3* F) const { *F = FundamentalSystem(DrawTask6().M); }

void LinSolver::SolveLinTask6TwoRows(Mat5x3* F) const { *F = FundamentalSystem(DrawTask6TwoRows().M); }

void LinSolver::SolveLinTask7(std::int32_t* x, std::int32_t* y, std::int32_t* z, std::int32_t* u) const
{
    const Int4 s = DrawTask7().solution;
    *x = s[0];
    *y = s[1];
    *z = s[2];
    *u = s[3];
}

void LinSolver::SolveLinTask8(Vec3* lambda, Mat3* V) const
{
    const Task8Draw d = DrawTask8();
    *lambda = d.eigenvalues;
    for (int k = 0; k < 3; ++k) {
        // Eigenvector k fills column k of V, matching eigenvalue k in lambda.
        const Vec3 v = IntegerEigenvector(d.A, d.eigenvalues[k]);
        for (int i = 0; i < 3; ++i)
            (*V)[i][k] = v[i];
    }
}

void LinSolver::SolveLinTask9(Mat3* F) const
{
    const Task9Draw d = DrawTask9();
    const Mat3 square = Multiply(d.A, d.A);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            (*F)[i][j] = d.coef[0] * square[i][j] + d.coef[1] * d.A[i][j] + (i == j ? d.coef[2] : 0);
}
