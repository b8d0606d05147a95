#pragma once
#include "engine/Shapes.h"

// Solvers of the analytic geometry tasks. Each replays its generator's draws (so a
// chain of solvers after one seed stays on the stream) and writes the task's answer.
class AnalitSolver {
public:
    // Distance from M to P, never negative.
    static void SolveAnalitTask1(std::int32_t* d);
    // lineDir = n1 x n2. linePoint / pointDen is a point lying exactly on both planes,
    // with pointDen > 0: pointDen 1 when a point on z = 0, y = 0 or x = 0 (tried in
    // this order) has integer coordinates, else the smallest reduced denominator.
    // Parallel planes (they have no common line): lineDir and linePoint are
    // (0, 0, 0) and pointDen is 0.
    static void SolveAnalitTask2(Vec3* linePoint, Vec3* lineDir, std::int32_t* pointDen);
    // The point where the line meets the plane.
    static void SolveAnalitTask3(Vec3* M);
    // The plane through M and the line (all zero when M lies on the line), and
    // KinP = 1 when K satisfies its equation.
    static void SolveAnalitTask4(PlaneCoeffs* P, std::int32_t* KinP);
    // The projection of M on the plane.
    static void SolveAnalitTask5(Vec3* Mpr);
    // Distance between the lines, also when they are parallel.
    static void SolveAnalitTask6(float* d);
    // Integer part of the distance from M to the line.
    static void SolveAnalitTask7(std::int32_t* d);
};
