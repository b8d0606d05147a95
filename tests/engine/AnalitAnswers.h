#pragma once
#include "engine/Analit_al_test.h"
#include <vector>

// The answer block of the analytic geometry practice windows, one group per task in
// the order the checkers take them, and helpers to run and inspect the checker chain.
struct AnalitAnswers {
    struct {
        float d = 0;
        PlaneCoeffs P{};
        Vec3 point0{};
    } t1;
    struct {
        Vec3f M{};
        Mat3f n1n2S{};
        FloatPair x0{}, y0{}, z0{}, m{}, n{}, p{};
    } t2;
    struct {
        std::int32_t t0 = 0, x0 = 0, y0 = 0, z0 = 0, m = 0, n = 0, p = 0;
        Vec3 M{};
    } t3;
    struct {
        Vec3 M0M{}, S{}, n{};
        PlaneCoeffs P{};
        Vec3 M0{};
    } t4;
    struct {
        std::int32_t x0 = 0, y0 = 0, z0 = 0, m = 0, n = 0, p = 0, t0 = 0;
        Vec3 Mpr{};
    } t5;
    struct {
        Vec3 M1M2{}, M1{}, M2{};
        Vec3Pair S1S2{};
        std::int32_t mixed = 0, crossLen = 0, d = 0;
    } t6;
    struct {
        Vec3 M0M{}, S{};
        std::int32_t crossLen = 0, lenS = 0, d = 0;
        Vec3 M0{};
    } t7;
};

// Runs the checker of one task with its group's fields.
inline void RunChecker(AnalitAnswers& a, int task)
{
    switch (task) {
    case 1:
        AnalitChecker::CheckAnalitTask1(&a.t1.P, &a.t1.point0, &a.t1.d);
        break;
    case 2:
        AnalitChecker::CheckAnalitTask2(&a.t2.M, &a.t2.n1n2S, &a.t2.x0, &a.t2.y0, &a.t2.z0, &a.t2.m, &a.t2.n,
                                        &a.t2.p);
        break;
    case 3:
        AnalitChecker::CheckAnalitTask3(&a.t3.t0, &a.t3.x0, &a.t3.y0, &a.t3.z0, &a.t3.m, &a.t3.n, &a.t3.p, &a.t3.M);
        break;
    case 4:
        AnalitChecker::CheckAnalitTask4(&a.t4.M0M, &a.t4.S, &a.t4.n, &a.t4.P, &a.t4.M0);
        break;
    case 5:
        AnalitChecker::CheckAnalitTask5(&a.t5.x0, &a.t5.y0, &a.t5.z0, &a.t5.m, &a.t5.n, &a.t5.p, &a.t5.t0,
                                        &a.t5.Mpr);
        break;
    case 6:
        AnalitChecker::CheckAnalitTask6(&a.t6.S1S2, &a.t6.M1M2, &a.t6.M1, &a.t6.M2, &a.t6.mixed, &a.t6.crossLen,
                                        &a.t6.d);
        break;
    case 7:
        AnalitChecker::CheckAnalitTask7(&a.t7.M0, &a.t7.M0M, &a.t7.S, &a.t7.crossLen, &a.t7.lenS, &a.t7.d);
        break;
    default:
        break;
    }
}

// Runs the checkers of tasks 1 to upTo in order, as the windows do after one seed.
inline void RunCheckers(AnalitAnswers& a, int upTo)
{
    for (int task = 1; task <= upTo; ++task)
        RunChecker(a, task);
}

// One field of a task's group; fields with the same non-zero group are judged together.
struct AnswerSlot {
    std::int32_t* i = nullptr;
    float* f = nullptr;
    int group = 0;

    bool wrong() const { return i ? *i != 0 : *f != 0.0f; }
    // Down by one: an integer length field is right as its integer part or one above.
    void perturb() const
    {
        if (i)
            *i -= 1;
        else
            *f += 0.5f;
    }
};

// Groups of task 1 (and task 4's plane): the plane, the point of the plane.
inline constexpr int kGroupPlane = 1, kGroupPlanePoint = 2;
// Groups of task 2: the point M, the canonical point, the parametric point, and the
// directions of the canonical and the parametric equations.
inline constexpr int kGroupM = 1, kGroupCanonical = 2, kGroupParametric = 3, kGroupCanonicalDir = 4,
                     kGroupParametricDir = 5;
// Group of task 6: the vector M1M2; of task 7: the vector M0M.
inline constexpr int kGroupM1M2 = 1, kGroupM0M = 1;
// Group of task 3 when its line lies in the plane: the point of intersection M, then
// any point of the line.
inline constexpr int kGroupIntersection = 1;

inline std::vector<AnswerSlot> Slots(AnalitAnswers& a, int task, bool lineInPlane = false)
{
    std::vector<AnswerSlot> s;
    auto ints = [&s](auto& array, int group = 0) {
        for (auto& v : array)
            s.push_back({&v, nullptr, group});
    };
    auto one = [&s](std::int32_t& v) { s.push_back({&v, nullptr, 0}); };
    switch (task) {
    case 1:
        s.push_back({nullptr, &a.t1.d, 0});
        ints(a.t1.P, kGroupPlane);
        ints(a.t1.point0, kGroupPlanePoint);
        break;
    case 2:
        for (float& v : a.t2.M)
            s.push_back({nullptr, &v, kGroupM});
        for (auto& row : a.t2.n1n2S)
            for (float& v : row)
                s.push_back({nullptr, &v, 0});
        for (FloatPair* c : {&a.t2.x0, &a.t2.y0, &a.t2.z0}) {
            s.push_back({nullptr, &(*c)[0], kGroupCanonical});
            s.push_back({nullptr, &(*c)[1], kGroupParametric});
        }
        for (FloatPair* c : {&a.t2.m, &a.t2.n, &a.t2.p}) {
            s.push_back({nullptr, &(*c)[0], kGroupCanonicalDir});
            s.push_back({nullptr, &(*c)[1], kGroupParametricDir});
        }
        break;
    case 3:
        for (std::int32_t* v : {&a.t3.t0, &a.t3.x0, &a.t3.y0, &a.t3.z0, &a.t3.m, &a.t3.n, &a.t3.p})
            one(*v);
        ints(a.t3.M, lineInPlane ? kGroupIntersection : 0);
        break;
    case 4:
        ints(a.t4.M0M);
        ints(a.t4.S);
        ints(a.t4.n);
        ints(a.t4.P, kGroupPlane);
        ints(a.t4.M0);
        break;
    case 5:
        for (std::int32_t* v : {&a.t5.x0, &a.t5.y0, &a.t5.z0, &a.t5.m, &a.t5.n, &a.t5.p, &a.t5.t0})
            one(*v);
        ints(a.t5.Mpr);
        break;
    case 6:
        ints(a.t6.S1S2[0]);
        ints(a.t6.S1S2[1]);
        ints(a.t6.M1M2, kGroupM1M2);
        ints(a.t6.M1);
        ints(a.t6.M2);
        for (std::int32_t* v : {&a.t6.mixed, &a.t6.crossLen, &a.t6.d})
            one(*v);
        break;
    case 7:
        ints(a.t7.M0);
        ints(a.t7.M0M, kGroupM0M);
        ints(a.t7.S);
        for (std::int32_t* v : {&a.t7.crossLen, &a.t7.lenS, &a.t7.d})
            one(*v);
        break;
    default:
        break;
    }
    return s;
}
