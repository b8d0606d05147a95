/*
 * Generator wrappers for the linear algebra tasks. Each GenLin method calls its task's draw
 * function from the lin replay set and copies only the shown matrices and vectors into the
 * caller's buffers. LinSolver calls the same draw functions to produce the answers.
 */
#include "engine/Lin_al.h"
#include "engine/Lin_replay.h"

using namespace lin;

void LinGenerator::GenLinTask1(Mat3* A, Mat3* B) const
{
    const Task1Draw d = DrawTask1();
    *A = d.A;
    *B = d.B;
}

void LinGenerator::GenLinTask2(Mat4* M) const { *M = DrawTask2().M; }

void LinGenerator::GenLinTask3(Mat3* A, Mat3* B, Mat3* C) const
{
    // AXB variant: A, B and C are shown, while the solution X stays in the draw for the solver.
    const Task3Draw d = DrawTask3(Task3Variant::AXB);
    *A = d.A;
    *B = d.B;
    *C = d.C;
}

void LinGenerator::GenLinTask3DetB1(Mat3* A, Mat3* B, Mat3* C) const
{
    const Task3Draw d = DrawTask3(Task3Variant::DetB1);
    *A = d.A;
    *B = d.B;
    *C = d.C;
}

void LinGenerator::GenLinTask3AX(Mat3* A, Mat3* C) const
{
    const Task3Draw d = DrawTask3(Task3Variant::AX);
    *A = d.A;
    *C = d.C;
}

void LinGenerator::GenLinTask4(Mat5* M) const { *M = DrawTask4().M; }

void LinGenerator::GenLinTask5(Mat3* A, Vec3* b) const
{
    const Task5Draw d = DrawTask5();
    *A = d.A;
    *b = d.b;
}

void LinGenerator::GenLinTask6(Mat3x5* M) const { *M = DrawTask6().M; }

void LinGenerator::GenLinTask6TwoRows(Mat3x5* M) const
{
    const Task6Draw d = DrawTask6TwoRows();
    (*M)[0] = d.M[0];
    (*M)[1] = d.M[1];
}

void LinGenerator::GenLinTask7(Mat4* A, std::array<std::int32_t, 4>* b) const
{
    const Task7Draw d = DrawTask7();
    *A = d.A;
    *b = d.b;
}

void LinGenerator::GenLinTask8(Mat3* A) const { *A = DrawTask8().A; }

void LinGenerator::GenLinTask9(Mat3* A, Vec3* coef) const
{
    const Task9Draw d = DrawTask9();
    *A = d.A;
    *coef = d.coef;
}
