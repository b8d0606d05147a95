#pragma once
// Every right value a student may type into the practice windows' fields for one
// variant, keyed by N of EditN: the engine's own answers and, where the student has a
// free hand, each of the ways the checkers take: either order of rows that fixes a sign,
// either sign of a plane, any point of a line where it crosses a coordinate plane, a
// multiple of a direction or eigenvector over its common factor or one of its
// components, the integer part and the nearest integer of a length, a quotient of either
// accepted length, any order of eigenpairs and of solutions, every choice of free
// variables. A field may have several values; a value that does not exist (a line of two
// parallel planes) has none. One replay per variant, so that a sweep of many is quick.
#include "engine/Geometry.h"
#include "engine/Lin_al_otv.h"
#include "engine/Lin_general.h"
#include "engine/Lin_matrix.h"
#include "engine/Rng.h"
#include "statements/ReplayGenerators.h"
#include "statements/StatementKinds.h"
#include "tests/practice/AnalitRightEntries.h"
#include "tests/practice/LinRightAnswers.h"
#include "tests/practice/VektRightEntries.h"
#include <bit>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace right_values {

struct Value {
    int field = 0;
    double value = 0;
};
using Values = std::vector<Value>;

namespace detail {

inline void PutVec(Values& v, int firstEdit, const Vec3& vec, int sign = 1)
{
    for (int i = 0; i < 3; ++i)
        v.push_back({firstEdit + i, static_cast<double>(sign) * vec[static_cast<std::size_t>(i)]});
}

// The integer part and the nearest integer of a length.
inline std::vector<double> WholeLengths(double length) { return {std::trunc(length), std::round(length)}; }

// num over each of the denominators, the zero ones left out.
inline void PutQuotients(Values& v, int field, const std::vector<double>& nums, const std::vector<double>& dens)
{
    for (double num : nums)
        for (double den : dens)
            if (den != 0)
                v.push_back({field, num / den});
}

inline void PutMap(Values& v, const std::map<int, double>& entries)
{
    for (const auto& [field, value] : entries)
        v.push_back({field, value});
}

// A direction or normal is right as any multiple of it: either way round, over the common
// factor of its components or over any one component (which then reads 1).
inline void PutMultiples(Values& v, const std::array<int, 3>& fields, const std::array<double, 3>& dir)
{
    std::vector<double> divisors{1};
    const auto g = std::gcd(std::gcd(std::llround(dir[0]), std::llround(dir[1])), std::llround(dir[2]));
    if (g > 1)
        divisors.push_back(static_cast<double>(g));
    for (double component : dir)
        if (component != 0)
            divisors.push_back(component);
    for (double divisor : divisors)
        for (double sign : {1.0, -1.0})
            for (std::size_t i = 0; i < 3; ++i)
                v.push_back({fields[i], sign * dir[i] / divisor});
}

} // namespace detail

inline Values Vekt(std::int32_t variant)
{
    using namespace detail;
    using vekt_right::Cross;
    using vekt_right::Dot;
    using vekt_right::Length;
    using vekt_right::Minus;
    VektTaskData d{};
    rnd::srand(std::bit_cast<std::uint32_t>(variant));
    statements::ReplayVektGenerators(5, d);
    Values v;
    for (int task = 1; task <= 5; ++task)
        PutMap(v, vekt_right::RightEntries(task, d));

    // Task 1: lengths either way, the cosine from either.
    {
        const auto& t = d.task1;
        const double lenA = Length(t.a), lenB = Length(t.b), dot = Dot(t.a, t.b);
        for (double l : WholeLengths(lenA))
            v.push_back({2, l});
        for (double l : WholeLengths(lenB))
            v.push_back({3, l});
        std::vector<double> products{lenA * lenB};
        for (double la : WholeLengths(lenA))
            for (double lb : WholeLengths(lenB))
                products.push_back(la * lb);
        PutQuotients(v, 4, {dot}, products);
    }
    // Task 2: |b| either way, the projection on it or on the exact length.
    {
        const auto& t = d.task2;
        const double lenB = Length(t.b);
        for (double l : WholeLengths(lenB))
            v.push_back({6, l});
        std::vector<double> lengths = WholeLengths(lenB);
        lengths.push_back(lenB);
        PutQuotients(v, 7, {Dot(t.a, t.b)}, lengths);
    }
    // Task 3: the rows in either order give C either way round; |C| either way and the
    // unit vector over it or the exact length, of either sign.
    {
        const auto& t = d.task3;
        PutVec(v, 11, t.b);
        PutVec(v, 14, t.a);
        const Vec3 c = Cross(t.a, t.b);
        PutVec(v, 17, c, -1);
        const double lenC = Length(c);
        std::vector<double> lengths = WholeLengths(lenC);
        for (double l : lengths)
            v.push_back({39, l});
        lengths.push_back(lenC);
        for (int i = 0; i < 3; ++i)
            for (double sign : {1.0, -1.0})
                PutQuotients(v, 20 + i, {sign * c[static_cast<std::size_t>(i)]}, lengths);
    }
    // Task 4: both lengths either way, the height from any of them or the exact lengths.
    {
        const auto& t = d.task4;
        const Vec3 BA = Minus(t.A, t.B), BC = Minus(t.C, t.B);
        const double cross = Length(Cross(BA, BC)), lenBC = Length(BC);
        for (double l : WholeLengths(cross))
            v.push_back({23, l});
        for (double l : WholeLengths(lenBC))
            v.push_back({24, l});
        PutQuotients(v, 25, WholeLengths(cross), WholeLengths(lenBC));
        PutQuotients(v, 25, {cross}, {lenBC});
    }
    // Task 5: the base's cross product either way, the height from either.
    {
        const auto& t = d.task5;
        const Vec3 BA = Minus(t.A, t.B), BC = Minus(t.C, t.B), BD = Minus(t.D, t.B);
        const double mixed = std::abs(Dot(BA, Cross(BC, BD))), cross = Length(Cross(BC, BD));
        for (double l : WholeLengths(cross))
            v.push_back({36, l});
        std::vector<double> lengths = WholeLengths(cross);
        lengths.push_back(cross);
        PutQuotients(v, 37, {mixed}, lengths);
    }
    return v;
}

// A point of the plane with the smallest coordinates a student would try first: two of
// them small, the third solved.
inline Vec3 SmallPointOf(const PlaneCoeffs& p)
{
    for (std::int32_t radius = 0; radius <= 60; ++radius)
        for (int solved = 0; solved < 3; ++solved) {
            const auto s = static_cast<std::size_t>(solved), u = static_cast<std::size_t>((solved + 1) % 3),
                       w = static_cast<std::size_t>((solved + 2) % 3);
            if (p[s] == 0)
                continue;
            for (std::int32_t a = -radius; a <= radius; ++a)
                for (std::int32_t b = -radius; b <= radius; ++b) {
                    if (std::max(std::abs(a), std::abs(b)) != radius)
                        continue;
                    const std::int64_t rest = -(std::int64_t{p[3]} + std::int64_t{p[u]} * a + std::int64_t{p[w]} * b);
                    if (rest % p[s] != 0)
                        continue;
                    Vec3 point{};
                    point[s] = static_cast<std::int32_t>(rest / p[s]);
                    point[u] = a;
                    point[w] = b;
                    return point;
                }
        }
    return analit_right::PointOf(p);
}

inline Values Analit(std::int32_t variant)
{
    using namespace detail;
    using analit_right::Cross;
    using analit_right::Dot;
    using analit_right::Minus;
    AnalitTaskData d{};
    rnd::srand(std::bit_cast<std::uint32_t>(variant));
    statements::ReplayAnalitGenerators(7, d);
    const analit_right::Solved s = analit_right::Solve(variant);
    Values v;
    for (int task = 1; task <= 7; ++task)
        for (const auto& [field, value] : analit_right::RightEntries(task, d, s))
            if (std::isfinite(value)) // parallel planes have no point of a line
                v.push_back({field, value});

    // Task 1: the plane times -1, and the point a student finds first.
    {
        const auto& P = d.task1.P;
        const int fields[] = {69, 71, 70, 72};
        for (int i = 0; i < 4; ++i)
            v.push_back({fields[i], -1.0 * P[static_cast<std::size_t>(i)]});
        PutVec(v, 73, SmallPointOf(P));
    }
    // Task 2: the point where the line crosses each coordinate plane, as a student solves
    // for it; the line's direction as any multiple of it.
    {
        const auto& P1 = d.task2.P1;
        const auto& P2 = d.task2.P2;
        for (std::size_t zero = 0; zero < 3; ++zero) {
            const std::size_t a = (zero + 1) % 3, b = (zero + 2) % 3;
            const double det = 1.0 * P1[a] * P2[b] - 1.0 * P1[b] * P2[a];
            if (det == 0)
                continue;
            std::array<double, 3> point{};
            point[a] = (-1.0 * P1[3] * P2[b] + 1.0 * P2[3] * P1[b]) / det;
            point[b] = (-1.0 * P2[3] * P1[a] + 1.0 * P1[3] * P2[a]) / det;
            for (const std::array<int, 3>& fields : {std::array{76, 77, 78}, std::array{1, 3, 5}, std::array{7, 8, 9}})
                for (std::size_t i = 0; i < 3; ++i)
                    v.push_back({fields[i], point[i]});
        }
        const Vec3 S = Cross(analit_right::Normal(P1), analit_right::Normal(P2));
        const std::array<double, 3> dir{1.0 * S[0], 1.0 * S[1], 1.0 * S[2]};
        PutMultiples(v, {2, 4, 6}, dir);
        PutMultiples(v, {10, 11, 12}, dir);
    }
    // Task 4: the plane times -1.
    {
        const auto& t = d.task4;
        const Vec3 n = Cross(Minus(t.M, t.linePoint), t.lineDir);
        PutVec(v, 32, n, -1);
        v.push_back({35, Dot(n, t.linePoint)});
    }
    // Task 6: M2M1 as well, both lengths to the nearest integer.
    {
        const auto& t = d.task6;
        const Vec3 cross = Cross(t.l1Dir, t.l2Dir);
        const double crossLen = std::sqrt(Dot(cross, cross));
        PutVec(v, 46, Minus(t.l1Point, t.l2Point));
        v.push_back({56, std::round(crossLen)});
        v.push_back({57, std::round(static_cast<double>(s.d6))});
        // d from an accepted |[S1,S2]|, to its integer part or nearest integer.
        const double mixed = std::abs(Dot(Minus(t.l2Point, t.l1Point), cross));
        for (double len : WholeLengths(crossLen))
            if (len != 0)
                for (double whole : WholeLengths(mixed / len))
                    v.push_back({57, whole});
    }
    // Task 7: MM0 as well, every length to the nearest integer.
    {
        const auto& t = d.task7;
        const Vec3 M0M = Minus(t.M, t.linePoint), cross = Cross(M0M, t.lineDir);
        const double lenS = std::sqrt(Dot(t.lineDir, t.lineDir)), crossLen = std::sqrt(Dot(cross, cross));
        PutVec(v, 58, M0M, -1);
        v.push_back({64, std::round(crossLen)});
        v.push_back({65, std::round(lenS)});
        v.push_back({66, std::round(crossLen / lenS)});
        // d from accepted lengths, to its integer part or nearest integer.
        for (double acceptedCross : WholeLengths(crossLen))
            for (double len : WholeLengths(lenS))
                if (len != 0)
                    for (double whole : WholeLengths(acceptedCross / len))
                        v.push_back({66, whole});
    }
    return v;
}

// What the linear algebra tasks of one variant show and what the engine's solvers answer.
struct LinTruth {
    LinTaskData data{};
    Mat3 X{};
    Vec3 xyz{};
    std::array<std::int32_t, 4> xyzu{};
    Vec3 lambda{};
    Mat3 V{}; // column k: the eigenvector of lambda[k]
};

inline LinTruth SolveLin(std::int32_t variant, std::int32_t faculty)
{
    LinTruth t;
    rnd::srand(std::bit_cast<std::uint32_t>(variant));
    statements::ReplayLinGenerators(faculty, 9, t.data);
    // The solvers replay their generators' draws, so one chain after the seed reaches each.
    const LinSolver solver;
    rnd::srand(std::bit_cast<std::uint32_t>(variant));
    std::int32_t detA = 0, detB = 0, detAB = 0, det = 0, rank = 0;
    Mat5x3 F{};
    solver.SolveLinTask1(&detA, &detB, &detAB);
    solver.SolveLinTask2(&det);
    if (faculty == statements::kFacultyAX)
        solver.SolveLinTask3AX(&t.X);
    else if (faculty == statements::kFacultyDetB1)
        solver.SolveLinTask3DetB1(&t.X);
    else
        solver.SolveLinTask3(&t.X);
    solver.SolveLinTask4(&rank);
    solver.SolveLinTask5(&t.xyz[0], &t.xyz[1], &t.xyz[2]);
    if (faculty == statements::kFacultyAX)
        solver.SolveLinTask6TwoRows(&F);
    else
        solver.SolveLinTask6(&F);
    solver.SolveLinTask7(&t.xyzu[0], &t.xyzu[1], &t.xyzu[2], &t.xyzu[3]);
    solver.SolveLinTask8(&t.lambda, &t.V);
    return t;
}

inline Values Lin(std::int32_t variant, std::int32_t faculty)
{
    using namespace detail;
    const LinTruth truth = SolveLin(variant, faculty);
    const LinTaskData& d = truth.data;
    Values v;
    const auto putGrid = [&v](int firstEdit, const Mat3& M, bool downColumns = false) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                v.push_back({firstEdit + (downColumns ? 3 * c + r : 3 * r + c), static_cast<double>(M[r][c])});
    };

    // Task 1.
    const std::int32_t detA = Det3(d.task1.A), detB = Det3(d.task1.B);
    v.push_back({1, static_cast<double>(detA)});
    v.push_back({2, static_cast<double>(detB)});
    v.push_back({12, 1.0 * detA * detB});
    v.push_back({55, 1.0 * detA * detB});
    putGrid(3, lin::Multiply(d.task1.A, d.task1.B));
    putGrid(56, lin::Multiply(d.task1.B, d.task1.A), true);

    // Task 2 along each row and each column.
    const Mat4& M = d.task2.M;
    v.push_back({14, static_cast<double>(lin::Det4(M))});
    const int multipliers[] = {15, 25, 35, 45};
    for (int line = 0; line < 4; ++line)
        for (bool byColumn : {false, true}) {
            v.push_back({13, line + 1.0});
            for (int j = 0; j < 4; ++j) {
                const int row = byColumn ? j : line, col = byColumn ? line : j;
                const Mat3 minor = lin::Minor(M, row, col);
                v.push_back({multipliers[j], static_cast<double>(M[row][col])});
                putGrid(16 + 10 * j, minor, j > 0);
                v.push_back({65 + j, static_cast<double>(Det3(minor))});
            }
        }

    // Task 3: X stands in Edit89 to Edit97 of the training window for AX = C, and in
    // Edit99 to Edit107 of the test window always.
    const auto& t3 = d.task3;
    const Mat3 adjA = lin::Adjugate(t3.A);
    putGrid(69, adjA);
    v.push_back({78, static_cast<double>(Det3(t3.A))});
    putGrid(99, truth.X);
    if (faculty == statements::kFacultyAX) {
        putGrid(89, truth.X);
    } else {
        putGrid(79, lin::Adjugate(t3.B));
        v.push_back({88, static_cast<double>(Det3(t3.B))});
        putGrid(89, lin::Multiply(adjA, t3.C));
    }

    // Tasks 4 and 5.
    v.push_back({160, static_cast<double>(lin::Rank(d.task4.M))});
    for (int i = 0; i < 3; ++i)
        v.push_back({157 + i, static_cast<double>(truth.xyz[static_cast<std::size_t>(i)])});

    // Task 6: n, r and n - r; the solutions in any order.
    v.push_back({202, 5});
    v.push_back({173, 2});
    v.push_back({203, 3});
    const Mat5x3 F = lin::FundamentalSystem(d.task6.M);
    for (int place = 0; place < 3; ++place)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                v.push_back({187 + 5 * place + r, static_cast<double>(F[r][c])});

    // Task 7: the ranks, the solver's particular solution, and the general solution for
    // every choice of free variables, whose constants are a particular solution too.
    const auto& t7 = d.task7;
    std::array<std::array<std::int32_t, 5>, 4> Ab{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            Ab[i][j] = t7.A[i][j];
        Ab[i][4] = t7.b[i];
    }
    const std::int32_t rankA = lin::Rank(t7.A), rankAb = lin::Rank(Ab);
    v.push_back({165, static_cast<double>(rankA)});
    v.push_back({169, static_cast<double>(rankAb)});
    for (int i = 0; i < 4; ++i)
        v.push_back({161 + i, static_cast<double>(truth.xyzu[static_cast<std::size_t>(i)])});
    for (unsigned mask = 0; rankA == rankAb && mask < 16; ++mask) {
        std::array<bool, 4> free{};
        for (std::size_t k = 0; k < 4; ++k)
            free[k] = (mask >> k) & 1u;
        const auto general = lin::GeneralSolution(t7.A, t7.b, free);
        if (!general)
            continue;
        const auto den = static_cast<double>(general->den);
        for (std::size_t r = 0; r < 4; ++r) {
            const double constant = static_cast<double>(general->constants[r]) / den;
            v.push_back({161 + static_cast<int>(r), constant});
            if (free[r])
                continue;
            int k = 0;
            for (std::size_t var = 0; var < 4; ++var)
                if (var != r)
                    v.push_back({lintexts::kTask7RowEdits[r][k++],
                                 free[var] ? static_cast<double>(general->coefficients[r][var]) / den : 0.0});
            v.push_back({lintexts::kTask7ConstantEdits[r], constant});
        }
    }

    // Task 8: the characteristic equation; each eigenpair in any place, the eigenvector
    // as any multiple of it.
    const auto p = lin::CharacteristicPolynomial(d.task8.A);
    v.push_back({184, static_cast<double>(p.c2)});
    v.push_back({185, static_cast<double>(p.c1)});
    v.push_back({186, static_cast<double>(p.c0)});
    for (int place = 0; place < 3; ++place)
        for (std::size_t k = 0; k < 3; ++k) {
            const int first = 109 + 4 * place;
            v.push_back({first, static_cast<double>(truth.lambda[k])});
            PutMultiples(v, {first + 1, first + 2, first + 3},
                         {1.0 * truth.V[0][k], 1.0 * truth.V[1][k], 1.0 * truth.V[2][k]});
        }

    // Task 9.
    const auto& t9 = d.task9;
    const Mat3 A2 = lin::Multiply(t9.A, t9.A);
    putGrid(121, A2);
    putGrid(130, lintexts::Scaled(t9.coef[0], A2));
    putGrid(139, lintexts::Scaled(t9.coef[1], t9.A));
    Mat3 FA{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            FA[i][j] = t9.coef[0] * A2[i][j] + t9.coef[1] * t9.A[i][j] + (i == j ? t9.coef[2] : 0);
    putGrid(148, FA);
    return v;
}

} // namespace right_values
