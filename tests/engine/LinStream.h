/*
 * Wraps the engine's generators and solvers so tests can drive any task of one student by number
 * and faculty, and adds reference maths with no engine code: matrix product, cofactor determinant
 * and rank by minors. All generation and solving draws from the global rnd stream. Seed starts it,
 * and tasks must run in order 1 to 9, because each one begins where the previous one left the
 * state. SeedBefore, GenerateAll and SolveAll set up those states, and Answers gathers every
 * solver output.
 */
#pragma once
// Helpers of the linear algebra engine tests: the TopicStream of one student with
// the faculty variants of tasks 3 and 6, and independent exact reference maths.
#include "engine/Lin_al.h"
#include "engine/Lin_al_otv.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <cstdint>
#include <vector>

namespace lintest {

// The same number VariantNumber gives in VariantTest for that student and list number.
inline constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// The conversion to unsigned keeps the bit pattern, so a negative seed such as kVariant gives its
// own distinct state.
inline void Seed(std::int32_t seed) { rnd::srand(static_cast<std::uint32_t>(seed)); }

// Runs the generator of one task (1 to 9) with the variant the faculty selects.
inline void Generate(int task, int faculty, LinTaskData& data)
{
    // A fresh generator per call is enough, because the task data and the stream live outside it.
    const LinGenerator gen;
    switch (task) {
    case 1: gen.GenLinTask1(&data.task1.A, &data.task1.B); break;
    case 2: gen.GenLinTask2(&data.task2.M); break;
    // Faculty 10 gets the A X = C variant, faculty 4 the unit-determinant B variant, and every
    // other faculty the general A X B = C variant.
    case 3:
        if (faculty == 10)
            gen.GenLinTask3AX(&data.task3.A, &data.task3.C);
        else if (faculty == 4)
            gen.GenLinTask3DetB1(&data.task3.A, &data.task3.B, &data.task3.C);
        else
            gen.GenLinTask3(&data.task3.A, &data.task3.B, &data.task3.C);
        break;
    case 4: gen.GenLinTask4(&data.task4.M); break;
    case 5: gen.GenLinTask5(&data.task5.A, &data.task5.b); break;
    // Only faculty 10 gets the two-row matrix; this branching must match Solve's, or the two would
    // read different draws.
    case 6:
        if (faculty == 10)
            gen.GenLinTask6TwoRows(&data.task6.M);
        else
            gen.GenLinTask6(&data.task6.M);
        break;
    case 7: gen.GenLinTask7(&data.task7.A, &data.task7.b); break;
    case 8: gen.GenLinTask8(&data.task8.A); break;
    case 9: gen.GenLinTask9(&data.task9.A, &data.task9.coef); break;
    }
}

inline LinTaskData GenerateAll(std::int32_t seed, int faculty)
{
    LinTaskData data;
    Seed(seed);
    for (int task = 1; task <= 9; ++task)
        Generate(task, faculty, data);
    return data;
}

// Seeds the stream and runs the generators of tasks 1 to task - 1.
inline void SeedBefore(std::int32_t seed, int faculty, int task)
{
    // The generated data is thrown away; only the stream position it leaves matters.
    LinTaskData scratch;
    Seed(seed);
    for (int k = 1; k < task; ++k)
        Generate(k, faculty, scratch);
}

// The answers of the solvers, one field per answer.
struct Answers {
    // Every field starts at zero, so a task that was not solved compares as zero.
    std::int32_t detA = 0, detB = 0, detAB = 0, det = 0, rank = 0;
    Mat3 X{};
    Vec3 xyz{};
    Mat5x3 F6{};
    std::array<std::int32_t, 4> xyzu{};
    Vec3 lambda{};
    Mat3 V{};
    Mat3 F9{};
};

// The faculty branches mirror Generate's exactly, so each solver consumes the same draws as its
// generator.
inline void Solve(int task, int faculty, Answers& a)
{
    const LinSolver s;
    switch (task) {
    case 1: s.SolveLinTask1(&a.detA, &a.detB, &a.detAB); break;
    case 2: s.SolveLinTask2(&a.det); break;
    case 3:
        if (faculty == 10)
            s.SolveLinTask3AX(&a.X);
        else if (faculty == 4)
            s.SolveLinTask3DetB1(&a.X);
        else
            s.SolveLinTask3(&a.X);
        break;
    case 4: s.SolveLinTask4(&a.rank); break;
    case 5: s.SolveLinTask5(&a.xyz[0], &a.xyz[1], &a.xyz[2]); break;
    case 6:
        if (faculty == 10)
            s.SolveLinTask6TwoRows(&a.F6);
        else
            s.SolveLinTask6(&a.F6);
        break;
    case 7: s.SolveLinTask7(&a.xyzu[0], &a.xyzu[1], &a.xyzu[2], &a.xyzu[3]); break;
    case 8: s.SolveLinTask8(&a.lambda, &a.V); break;
    case 9: s.SolveLinTask9(&a.F9); break;
    }
}

// Reseeds and runs all nine solvers in order, each starting where the previous one ended.
inline Answers SolveAll(std::int32_t seed, int faculty)
{
    Answers a;
    lintest::Seed(seed);
    for (int task = 1; task <= 9; ++task)
        Solve(task, faculty, a);
    return a;
}

inline Mat3 Product(const Mat3& a, const Mat3& b)
{
    // p starts at zero so the += sums accumulate; entries stay 32-bit and are not widened.
    Mat3 p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                p[i][j] += a[i][k] * b[k][j];
    return p;
}

// Determinant by cofactor expansion in 64 bits, independent of the engine's helpers.
inline std::int64_t Determinant(const std::vector<std::vector<std::int64_t>>& m)
{
    // Requires a non-empty square matrix; a 1×1 matrix ends the recursion.
    const std::size_t n = m.size();
    if (n == 1)
        return m[0][0];
    std::int64_t det = 0;
    for (std::size_t j = 0; j < n; ++j) {
        // The minor drops row 0 and column j, and the terms alternate in sign along row 0: for
        // [[a, b], [c, d]], j = 0 gives a·d and j = 1 gives −b·c.
        std::vector<std::vector<std::int64_t>> sub;
        for (std::size_t r = 1; r < n; ++r) {
            std::vector<std::int64_t> row;
            for (std::size_t c = 0; c < n; ++c)
                if (c != j)
                    row.push_back(m[r][c]);
            sub.push_back(row);
        }
        const std::int64_t term = m[0][j] * Determinant(sub);
        det += j % 2 == 0 ? term : -term;
    }
    return det;
}

// Widens each entry to 64 bits; works for any array of rows with begin and end, such as Mat3 or
// Mat5x3.
template <typename Matrix>
std::vector<std::vector<std::int64_t>> ToVectors(const Matrix& m)
{
    std::vector<std::vector<std::int64_t>> out;
    for (const auto& row : m)
        out.emplace_back(row.begin(), row.end());
    return out;
}

// Rank as the size of the largest non-zero minor: slow, but plainly right.
inline int RankByMinors(const std::vector<std::vector<std::int64_t>>& m)
{
    const int rows = static_cast<int>(m.size());
    const int cols = static_cast<int>(m[0].size());
    // Sizes are tried from the largest down, so the first non-zero minor gives the rank. For a 3×5
    // matrix, k = 3 scans 8 row masks and 32 column masks, keeping only those with 3 bits set.
    for (int k = std::min(rows, cols); k > 0; --k) {
        for (unsigned rowMask = 0; rowMask < (1u << rows); ++rowMask) {
            if (__builtin_popcount(rowMask) != k)
                continue;
            for (unsigned colMask = 0; colMask < (1u << cols); ++colMask) {
                if (__builtin_popcount(colMask) != k)
                    continue;
                std::vector<std::vector<std::int64_t>> sub;
                for (int r = 0; r < rows; ++r) {
                    if (!(rowMask & (1u << r)))
                        continue;
                    std::vector<std::int64_t> row;
                    for (int c = 0; c < cols; ++c)
                        if (colMask & (1u << c))
                            row.push_back(m[r][c]);
                    sub.push_back(row);
                }
                if (Determinant(sub) != 0)
                    return k;
            }
        }
    }
    // Reached only when every 1×1 minor is zero, so every entry is zero.
    return 0;
}

} // namespace lintest
