#pragma once
#include "engine/Analit_al_draws.h"
#include "engine/Analit_al_geometry.h"

// The true answers of the analytic geometry tasks, computed from the data the
// student is shown. The solvers print them and the checkers judge against them.
namespace analit {

// |A*Mx + B*My + C*Mz + D| / |n|; the division is exact by construction.
std::int32_t Task1Distance(const Task1Draw& r);

// n1 x n2; (0, 0, 0) for parallel planes.
Vec3 Task2Direction(const Task2Draw& r);

// linePoint + t * lineDir, and whether every point of the line lies on P.
Vec3 Task3Intersection(const Task3Draw& r);
bool Task3LineInPlane(const Task3Draw& r);

// The vector from the line's point to M, the normal (M - Q) x S and the plane
// through M and the line.
Vec3 Task4LineToM(const Task4Draw& r);
Vec3 Task4Normal(const Task4Draw& r);
PlaneCoeffs Task4Plane(const Task4Draw& r);

// M + t * n.
Vec3 Task5Projection(const Task5Draw& r);

// |(M1 - M2, S1, S2)|, the distance exactly and as the 32-bit float the answers print.
std::int64_t Task6Mixed(const Task6Draw& r);
SquaredLength Task6Distance(const Task6Draw& r);
float Task6PrintedDistance(const Task6Draw& r);

// M - linePoint and the distance from M to the line.
Vec3 Task7LineToM(const Task7Draw& r);
SquaredLength Task7Distance(const Task7Draw& r);

} // namespace analit
