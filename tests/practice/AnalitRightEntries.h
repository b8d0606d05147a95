#pragma once
#include "engine/Analit_al_otv.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <cmath>
#include <map>

// The right entry of every field of the analytic geometry practice windows, worked out
// here from the numbers a statement shows and the engine's solvers.
namespace analit_right {

using Entries = std::map<int, double>; // edit number -> right value

inline Vec3 Minus(const Vec3& p, const Vec3& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const Vec3& a, const Vec3& b) { return 1.0 * a[0] * b[0] + 1.0 * a[1] * b[1] + 1.0 * a[2] * b[2]; }
inline Vec3 Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }
inline void Put(Entries& e, int firstEdit, const Vec3& v)
{
    for (int i = 0; i < 3; ++i)
        e[firstEdit + i] = v[static_cast<std::size_t>(i)];
}
// The t with to = from + t * dir, read at a component where dir is not zero.
inline double Parameter(const Vec3& from, const Vec3& to, const Vec3& dir)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (dir[i] != 0)
            return (to[i] - from[i]) / dir[i];
    return 0;
}

// An integer point of the plane (the point of its point-normal form), found by trying
// small coordinates on two axes; the shown planes always have one.
inline Vec3 PointOf(const PlaneCoeffs& p)
{
    for (int solved = 0; solved < 3; ++solved) {
        const int u = (solved + 1) % 3, v = (solved + 2) % 3;
        if (p[static_cast<std::size_t>(solved)] == 0)
            continue;
        for (std::int32_t a = -60; a <= 60; ++a)
            for (std::int32_t b = -60; b <= 60; ++b) {
                const std::int64_t rest = -(std::int64_t{p[3]} + std::int64_t{p[static_cast<std::size_t>(u)]} * a +
                                            std::int64_t{p[static_cast<std::size_t>(v)]} * b);
                if (rest % p[static_cast<std::size_t>(solved)] != 0)
                    continue;
                Vec3 point{};
                point[static_cast<std::size_t>(solved)] =
                    static_cast<std::int32_t>(rest / p[static_cast<std::size_t>(solved)]);
                point[static_cast<std::size_t>(u)] = a;
                point[static_cast<std::size_t>(v)] = b;
                return point;
            }
    }
    return {};
}

// What the engine's solvers answer for the variant, replayed from its seed.
struct Solved {
    Vec3 linePoint2{}, lineDir2{};
    std::int32_t pointDen2 = 0;
    Vec3 M3{}, Mpr5{};
    float d6 = 0;
};

inline Solved Solve(std::int32_t variant)
{
    Solved s;
    std::int32_t d1 = 0, d7 = 0, KinP = 0;
    PlaneCoeffs P4{};
    rnd::srand(static_cast<std::uint32_t>(variant));
    AnalitSolver::SolveAnalitTask1(&d1);
    AnalitSolver::SolveAnalitTask2(&s.linePoint2, &s.lineDir2, &s.pointDen2);
    AnalitSolver::SolveAnalitTask3(&s.M3);
    AnalitSolver::SolveAnalitTask4(&P4, &KinP);
    AnalitSolver::SolveAnalitTask5(&s.Mpr5);
    AnalitSolver::SolveAnalitTask6(&s.d6);
    AnalitSolver::SolveAnalitTask7(&d7);
    return s;
}

// The right entry of every training field of a task, from the shown numbers and, where
// a point has to be found, the solver's point.
inline Entries RightEntries(int task, const AnalitTaskData& d, const Solved& s)
{
    Entries e;
    switch (task) {
    case 1: {
        const auto& P = d.task1.P;
        e = {{69, P[0]}, {71, P[1]}, {70, P[2]}, {72, P[3]}};
        e[67] = std::abs(Dot(Normal(P), d.task1.M) + P[3]) / std::sqrt(Dot(Normal(P), Normal(P)));
        Put(e, 73, PointOf(P));
        break;
    }
    case 2: {
        const Vec3 n1 = Normal(d.task2.P1), n2 = Normal(d.task2.P2), S = Cross(n1, n2);
        Put(e, 79, n1);
        Put(e, 82, n2);
        Put(e, 85, S);
        for (int i = 0; i < 3; ++i) {
            const double point = s.linePoint2[static_cast<std::size_t>(i)] / double(s.pointDen2);
            const double dir = S[static_cast<std::size_t>(i)];
            e[76 + i] = point;
            e[1 + 2 * i] = point; // canonical x0, y0, z0 over m, n, p
            e[2 + 2 * i] = dir;
            e[7 + i] = point; // parametric x0, y0, z0, then m, n, p
            e[10 + i] = dir;
        }
        break;
    }
    case 3: {
        const auto& t = d.task3;
        e[13] = Parameter(t.linePoint, s.M3, t.lineDir);
        Put(e, 14, t.linePoint);
        Put(e, 17, t.lineDir);
        Put(e, 20, s.M3);
        break;
    }
    case 4: {
        const auto& t = d.task4;
        const Vec3 M0M = Minus(t.M, t.linePoint), n = Cross(M0M, t.lineDir);
        Put(e, 97, t.linePoint);
        Put(e, 23, M0M);
        Put(e, 26, t.lineDir);
        Put(e, 29, n);
        Put(e, 32, n);
        e[35] = -Dot(n, t.linePoint);
        break;
    }
    case 5: {
        const auto& t = d.task5;
        Put(e, 36, t.M);
        Put(e, 39, Normal(t.P));
        e[42] = Parameter(t.M, s.Mpr5, Normal(t.P));
        Put(e, 43, s.Mpr5);
        break;
    }
    case 6: {
        const auto& t = d.task6;
        const Vec3 M1M2 = Minus(t.l2Point, t.l1Point), cross = Cross(t.l1Dir, t.l2Dir);
        Put(e, 91, t.l1Dir);
        Put(e, 94, t.l2Dir);
        Put(e, 46, M1M2);
        Put(e, 49, t.l1Point);
        Put(e, 52, t.l2Point);
        e[55] = std::abs(Dot(M1M2, cross));
        e[56] = std::trunc(std::sqrt(Dot(cross, cross)));
        e[57] = std::trunc(s.d6);
        break;
    }
    case 7: {
        const auto& t = d.task7;
        const Vec3 M0M = Minus(t.M, t.linePoint), cross = Cross(M0M, t.lineDir);
        const double lenS = std::sqrt(Dot(t.lineDir, t.lineDir)), crossLen = std::sqrt(Dot(cross, cross));
        Put(e, 88, t.linePoint);
        Put(e, 58, M0M);
        Put(e, 61, t.lineDir);
        e[64] = std::trunc(crossLen);
        e[65] = std::trunc(lenS);
        e[66] = std::trunc(crossLen / lenS);
        break;
    }
    default: break;
    }
    return e;
}

} // namespace analit_right
