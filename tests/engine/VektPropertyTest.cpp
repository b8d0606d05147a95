/*
 * Replays each seed's vector algebra stream and checks it against exact 64-bit arithmetic on the
 * shown data. Each solver, started from the random state its generator started from, must
 * reproduce the dot products, cross products, floor lengths and mixed product of that data, and
 * leave the state where the generator left it. Each checker must give all-zero verdicts for the
 * solver's own entries. Each slipped entry must raise exactly the verdicts of its group.
 * RightEntries builds the entries, Check hands them to the checker in its parameter order and
 * collects the verdicts, and SameGroup says which verdicts a slip raises.
 */
#include "engine/Rng.h"
#include "tests/engine/VektStream.h"
#include "engine/Vekt_al_otv.h"
#include "engine/Vekt_al_test.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <vector>

// Properties of the solvers and checkers over many seeds, against the numbers the
// generators show.

namespace {

using Vec3L = std::array<std::int64_t, 3>;

// Widens to int64 so that products of components, and sums of three such products, cannot overflow
// as they could in int32.
Vec3L Wide(const Vec3& v) { return {v[0], v[1], v[2]}; }
// Subtracts after widening, so p - q stays exact even for components near the int32 ends.
Vec3L Diff(const Vec3& p, const Vec3& q) { return {std::int64_t{p[0]} - q[0], std::int64_t{p[1]} - q[1], std::int64_t{p[2]} - q[2]}; }
std::int64_t Dot(const Vec3L& p, const Vec3L& q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; }
// Right-handed cross product; swapping the arguments negates it, which FloorLength and std::llabs
// make irrelevant where the tests use it.
Vec3L Cross(const Vec3L& p, const Vec3L& q)
{
    return {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
}
// Integer part of the length, exact for any square below 2^62.
std::int64_t FloorLength(const Vec3L& v)
{
    const std::int64_t sq = Dot(v, v);
    // The long double root is only a starting guess; the two loops then move it one step at a time
    // until r*r <= sq < (r+1)*(r+1). For 485 the guess is 22, and 22*22 = 484 <= 485 < 529 keeps
    // it there.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(sq)));
    // Steps down when rounding in the root overshot.
    while (r * r > sq)
        --r;
    // Steps up when the root came out one short.
    while ((r + 1) * (r + 1) <= sq)
        ++r;
    return r;
}

// 1530 seeds: 0 to 1499, then 30 consecutive values that the cast to uint32 wraps.
std::vector<std::uint32_t> Seeds()
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t s = 0; s < 1500; ++s)
        seeds.push_back(s);
    // VariantNumbers of students: four-digit years wrap to negative seeds.
    for (std::int32_t list = 1; list <= 30; ++list)
        seeds.push_back(static_cast<std::uint32_t>(-1454516000 + list));
    // The wrapped seeds come last; SCOPED_TRACE prints them back as negative int32.
    return seeds;
}

// One task's entries in its checker's parameter order, as a window's Answers block
// holds them. Integers are stored exactly in a double.
struct Entries {
    // Entries are kept in a checker's parameter order, so index n here is index n in Check.
    std::vector<double> values;
    // Parallel to values; picks the slip of +0.5 for a float entry and -1 for an integer one in
    // the second test.
    std::vector<bool> isFloat;
    void Int(std::int64_t v)
    {
        values.push_back(static_cast<double>(v));
        isFloat.push_back(false);
    }
    void Float(double v)
    {
        // Rounds through float first, so the value equals what Check's static_cast<float> reads
        // back and what a float field would hold.
        values.push_back(static_cast<double>(static_cast<float>(v)));
        isFloat.push_back(true);
    }
    // Appends the three components in x, y, z order.
    void Ints(const Vec3& v)
    {
        for (std::int32_t x : v)
            Int(x);
    }
};

// The right entries of task k, built from the solver's answer and the shown data.
Entries RightEntries(int k, const VektStream& s)
{
    const VektTaskData& d = s.shown;
    // Resets the random state to where task k's generator began, because each solver draws the
    // same numbers again to rebuild its data.
    rnd::setState(s.stateBefore[static_cast<std::size_t>(k)]);
    Entries e;
    std::int32_t num = 0, den = 0;
    switch (k) {
    case 1:
        // Order: dot, |a| and |b| as integers, cosine. For seed 0, a = (6, 7, 6) and b = (3, -12,
        // 4) give -42, 11, 13 and the float of -42 / 143.
        VektSolver::SolveVektTask1(&num, &den);
        e.Int(num);
        e.Int(FloorLength(Wide(d.task1.a)));
        e.Int(FloorLength(Wide(d.task1.b)));
        // Uses the solver's den, which the first test proves equals |a|·|b|.
        e.Float(double(num) / den);
        break;
    case 2:
        // Order: dot, integer |b|, projection; for seed 0 that is 43, 22 and 43 / 22.
        VektSolver::SolveVektTask2(&num, &den);
        e.Int(num);
        e.Int(den);
        e.Float(double(num) / den);
        break;
    case 3: {
        Vec3 c{};
        // Thirteen entries: a, b, c = a × b, the integer |c|, then c / |c|, matching indices 0 to
        // 12 in Check.
        VektSolver::SolveVektTask3(&c, &den);
        e.Ints(d.task3.a);
        e.Ints(d.task3.b);
        e.Ints(c);
        e.Int(den);
        // den is positive for every seed (first test), so the division is defined.
        for (std::int32_t x : c)
            e.Float(double(x) / den);
        break;
    }
    case 4:
        VektSolver::SolveVektTask4(&num, &den);
        e.Int(num);
        e.Int(den);
        e.Float(double(num) / den);
        // BA = A - B in int32. For seed 0, A = (8, 12, 7) and B = (2, 1, 3) give (6, 11, 4); C - B
        // below gives (6, 9, 2).
        e.Ints(Vec3{d.task4.A[0] - d.task4.B[0], d.task4.A[1] - d.task4.B[1], d.task4.A[2] - d.task4.B[2]});
        e.Ints(Vec3{d.task4.C[0] - d.task4.B[0], d.task4.C[1] - d.task4.B[1], d.task4.C[2] - d.task4.B[2]});
        break;
    case 5: {
        // The two-argument form; the stream test shows it gives the same numbers as the form with
        // the collinear flag.
        VektSolver::SolveVektTask5(&num, &den);
        // Edges from B to A, C and D fill entries 0 to 8, followed by num (9), den (10) and the
        // height (11).
        for (const Vec3& P : {d.task5.A, d.task5.C, d.task5.D})
            e.Ints(Vec3{P[0] - d.task5.B[0], P[1] - d.task5.B[1], P[2] - d.task5.B[2]});
        e.Int(num);
        e.Int(den);
        // A collinear base gives den 0, so the height entry is set to 0 instead of dividing.
        e.Float(den == 0 ? 0.0 : double(num) / den);
        break;
    }
    }
    return e;
}

// Runs task k's checker on the entries from where task k starts; returns the verdicts.
std::vector<double> Check(int k, const VektStream& s, const Entries& e)
{
    // Reads entry n as int32 or float; v takes three consecutive entries as a Vec3.
    const auto i = [&e](std::size_t n) { return static_cast<std::int32_t>(e.values[n]); };
    const auto f = [&e](std::size_t n) { return static_cast<float>(e.values[n]); };
    const auto v = [&i](std::size_t n) { return Vec3{i(n), i(n + 1), i(n + 2)}; };
    rnd::setState(s.stateBefore[static_cast<std::size_t>(k)]);
    std::vector<double> r;
    switch (k) {
    case 1: {
        // Each field is passed by pointer and read back as the verdict the checker leaves in it;
        // the tests expect 0 for a right entry and 1 for a wrong one.
        std::int32_t dot = i(0), la = i(1), lb = i(2);
        float cos = f(3);
        VektChecker::CheckVektTask1(&dot, &la, &lb, &cos);
        r = {double(dot), double(la), double(lb), cos};
        break;
    }
    case 2: {
        std::int32_t dot = i(0), lb = i(1);
        float proj = f(2);
        VektChecker::CheckVektTask2(&dot, &lb, &proj);
        r = {double(dot), double(lb), proj};
        break;
    }
    case 3: {
        // Rows a, b and c come from entries 0 to 8, |c| from entry 9 and the unit vector from
        // entries 10 to 12, in RightEntries' order.
        Mat3 rows{v(0), v(3), v(6)};
        std::int32_t lenC = i(9);
        Vec3f unit{f(10), f(11), f(12)};
        VektChecker::CheckVektTask3(&rows, &lenC, &unit);
        for (const Vec3& row : rows)
            r.insert(r.end(), row.begin(), row.end());
        r.push_back(lenC);
        r.insert(r.end(), unit.begin(), unit.end());
        break;
    }
    case 4: {
        std::int32_t cl = i(0), lbc = i(1);
        float h = f(2);
        // BA is entries 3 to 5 and BC entries 6 to 8, after the modulus, |BC| and height at 0 to
        // 2.
        Vec3 BA = v(3), BC = v(6);
        VektChecker::CheckVektTask4(&cl, &lbc, &h, &BA, &BC);
        r = {double(cl), double(lbc), h};
        r.insert(r.end(), BA.begin(), BA.end());
        r.insert(r.end(), BC.begin(), BC.end());
        break;
    }
    case 5: {
        // Edges come from entries 0 to 8, the mixed product from 9, |[CB, CD]| from 10 and the
        // height from 11.
        Mat3 edges{v(0), v(3), v(6)};
        std::int32_t mixed = i(9), cl = i(10);
        float h = f(11);
        VektChecker::CheckVektTask5(&edges, &mixed, &cl, &h);
        for (const Vec3& row : edges)
            r.insert(r.end(), row.begin(), row.end());
        r.insert(r.end(), {double(mixed), double(cl), h});
        break;
    }
    }
    // The checker must use exactly the draws the generator used, or a checker that ran after it
    // would see shifted numbers.
    EXPECT_EQ(rnd::state(), s.stateAfter[static_cast<std::size_t>(k)]) << "checker of task " << k;
    return r;
}

// Task 3 judges its rows a, b as one group, C as another and its unit vector as a third;
// every other entry stands alone.
bool SameGroup(int task, std::size_t n, std::size_t m)
{
    // Outside task 3, a slip raises only its own verdict.
    if (task != 3)
        return n == m;
    // Indices 0 to 5 (a and b) form group 0, 6 to 8 (c) group 1, 9 (|c|) group 2, and 10 to 12
    // (unit) group 3. A slip in entry 4 therefore expects verdicts 0 to 5 to be 1.
    const auto group = [](std::size_t i) { return i < 6 ? 0 : i < 9 ? 1 : i == 9 ? 2 : 3; };
    return group(n) == group(m);
}

// B, C and D lie on one line exactly when (B - C) × (D - C) is the zero vector. For seed 27, B - C
// = (144, 240, 192) = 16·(9, 15, 12) = 16·(D - C).
bool CollinearBase(const VektTaskData& d)
{
    const Vec3L cross = Cross(Diff(d.task5.B, d.task5.C), Diff(d.task5.D, d.task5.C));
    return cross == Vec3L{};
}

} // namespace

// Resets the state before each solver with start and checks it after with ended, so a fault in one
// task does not shift the draws of the next.
TEST(VektProperties, SolversReplayTheirGeneratorsAndAgreeWithTheShownData)
{
    for (std::uint32_t seed : Seeds()) {
        // Prints the seed as int32, so the wrapped seeds show as the negative numbers they came
        // from.
        SCOPED_TRACE(::testing::Message() << "seed " << static_cast<std::int32_t>(seed));
        const VektStream s = GenerateVektStream(seed);
        const VektTaskData& d = s.shown;
        const auto start = [&s](std::size_t k) { rnd::setState(s.stateBefore[k]); };
        const auto ended = [&s](std::size_t k) { EXPECT_EQ(rnd::state(), s.stateAfter[k]) << "solver of task " << k; };
        std::int32_t num = 0, den = 0;

        start(1);
        VektSolver::SolveVektTask1(&num, &den);
        ended(1);
        EXPECT_EQ(num, Dot(Wide(d.task1.a), Wide(d.task1.b)));
        const std::int64_t la = FloorLength(Wide(d.task1.a)), lb = FloorLength(Wide(d.task1.b));
        // Task 1's vectors must have whole lengths: the floor length squared gives back the
        // squared length.
        EXPECT_EQ(la * la, Dot(Wide(d.task1.a), Wide(d.task1.a))) << "table vectors have integer lengths";
        EXPECT_EQ(lb * lb, Dot(Wide(d.task1.b), Wide(d.task1.b)));
        // The denominator is the product of the two exact lengths, 11·13 = 143 for seed 0.
        EXPECT_EQ(den, la * lb);

        start(2);
        VektSolver::SolveVektTask2(&num, &den);
        ended(2);
        EXPECT_EQ(num, Dot(Wide(d.task2.a), Wide(d.task2.b)));
        // Task 2's length need not be whole; its floor is taken, 22 for |b| = sqrt(485) at seed 0.
        EXPECT_EQ(den, FloorLength(Wide(d.task2.b)));

        start(3);
        Vec3 c{};
        VektSolver::SolveVektTask3(&c, &den);
        ended(3);
        const Vec3L exactC = Cross(Wide(d.task3.a), Wide(d.task3.b));
        EXPECT_EQ(Wide(c), exactC);
        EXPECT_EQ(den, FloorLength(exactC));
        // A positive |c| means that task 3's a and b are never parallel.
        EXPECT_GT(den, 0);

        start(4);
        VektSolver::SolveVektTask4(&num, &den);
        ended(4);
        const Vec3L BA = Diff(d.task4.A, d.task4.B), BC = Diff(d.task4.C, d.task4.B);
        // The numerator is the floor of the parallelogram area |BC × BA| and the denominator the
        // floor of |BC|, which is never below 3.
        EXPECT_EQ(num, FloorLength(Cross(BC, BA)));
        EXPECT_EQ(den, FloorLength(BC));
        EXPECT_GE(den, 3);

        start(5);
        bool collinear = false;
        VektSolver::SolveVektTask5(&num, &den, &collinear);
        ended(5);
        const Vec3L CB = Diff(d.task5.B, d.task5.C), CD = Diff(d.task5.D, d.task5.C), CA = Diff(d.task5.A, d.task5.C);
        // Numerator: the absolute mixed product of the edges from C; denominator: the floor of the
        // base's cross-product length.
        EXPECT_EQ(num, std::llabs(Dot(Cross(CB, CD), CA)));
        EXPECT_EQ(den, FloorLength(Cross(CB, CD)));
        EXPECT_EQ(collinear, CollinearBase(d));
        // A nonzero integer vector has length at least 1, so den is 0 exactly when the cross
        // product is zero, that is, when the base is collinear.
        EXPECT_EQ(collinear, den == 0);
        if (collinear) {
            // With a zero cross product the mixed product is also 0.
            EXPECT_EQ(num, 0);
        }
    }
}

TEST(VektProperties, SolverAnswersPassTheCheckersAndEveryWrongEntryIsCaught)
{
    int collinearSeen = 0;
    for (std::uint32_t seed : Seeds()) {
        SCOPED_TRACE(::testing::Message() << "seed " << static_cast<std::int32_t>(seed));
        const VektStream s = GenerateVektStream(seed);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(::testing::Message() << "task " << k);
            const Entries right = RightEntries(k, s);
            // Right entries should leave every verdict at 0.
            const std::vector<double> expected(right.values.size(), 0.0);
            if (k == 5 && CollinearBase(s.shown))
                ++collinearSeen; // no height exists, so none is judged
            EXPECT_EQ(Check(k, s, right), expected);

            // A large slip: also clear of the exact values that tasks 2 and 4 accept, and
            // below the integer part that a length field accepts besides the nearest integer.
            for (std::size_t n = 0; n < right.values.size(); ++n) {
                // Each entry is slipped alone, on a fresh copy of the right entries.
                Entries slipped = right;
                // For example, task 2's length 22 for sqrt(485) becomes 21, below both its integer
                // part and its nearest integer, so it cannot be accepted.
                slipped.values[n] += right.isFloat[n] ? 0.5 : -1.0;
                std::vector<double> withSlip = expected;
                for (std::size_t m = 0; m < withSlip.size(); ++m)
                    withSlip[m] = SameGroup(k, n, m) ? 1.0 : 0.0;
                // With a collinear base the height entry, index 11, is not judged, so even a
                // slipped height stays at 0.
                if (k == 5 && n == 11 && CollinearBase(s.shown))
                    withSlip[n] = 0.0;
                EXPECT_EQ(Check(k, s, slipped), withSlip) << "entry " << n;
            }
        }
    }
    // Fails if no seed in Seeds() produced a collinear base.
    EXPECT_GT(collinearSeen, 0) << "the seeds should include a base on one line";
}
