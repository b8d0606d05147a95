/*
 * Tests the linear-algebra checkers against the generators and solvers whose draws they replay. A
 * Position records where a task's generator started and ended on the shared stream. RightEntries
 * rebuilds the right answers from the generated data and the solver's output. RunFrom or
 * AfterChain then runs the checker from that same start, and every checker must take exactly the
 * draws its generator took. Collect reads the verdicts back in JudgedEntries order. Table tests
 * pin the verdicts of chosen entries; property tests sweep many seeds under faculties 3, 4 and 10.
 */
#include "engine/Geometry.h"
#include "engine/Int32.h"
#include "engine/Lin_general.h"
#include "tests/engine/LinCheckerEntries.h"
#include "tests/engine/LinStream.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>

using lintest::Check;
using lintest::Entries;
using lintest::kVariant;

namespace {

using Big = std::int64_t;

// Drops row `row` and column `col`, keeping the other entries in order; these are the 3x3 minors
// of task 2's expansion along a line.
Mat3 Submatrix(const Mat4& m, int row, int col)
{
    Mat3 s{};
    int i = 0;
    for (int r = 0; r < 4; ++r) {
        if (r == row)
            continue;
        int j = 0;
        for (int c = 0; c < 4; ++c)
            if (c != col)
                s[i][j++] = m[r][c];
        ++i;
    }
    return s;
}

// Computed in 64 bits by lintest::Determinant and narrowed to int32 afterward.
std::int32_t Det(const Mat3& m) { return static_cast<std::int32_t>(lintest::Determinant(lintest::ToVectors(m))); }

// The adjugate: entry (i, j) is the signed minor of a without row j and column i. Swapping the
// roles of i and j gives the transpose with no separate pass, and the minors are taken in 64 bits.
Mat3 CofactorTranspose(const Mat3& a)
{
    Mat3 adj{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            std::vector<std::vector<Big>> minor;
            for (int r = 0; r < 3; ++r) {
                if (r == j)
                    continue;
                std::vector<Big> row;
                for (int c = 0; c < 3; ++c)
                    if (c != i)
                        row.push_back(a[r][c]);
                minor.push_back(row);
            }
            adj[i][j] = static_cast<std::int32_t>(((i + j) % 2 == 0 ? 1 : -1) * lintest::Determinant(minor));
        }
    return adj;
}

// The right entries of one task for the data `d` that its generator showed and the
// answers `a` of its solver; task 2 expands along a line the seed picks.
Entries RightEntries(int task, int faculty, std::uint32_t seed, const LinTaskData& d, const lintest::Answers& a)
{
    Entries e;
    switch (task) {
    case 1:
        e.detA = a.detA;
        e.detB = a.detB;
        // det(AB) = det(BA) = det A · det B, so one solver answer fills both.
        e.detAB = e.detBA = a.detAB;
        e.AB = lintest::Product(d.task1.A, d.task1.B);
        e.BA = lintest::Product(d.task1.B, d.task1.A);
        break;
    case 2: {
        e.expansionNo = static_cast<std::int32_t>(seed % 4 + 1);
        e.byColumn = static_cast<std::int32_t>(seed / 4 % 2);
        Mat3* minors[4] = {&e.minor1, &e.minor2, &e.minor3, &e.minor4};
        for (int j = 0; j < 4; ++j) {
            // By row, j walks the columns of the fixed row; by column, it walks the rows of the
            // fixed column.
            const int row = e.byColumn ? j : e.expansionNo - 1;
            const int col = e.byColumn ? e.expansionNo - 1 : j;
            e.mult[j] = d.task2.M[row][col];
            *minors[j] = Submatrix(d.task2.M, row, col);
            e.minorDet[j] = Det(*minors[j]);
        }
        e.det = a.det;
        break;
    }
    case 3:
        // Faculty 10 has no B side, so only A's adjugate, X and det A are filled.
        e.adjA = CofactorTranspose(d.task3.A);
        e.X = a.X;
        e.dets[0] = Det(d.task3.A);
        if (faculty != 10) {
            e.adjB = CofactorTranspose(d.task3.B);
            e.adjAC = lintest::Product(e.adjA, d.task3.C);
            e.dets[1] = Det(d.task3.B);
        }
        break;
    case 4: e.rank4 = a.rank; break;
    case 5: e.xyz = a.xyz; break;
    case 6:
        // Rank 2 is taken as right for every variant these tests draw.
        e.rank6 = 2;
        e.F6 = a.F6;
        break;
    case 7: {
        // A with b appended as a fifth column; both ranks are found through minors in 64 bits.
        std::vector<std::vector<Big>> augmented = lintest::ToVectors(d.task7.A);
        for (int i = 0; i < 4; ++i)
            augmented[i].push_back(d.task7.b[i]);
        e.rankA = lintest::RankByMinors(lintest::ToVectors(d.task7.A));
        e.rankAb = lintest::RankByMinors(augmented);
        for (int k = 0; k < 4; ++k)
            e.particular[k] = e.constants[k] = static_cast<float>(a.xyzu[k]);
        break;
    }
    case 8: {
        e.lambda = a.lambda;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                e.H[k][i] = static_cast<float>(a.V[i][k]) / static_cast<float>(a.V[2][k]);
        const std::int32_t l0 = a.lambda[0], l1 = a.lambda[1], l2 = a.lambda[2];
        // Vieta's coefficients of lambda^3 + c0 lambda^2 + c1 lambda + c2. For eigenvalues 1, 3,
        // -2 they are -2, 3 - 2 - 6 = -5 and 6.
        e.charCoef = {-(l0 + l1 + l2), l0 * l1 + l0 * l2 + l1 * l2, -l0 * l1 * l2};
        break;
    }
    case 9:
        e.A2 = lintest::Product(d.task9.A, d.task9.A);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // coef[0] scales A squared and coef[1] scales A.
                e.aA2[i][j] = d.task9.coef[0] * e.A2[i][j];
                e.bA[i][j] = d.task9.coef[1] * d.task9.A[i][j];
            }
        e.F9 = a.F9;
        break;
    }
    return e;
}

struct Verdicts {
    std::vector<std::int32_t> ints;
    std::vector<float> groups; // one verdict per group, after checking the group agrees
};

Verdicts Collect(int task, int faculty, Entries& e)
{
    Verdicts v;
    const lintest::Judged j = lintest::JudgedEntries(task, faculty, e);
    for (const std::int32_t* p : j.ints)
        v.ints.push_back(*p);
    for (const auto& group : j.groups) {
        for (const float* p : group)
            EXPECT_EQ(*p, *group.front()) << "a float group shares one verdict";
        v.groups.push_back(*group.front());
    }
    return v;
}

// One stream position: where task k's generator started and ended, and what it showed.
struct Position {
    std::uint32_t start = 0, end = 0;
    LinTaskData data;
    lintest::Answers answers;
};

Position At(std::uint32_t start, int task, int faculty)
{
    Position p;
    p.start = start;
    // The solver is rewound to the generator's start so that it meets the same draws; p.end is
    // where the checker must finish.
    rnd::setState(start);
    lintest::Generate(task, faculty, p.data);
    p.end = rnd::state();
    rnd::setState(start);
    lintest::Solve(task, faculty, p.answers);
    return p;
}

Entries RunFrom(const Position& p, int task, int faculty, Entries e)
{
    // e arrives by value, so the caller's entries stay as typed.
    rnd::setState(p.start);
    Check(task, faculty, e);
    EXPECT_EQ(rnd::state(), p.end) << "the checker ends where its generator ended";
    return e;
}

Entries AfterChain(std::int32_t seed, int faculty, int task, Entries e)
{
    // SeedBefore puts the stream at the start of `task` for this seed and faculty, so the checker
    // meets the data that the variant showed.
    lintest::SeedBefore(seed, faculty, task);
    Check(task, faculty, e);
    return e;
}

// A column of task 6's fundamental system is judged as one solution (entry 0 is the
// rank, then F row by row); every other integer entry alone.
bool SameIntGroup(int task, std::size_t k, std::size_t m)
{
    // Index 0 is the rank, and index 1 + 3r + c is F row r, column c. For example, k = 4 and m = 1
    // both lie in column 0, so changing one marks both wrong.
    if (task == 6 && k > 0 && m > 0)
        return (k - 1) % 3 == (m - 1) % 3;
    return k == m;
}

} // namespace

// ---- Verdict tables -------------------------------------------------------------

TEST(LinChecker, Task1SeedZero)
{
    Entries e;
    e.detA = -8;
    e.detB = 7;
    e.detAB = -56;
    // det(BA) equals det(AB) = -8 · 7 = -56, so 56 is the one wrong entry: verdicts (0, 0, 0, 1).
    e.detBA = 56;
    e.AB = {{{2, -2, 2}, {-9, 6, 2}, {14, -6, -6}}};
    e.BA = {{{-20, 12, -8}, {-14, -2, -15}, {20, 6, 24}}};
    e = AfterChain(0, 3, 1, e);
    EXPECT_EQ((std::array{e.detA, e.detB, e.detAB, e.detBA}), (std::array{0, 0, 0, 1}));
    EXPECT_EQ(e.AB, Mat3{});
    EXPECT_EQ(e.BA, Mat3{});
}

TEST(LinChecker, Task2SeedZeroExpansions)
{
    const struct {
        std::int32_t expansionNo, byColumn;
        LinChecker::Int4 mult;
        Mat3 minor1;
        LinChecker::Int4 minorDet;
        LinChecker::Int4 multVerdicts;
    } cases[] = {
        {1, 0, {-3, 0, 2, -5}, {{{-4, -3, 2}, {-2, 0, -3}, {4, 1, -1}}}, {26, -56, -166, 72}, {0, 0, 0, 0}},
        {1, 0, {-3, 0, 2, 5}, {{{-4, -3, 2}, {-2, 0, -3}, {4, 1, -1}}}, {26, -56, -166, 72}, {0, 0, 0, 1}},
        {2, 1, {0, -4, -2, 4}, {{{-5, -3, 2}, {-4, 0, -3}, {-5, 1, -1}}}, {-56, 33, 67, -13}, {0, 0, 0, 0}},
    };
    // The second case differs from the first only in the sign of mult[3], and only that verdict
    // turns to 1. The third expands along column 2 with its own multipliers and minors.
    for (const auto& c : cases) {
        Entries e;
        e.expansionNo = c.expansionNo;
        e.byColumn = c.byColumn;
        e.mult = c.mult;
        e.minor1 = c.minor1;
        e.minorDet = c.minorDet;
        e.det = -50;
        e = AfterChain(0, 3, 2, e);
        EXPECT_EQ(e.det, 0);
        EXPECT_EQ(e.mult, c.multVerdicts);
        EXPECT_EQ(e.minor1, Mat3{});
        EXPECT_EQ(e.minorDet, (LinChecker::Int4{0, 0, 0, 0}));
        // The line choice is read, not judged, so it comes back as typed.
        EXPECT_EQ(e.expansionNo, c.expansionNo);
        EXPECT_EQ(e.byColumn, c.byColumn);
    }
}

// An expansion number or direction out of range reads nothing outside M, judges the
// determinant and marks every expansion-dependent entry wrong.
TEST(LinChecker, Task2OutOfRangeExpansion)
{
    const struct {
        std::int32_t expansionNo, byColumn;
    } cases[] = {{0, 0}, {5, 0}, {-1, 1}, {INT32_MAX, 0}, {INT32_MIN, 1}, {1, 2}, {4, -1}};
    lintest::SeedBefore(0, 3, 2);
    // Start and end of task 2's generator, so each case reruns the checker from the same start and
    // checks that it still ends where the generator did.
    const std::uint32_t start = rnd::state();
    LinTaskData d;
    lintest::Generate(2, 3, d);
    const std::uint32_t end = rnd::state();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expansionNo << " " << c.byColumn);
        Entries e;
        e.expansionNo = c.expansionNo;
        e.byColumn = c.byColumn;
        e.mult = {-3, 0, 2, -5};
        e.det = -50;
        rnd::setState(start);
        Check(2, 3, e);
        EXPECT_EQ(rnd::state(), end);
        // The determinant does not depend on the line: -50 is right, and -49 below is wrong.
        EXPECT_EQ(e.det, 0);
        EXPECT_EQ(e.mult, (LinChecker::Int4{1, 1, 1, 1}));
        EXPECT_EQ(e.minorDet, (LinChecker::Int4{1, 1, 1, 1}));
        for (const Mat3& m : {e.minor1, e.minor2, e.minor3, e.minor4})
            EXPECT_EQ(m, (Mat3{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}));
        EXPECT_EQ(e.expansionNo, c.expansionNo);
        EXPECT_EQ(e.byColumn, c.byColumn);

        e.det = -49;
        rnd::setState(start);
        Check(2, 3, e);
        EXPECT_EQ(e.det, 1);
    }
}

TEST(LinChecker, Task3RightXWithWrongAdjugate)
{
    for (int faculty : {3, 4, 10}) {
        SCOPED_TRACE(faculty);
        Entries e;
        lintest::SeedBefore(kVariant, faculty, 3);
        lintest::Answers a;
        // The solver runs from the task's start to get the right X; AfterChain then seeds again,
        // so the solve's draws do not shift the checker.
        lintest::Solve(3, faculty, a);
        e.X = a.X;
        e.adjA[1][2] = 999;
        e = AfterChain(kVariant, faculty, 3, e);
        EXPECT_EQ(e.X, Mat3{});
        EXPECT_EQ(e.adjA[1][2], 1);
    }
}

TEST(LinChecker, Task4RankTable)
{
    const struct {
        int faculty;
        std::int32_t seed, typed, verdict;
    } cases[] = {
        {3, kVariant, 3, 0}, {3, kVariant, 2, 1}, {4, kVariant, 3, 0}, {10, kVariant, 3, 0}, {10, kVariant, 5, 1},
        {1, 430, 2, 0},      {1, 430, 3, 1},      {4, 637, 2, 0},      {10, 4289, 2, 0},    {10, 4289, 3, 1},
    };
    // Faculty 1 goes to the general checkers, like faculty 3. In seeds 430, 637 and 4289 the right
    // rank is 2; in the student variant it is 3.
    for (const auto& c : cases) {
        Entries e;
        e.rank4 = c.typed;
        EXPECT_EQ(AfterChain(c.seed, c.faculty, 4, e).rank4, c.verdict)
            << "faculty " << c.faculty << " seed " << c.seed << " rank " << c.typed;
    }
}

TEST(LinChecker, Task5JudgesEachUnknownAlone)
{
    Entries e;
    e.xyz = {2, 4, 6};
    // x = 2 is right, while y = 4 and z = 6 are not; each unknown gets its own verdict.
    EXPECT_EQ(AfterChain(kVariant, 3, 5, e).xyz, (Vec3{0, 1, 1}));
}

TEST(LinChecker, Task6TakesAnyBasisOfTheSolutions)
{
    // F has one row per unknown and one column per solution vector. Verdicts are given per column
    // and repeated down every row.
    const Mat5x3 facultyThree{{{41, 17, 12}, {-32, -13, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Mat5x3 facultyTen{{{1, 11, -1}, {-4, -17, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Mat5x3 swapped = facultyThree; // the same solutions in another order
    // Swapping columns 0 and 1 lists the same vectors in another order.
    for (auto& row : swapped)
        std::swap(row[0], row[1]);
    Mat5x3 combined = facultyThree; // L1 + L2, -2 L2, L3: another basis
    for (auto& row : combined) {
        row[0] = row[0] + row[1];
        row[1] = -2 * row[1];
    }
    Mat5x3 dependent = facultyThree; // L3 := L1 + L2: all solutions, no basis
    for (auto& row : dependent)
        row[2] = row[0] + row[1];
    Mat5x3 zeroColumn = facultyThree;
    for (auto& row : zeroColumn)
        row[1] = 0;
    Mat5x3 notASolution = facultyThree;
    // One changed entry takes column 2 alone off the solution set.
    notASolution[4][2] = 2;
    const struct {
        const char* what;
        int faculty;
        std::int32_t rank;
        Mat5x3 F;
        std::array<std::int32_t, 3> columns; // verdict of each column
        std::int32_t rankVerdict;
    } cases[] = {
        {"z, u, v free", 3, 2, facultyThree, {0, 0, 0}, 0},
        {"two rows", 10, 2, facultyTen, {0, 0, 0}, 0},
        {"columns swapped", 3, 2, swapped, {0, 0, 0}, 0},
        {"combined and scaled", 3, 2, combined, {0, 0, 0}, 0},
        {"dependent columns", 3, 2, dependent, {1, 1, 1}, 0},
        {"a zero column", 3, 2, zeroColumn, {0, 1, 0}, 0},
        {"a column off the solutions", 3, 2, notASolution, {0, 0, 1}, 0},
        {"the other faculty's system", 3, 2, facultyTen, {1, 1, 1}, 0},
        {"wrong rank", 3, 3, facultyThree, {0, 0, 0}, 1},
    };
    // A dependent set fails as a whole, while a zero column or a non-solution fails alone; the
    // rank is judged apart from F.
    for (const auto& c : cases) {
        Entries e;
        e.rank6 = c.rank;
        e.F6 = c.F;
        e = AfterChain(kVariant, c.faculty, 6, e);
        EXPECT_EQ(e.rank6, c.rankVerdict) << c.what;
        for (const auto& row : e.F6)
            EXPECT_EQ(row, c.columns) << c.what;
    }
}

// The system of the student variant: rows (4, 2, 3, 1), (-3, -5, 4, -1), (-4, 1, 5, 2),
// (-8, 5, 18, 7), right-hand sides 7, -22, -11, -26. Its solutions form the line
// (2, 1, -2, 3) + s (24, -83, -39, 187); the one with u = 0 is (302, 436, -257) / 187
// = (1.6150, 2.3316, -1.3743).
TEST(LinChecker, Task7ParticularSolutionIsNearAnExactSolutionComponentByComponent)
{
    const struct {
        LinChecker::Float4 particular;
        float verdict;
    } cases[] = {
        {{2, 1, -2, 3}, 0.0f},
        {{26, -82, -41, 190}, 0.0f},
        {{1.61f, 2.33f, -1.37f, 0}, 0.0f}, // typed to two decimals
        {{1.615f, 2.332f, -1.374f, 0}, 0.0f},
        {{1.6f, 2.33f, -1.37f, 0}, 1.0f},
        {{2, 1, -2, 2}, 1.0f},
        {{2.0099f, 1, -2, 3}, 0.0f},
        {{2.02f, 1, -2, 3}, 1.0f}, // the line cannot move x by 0.02 without moving y by 0.07
        {{2, 1, -2, 3.0099f}, 0.0f},
        {{NAN, 1, -2, 3}, 1.0f},
        {{INFINITY, 1, -2, 3}, 1.0f},
        {{3e38f, 3e38f, 3e38f, 3e38f}, 1.0f},
    };
    // Both groups get the same typed vector and must share one verdict. 1.6 misses x = 1.6150 by
    // 0.015 and fails; 2.0099 shifts x by 0.0099 and passes.
    for (const auto& c : cases) {
        Entries e;
        e.particular = c.particular;
        e.constants = c.particular;
        e = AfterChain(kVariant, 3, 7, e);
        for (float v : e.particular)
            EXPECT_EQ(v, c.verdict) << c.particular[0] << " " << c.particular[3];
        for (float v : e.constants)
            EXPECT_EQ(v, c.verdict);
    }
}

// The solution with a chosen variable at 0, each component rounded to two decimals, is
// right in every variant where that variable can be free.
TEST(LinChecker, Task7SolutionTypedToTwoDecimalsIsRight)
{
    // Counts the (seed, variable) pairs in which that variable can be 0 on the solution line.
    int tried = 0;
    for (int i = 0; i < 300; ++i) {
        const std::int32_t seed = i * 7919 - 123456;
        lintest::SeedBefore(seed, 3, 7);
        const std::uint32_t start = rnd::state();
        LinTaskData d;
        lintest::Generate(7, 3, d);
        const auto A = lintest::ToVectors(d.task7.A);
        // The null vector of rows 0 to 2 by cofactors; zero when they are dependent.
        std::array<std::int64_t, 4> null{};
        // null[j] is the signed minor of rows 0 to 2 without column j. Each of those rows dotted
        // with null expands a determinant with a repeated row, so it is 0.
        for (int j = 0; j < 4; ++j) {
            std::vector<std::vector<std::int64_t>> minor;
            for (int r = 0; r < 3; ++r) {
                std::vector<std::int64_t> row;
                for (int c = 0; c < 4; ++c)
                    if (c != j)
                        row.push_back(A[r][c]);
                minor.push_back(row);
            }
            null[j] = (j % 2 == 0 ? 1 : -1) * lintest::Determinant(minor);
        }
        lintest::Answers answers;
        rnd::setState(start);
        lintest::Solve(7, 3, answers);
        for (int zeroed = 0; zeroed < 4; ++zeroed) {
            // A zero component means the line never moves that variable, so it cannot be set to 0
            // and the pair is skipped.
            if (null[zeroed] == 0)
                continue;
            ++tried;
            LinChecker::Float4 typed{};
            // s moves along the line from the solver's solution to the point where variable
            // `zeroed` is 0.
            const double s = -static_cast<double>(answers.xyzu[zeroed]) / static_cast<double>(null[zeroed]);
            for (int k = 0; k < 4; ++k) {
                const double exact = answers.xyzu[k] + s * static_cast<double>(null[k]);
                typed[k] = static_cast<float>(std::round(exact * 100) / 100);
            }
            // Set to exactly 0 rather than left at the rounded double.
            typed[zeroed] = 0;
            Entries e;
            e.particular = typed;
            rnd::setState(start);
            Check(7, 3, e);
            ASSERT_EQ(e.particular[0], 0.0f) << "seed " << seed << ", variable " << zeroed << " at 0";
        }
    }
    // More than 600 of the 1200 possible tries must run, so the sweep cannot pass by skipping
    // them.
    EXPECT_GT(tried, 600);
}

// The general solution with one variable free: X = 0.128 U + 1.615, Y = -0.444 U + 2.332,
// Z = -0.209 U - 1.374 for U free; X free gives Y = -3.458 X + 7.917, Z = -1.625 X + 1.25,
// U = 7.792 X - 12.583.
TEST(LinChecker, Task7GeneralSolutionCoefficientsAndFreeVariables)
{
    using Free = LinChecker::Free4;
    using Coefs = LinChecker::Mat4f;
    const Free uFree{false, false, false, true};
    const Free xFree{true, false, false, false};
    // Row v holds x_v's coefficients and column f those of variable f. U's own row holds 9s and
    // the case still passes, so the row of a free variable is not judged.
    const Coefs uCoefs{{{0, 0, 0, 0.13f}, {0, 0, 0, -0.44f}, {0, 0, 0, -0.21f}, {9, 9, 9, 9}}};
    const LinChecker::Float4 uConstants{1.61f, 2.33f, -1.37f, 0};
    Coefs xCoefs{};
    xCoefs[1][0] = -3.46f;
    xCoefs[2][0] = -1.63f;
    xCoefs[3][0] = 7.79f;
    const LinChecker::Float4 xConstants{0, 7.92f, 1.25f, -12.58f};
    Coefs uWrongCoef = uCoefs;
    uWrongCoef[1][3] = -0.46f;
    Coefs uStrayCoef = uCoefs; // a coefficient of a variable that is not free
    uStrayCoef[0][2] = 0.5f;
    const struct {
        const char* what;
        Free free;
        Coefs coefs;
        LinChecker::Float4 constants;
        float verdict;
    } cases[] = {
        {"U free", uFree, uCoefs, uConstants, 0.0f},
        {"X free", xFree, xCoefs, xConstants, 0.0f},
        {"a wrong coefficient", uFree, uWrongCoef, uConstants, 1.0f},
        {"a non-zero unticked column", uFree, uStrayCoef, uConstants, 1.0f},
        {"a wrong constant", uFree, uCoefs, {1.61f, 2.33f, -1.39f, 0}, 1.0f},
        {"U's constants with X ticked", xFree, uCoefs, uConstants, 1.0f},
        {"no free variable", {}, uCoefs, uConstants, 1.0f},
        {"two free variables", {false, false, true, true}, uCoefs, uConstants, 1.0f},
    };
    for (const auto& c : cases) {
        lintest::SeedBefore(kVariant, 3, 7);
        std::int32_t rankA = 3, rankAb = 3;
        // Ranks and particular solution are right in every case, so they come back 0; only the
        // general solution's verdict varies.
        LinChecker::Float4 particular{2, 1, -2, 3};
        LinChecker::Float4 k = c.constants;
        Coefs coefs = c.coefs;
        // One verdict covers all four constants and the whole coefficient matrix.
        LinChecker().CheckLinTask7(&rankA, &rankAb, &particular, &k[0], &k[1], &k[2], &k[3], c.free, &coefs);
        EXPECT_EQ(k, (LinChecker::Float4{c.verdict, c.verdict, c.verdict, c.verdict})) << c.what;
        for (const auto& row : coefs)
            EXPECT_EQ(row, (LinChecker::Float4{c.verdict, c.verdict, c.verdict, c.verdict})) << c.what;
        EXPECT_EQ(particular, LinChecker::Float4{}) << c.what;
        EXPECT_EQ(rankA, 0);
    }
}

// The general solution exactly, for one to three free variables: x + y + z + u = 1
// written four times (rank 1), and the system of VariantNumber 27430 with Faculty 10
// (rank 2: x = 2, 5y - 3z + u = -20). Each expected row lists x_v's constant and its
// coefficients of x, y, z, u, over one denominator.
TEST(LinChecker, GeneralSolutionIsExactForAnyNumberOfFreeVariables)
{
    // Every row is a multiple of (1, 1, 1, 1) with a matching right-hand side, so the rank is 1.
    const Mat4 sum{{{1, 1, 1, 1}, {2, 2, 2, 2}, {-1, -1, -1, -1}, {3, 3, 3, 3}}};
    const std::array<std::int32_t, 4> sumB{1, 2, -1, 3};
    // Rows 0 and 1 differ only in x: subtracting gives 2x = 4, so x = 2, and row 0 then reads 5y -
    // 3z + u = -24 + 4 = -20.
    const Mat4 plane{{{-2, 5, -3, 1}, {-4, 5, -3, 1}, {3, 5, -3, 1}, {-15, 30, -18, 6}}};
    const std::array<std::int32_t, 4> planeB{-24, -28, -14, -150};
    using Row = std::array<std::int64_t, 5>;
    const struct {
        const char* what;
        const Mat4* a;
        const std::array<std::int32_t, 4>* b;
        LinChecker::Free4 free;
        std::int64_t den;
        std::array<Row, 4> rows; // constant, then the coefficients of x, y, z, u
    } cases[] = {
        {"x = 1 - y - z - u", &sum, &sumB, {false, true, true, true}, 1,
         {{{1, 0, -1, -1, -1}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}}},
        {"u = 1 - x - y - z", &sum, &sumB, {true, true, true, false}, 1,
         {{{0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {1, -1, -1, -1, 0}}}},
        {"x = 2, y = -4 + 3/5 z - 1/5 u", &plane, &planeB, {false, false, true, true}, 5,
         {{{10, 0, 0, 0, 0}, {-20, 0, 0, 3, -1}, {0, 0, 0, 5, 0}, {0, 0, 0, 0, 5}}}},
        {"x = 2, u = -20 - 5y + 3z", &plane, &planeB, {false, true, true, false}, 1,
         {{{2, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {-20, 0, -5, 3, 0}}}},
    };
    for (const auto& c : cases) {
        // Empty when the ticked variables cannot be free; otherwise every row shares one positive
        // denominator.
        const std::optional<lin::GeneralSolutionRows> g = lin::GeneralSolution(*c.a, *c.b, c.free);
        ASSERT_TRUE(g) << c.what;
        ASSERT_GT(g->den, 0) << c.what;
        for (int v = 0; v < 4; ++v) {
            // Same rational as row[k] / den, whatever denominator the solution chose.
            EXPECT_EQ(g->constants[v] * c.den, c.rows[v][0] * g->den) << c.what << ", row " << v;
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(g->coefficients[v][f] * c.den, c.rows[v][f + 1] * g->den) << c.what << ", row " << v;
        }
    }
    // Free variables that cannot be free: too few for rank 1, or x, which is fixed.
    EXPECT_FALSE(lin::GeneralSolution(sum, sumB, {false, true, true, false}));
    EXPECT_FALSE(lin::GeneralSolution(plane, planeB, {true, true, false, false}));
}

// Two free variables. Faculty 10, VariantNumber 27430: the solutions are x = 2 with
// 5y - 3z + u = -20, so within the tolerance of x = 2 and with 5y - 3z + u missing -20 by
// less than 9 · 0.01. VariantNumber 18357: -3x + 3y + 4z - u = -4, -4x + 3y - 5z + u = 0.
// And the student variant's line far out, where a float step exceeds 0.01.
TEST(LinChecker, Task7ExactSolutionsAreRightAtAnyMagnitude)
{
    const struct {
        int faculty;
        std::int32_t seed;
        LinChecker::Float4 typed;
        float verdict;
    } cases[] = {
        {10, 27430, {2, -42, -44, 58}, 0.0f},
        {10, 27430, {2, -3, 1, -2}, 0.0f},
        {10, 27430, {2, 100000, 200000, 99980}, 0.0f},
        {10, 27430, {2, -42, -44, 58.0899f}, 0.0f},
        {10, 27430, {2, -42, -44, 58.09f}, 1.0f},
        {10, 27430, {2.0099f, -42, -44, 58}, 0.0f},
        {10, 27430, {2.01f, -42, -44, 58}, 1.0f},
        {10, 18357, {-69.5f, -80.5f, 7.5f, 1}, 0.0f},
        {10, 18357, {-2, -3, 0, 1}, 0.0f},
        {10, 18357, {-69.5f, -80.5f, 7.5f, 2}, 1.0f},
        {3, kVariant, {240002, -829999, -390002, 1870003}, 0.0f},
        {3, kVariant, {240002, -829999, -390002, 1870004}, 1.0f},
    };
    // For (2, -42, -44, 58), 5·(-42) - 3·(-44) + 58 = -20 exactly. 58.0899 misses by 0.0899 and
    // passes, while 58.09 reaches 0.09 and fails. The student variant's point is s = 10000 on its
    // line, where floats step by 0.125, so it stays exact.
    for (const auto& c : cases) {
        Entries e;
        e.particular = c.typed;
        e.constants = c.typed;
        e = AfterChain(c.seed, c.faculty, 7, e);
        const LinChecker::Float4 verdicts{c.verdict, c.verdict, c.verdict, c.verdict};
        EXPECT_EQ(e.particular, verdicts) << c.seed << ": " << c.typed[0] << " " << c.typed[3];
        EXPECT_EQ(e.constants, verdicts) << c.seed << ": " << c.typed[0] << " " << c.typed[3];
    }
}

TEST(LinChecker, Task7Ranks)
{
    const struct {
        int faculty;
        std::int32_t seed, rankA, rankAb, verdictA, verdictAb;
    } cases[] = {
        {3, kVariant, 3, 3, 0, 0}, {3, kVariant, 4, 4, 1, 1}, {3, kVariant, 3, 4, 0, 1},
        {10, 26, 2, 2, 0, 0},      {10, 104, 3, 3, 1, 1},     {10, 1818, 2, 2, 0, 0}, {1, 613, 2, 3, 0, 1},
    };
    for (const auto& c : cases) {
        Entries e;
        e.rankA = c.rankA;
        e.rankAb = c.rankAb;
        // The two ranks are judged apart: (3, 4) in the student variant marks only the augmented
        // rank wrong.
        e = AfterChain(c.seed, c.faculty, 7, e);
        EXPECT_EQ(e.rankA, c.verdictA) << "seed " << c.seed;
        EXPECT_EQ(e.rankAb, c.verdictAb) << "seed " << c.seed;
    }
}

// The student variant's matrix has eigenvalues 1, 3, -2 with eigenvectors
// (1/3, 1/3, 1), (2/7, 1/7, 1), (1/6, 11/12, 1) and characteristic equation
// lambda^3 - 2 lambda^2 - 5 lambda + 6 = 0.
TEST(LinChecker, Task8EigenvaluesTable)
{
    // -2147483647 - 1 = -2^31 and the other factors are even, so the determinant of
    // A - lambda E wraps to 0 in int32.
    const std::int32_t wraps = -2147483647;
    const struct {
        Vec3 typed, verdicts;
    } cases[] = {
        {{1, 3, -2}, {0, 0, 0}},   {{3, -2, 1}, {0, 0, 0}},           {{1, 1, 1}, {0, 0, 0}},
        {{2, 3, -2}, {1, 0, 0}},   {{wraps, INT32_MAX, INT32_MIN}, {1, 1, 1}}, {{0, -1, 6}, {1, 1, 1}},
    };
    // The student variant's A, used only to show the wrap; its trace -3 - 2 + 7 = 2 is minus the
    // first coefficient.
    const Mat3 a{{{-3, -2, 2}, {6, -2, -1}, {-10, -8, 7}}};
    Mat3 shifted = a;
    for (int i = 0; i < 3; ++i)
        shifted[i][i] = i32::sub(a[i][i], wraps);
    ASSERT_EQ(Det3(shifted), 0) << "the wrapped determinant would let it pass";
    for (const auto& c : cases) {
        Entries e;
        e.lambda = c.typed;
        // Any order is accepted, and a right value counts each time it is repeated; 2 is no
        // eigenvalue, so it alone fails.
        EXPECT_EQ(AfterChain(kVariant, 3, 8, e).lambda, c.verdicts) << c.typed[0];
    }
}

TEST(LinChecker, Task8EigenvectorsAndCoefficients)
{
    const float third = 1.0f / 3;
    const struct {
        Vec3 lambda;
        Vec3f row0;
        float verdict0;
    } cases[] = {
        {{1, 3, -2}, {third, third, 1}, 0.0f},
        {{1, 3, -2}, {1, 1, 3}, 0.0f},
        {{1, 3, -2}, {-2, -2, -6}, 0.0f},
        {{1, 3, -2}, {0.33f, 0.33f, 1}, 0.0f},
        {{1, 3, -2}, {0.31f, 0.33f, 1}, 1.0f},
        {{1, 3, -2}, {0.001f, 0.001f, 0.003f}, 1.0f}, // a multiple too small to fix a direction
        {{1, 3, -2}, {0, 0, 0}, 1.0f},
        {{1, 3, -2}, {1, 0, 0}, 1.0f},
        {{1, 3, -2}, {2, 1, 7}, 1.0f},  // the eigenvector of 3, in the row of 1
        {{3, 1, -2}, {2, 1, 7}, 0.0f},  // rows follow the eigenvalues as typed
        {{2, 3, -2}, {third, third, 1}, 1.0f}, // no eigenvector belongs to 2
        {{-2, 3, 1}, {0.17f, 0.92f, 1}, 0.0f},
        {{-2, 3, 1}, {0.15f, 0.92f, 1}, 1.0f},
        {{1, 3, -2}, {NAN, third, 1}, 1.0f},
        {{1, 3, -2}, {INFINITY, 1, 3}, 1.0f},
    };
    for (const auto& c : cases) {
        Entries e;
        e.lambda = c.lambda;
        // Rows 1 and 2 are multiples of the eigenvectors of 3 and -2: (2, 1, 7) = 7 · (2/7, 1/7,
        // 1), and (2, 11, 12) = 12 · (1/6, 11/12, 1).
        e.H = {c.row0, Vec3f{2, 1, 7}, Vec3f{2, 11, 12}};
        // The right coefficients; they come back 0 in every case.
        e.charCoef = {-2, -5, 6};
        e = AfterChain(kVariant, 3, 8, e);
        EXPECT_EQ(e.H[0], (Vec3f{c.verdict0, c.verdict0, c.verdict0})) << c.row0[0] << " " << c.row0[1];
        EXPECT_EQ(e.charCoef, (Vec3{0, 0, 0}));
    }

    // Large components: the row against c·v component by component, c from the largest.
    const struct {
        int faculty;
        std::int32_t seed;
        Vec3 lambda;
        Vec3f row0;
        float verdict0;
    } large[] = {
        {1, 10, {3, 1, -1}, {-19, -7, 1}, 0.0f},
        {1, 10, {3, 1, -1}, {-18.5f, -7, 1}, 1.0f}, // A h - 3 h = (-0.5, 0.5, 0.5)
        {1, 10, {3, 1, -1}, {9.5f, 3.5f, -0.5f}, 0.0f},
        {10, 27, {2, -1, -3}, {2, -11, 1}, 0.0f},
        {10, 27, {2, -1, -3}, {2, -10.5f, 1}, 1.0f},
        {10, 27, {2, -1, -3}, {-0.18f, 1, -0.09f}, 0.0f},
    };
    for (const auto& c : large) {
        Entries e;
        e.lambda = c.lambda;
        e.H[0] = c.row0;
        e = AfterChain(c.seed, c.faculty, 8, e);
        EXPECT_EQ(e.H[0], (Vec3f{c.verdict0, c.verdict0, c.verdict0})) << c.row0[0] << " " << c.row0[1];
    }

    Entries e;
    e.charCoef = {2, -5, -6}; // the equation with the opposite signs
    // Each coefficient is judged alone: -5 is right, and the two flipped signs are not.
    EXPECT_EQ(AfterChain(kVariant, 3, 8, e).charCoef, (Vec3{1, 0, 1}));
}

// Faculty 10, VariantNumber 441: the eigenvalue 3 has the eigenvector (9, -12, 5). A row
// is c times it, c fixed by its middle entry: -2.40 gives c = 0.2 and c·9 = 1.8 exactly.
TEST(LinChecker, Task8EigenvectorsAtTheEdges)
{
    const struct {
        Vec3f row;
        float verdict;
    } cases[] = {
        {{1.81f, -2.40f, 1.00f}, 1.0f}, {{1.79f, -2.40f, 1.00f}, 1.0f},   {{1.8f, -2.4f, 1}, 0.0f},
        {{1.8099f, -2.4f, 1}, 0.0f},    {{0.09f, -0.12f, 0.05f}, 0.0f},   {{0.045f, -0.06f, 0.025f}, 1.0f},
        {{900, -1200, 500}, 0.0f},      {{-0.75f, 1, -0.42f}, 0.0f},      {{-0.75f, 1, -0.43f}, 1.0f},
    };
    for (const auto& c : cases) {
        Entries e;
        e.lambda = {3, 1, -1};
        e.H[0] = c.row;
        // Against 1.8, 1.8099 passes and 1.81 fails. The exact multiple with c = 0.01 passes, but
        // c = 0.005 fails. (-0.75, 1, -0.42) fixes c = -1/12, so 5c = -0.4167: -0.42 misses by
        // 0.0033 and -0.43 by 0.0133.
        e = AfterChain(441, 10, 8, e);
        EXPECT_EQ(e.lambda, (Vec3{0, 0, 0}));
        EXPECT_EQ(e.H[0], (Vec3f{c.verdict, c.verdict, c.verdict})) << c.row[0] << " " << c.row[1] << " " << c.row[2];
    }
}

TEST(LinChecker, Task9JudgesTheMatricesApart)
{
    Entries e;
    e.F9 = {{{11, 8, -2}, {-8, -15, 4}, {5, 14, 6}}};
    e.A2[0][0] = 12345;
    // F9 is judged apart from the squared matrix: F9 comes back 0, and the stray A2 entry comes
    // back 1.
    e = AfterChain(kVariant, 3, 9, e);
    EXPECT_EQ(e.F9, Mat3{});
    EXPECT_EQ(e.A2[0][0], 1);
}

// ---- Properties over many students and all three faculty variants ---------------

// Right entries come back all right; one wrong entry comes back wrong alone (a float
// group as a whole; a wrong eigenvalue also takes its eigenvector row with it).
TEST(LinChecker, RightEntriesPassAndOneWrongEntryFailsAlone)
{
    for (int faculty : {3, 4, 10}) {
        // Faculty 4 runs fewer seeds.
        const int seeds = faculty == 4 ? 6 : 40;
        for (int i = 0; i < seeds; ++i) {
            const std::int32_t seed = i * 7727 - 5000;
            // Each seed walks tasks 1 to 9 in order, and each task starts at the previous task's
            // p.end.
            lintest::Seed(seed);
            for (int task = 1; task <= 9; ++task) {
                SCOPED_TRACE(testing::Message() << "faculty " << faculty << " seed " << seed << " task " << task);
                const Position p = At(rnd::state(), task, faculty);
                const Entries right = RightEntries(task, faculty, static_cast<std::uint32_t>(seed), p.data, p.answers);

                Entries judged = RunFrom(p, task, faculty, right);
                const Verdicts all = Collect(task, faculty, judged);
                for (std::int32_t v : all.ints)
                    ASSERT_EQ(v, 0);
                for (float v : all.groups)
                    ASSERT_EQ(v, 0.0f);

                const std::size_t intCount = all.ints.size();
                for (std::size_t k = 0; k < intCount; ++k) {
                    Entries wrong = right;
                    // A shift of 100, with wrapping, must mark exactly its own group. That is the
                    // entry itself, or for task 6 its whole column of F. For task 8 a wrong
                    // eigenvalue k also marks H row k.
                    std::int32_t& entry = *lintest::JudgedEntries(task, faculty, wrong).ints[k];
                    entry = i32::add(entry, 100);
                    wrong = RunFrom(p, task, faculty, wrong);
                    const Verdicts v = Collect(task, faculty, wrong);
                    for (std::size_t m = 0; m < intCount; ++m)
                        ASSERT_EQ(v.ints[m], SameIntGroup(task, k, m) ? 1 : 0)
                            << "perturbed entry " << k << ", verdict " << m;
                    for (std::size_t g = 0; g < v.groups.size(); ++g)
                        ASSERT_EQ(v.groups[g], task == 8 && g == k ? 1.0f : 0.0f) << "group " << g;
                }
                const std::size_t groupCount = all.groups.size();
                for (std::size_t g = 0; g < groupCount; ++g) {
                    Entries wrong = right;
                    const auto group = lintest::JudgedEntries(task, faculty, wrong).groups[g];
                    float largest = 0;
                    for (const float* f : group)
                        largest = std::max(largest, std::fabs(*f));
                    *group[0] += std::max(largest, 0.5f);
                    wrong = RunFrom(p, task, faculty, wrong);
                    const Verdicts v = Collect(task, faculty, wrong);
                    for (std::int32_t verdict : v.ints)
                        ASSERT_EQ(verdict, 0);
                    for (std::size_t h = 0; h < groupCount; ++h)
                        ASSERT_EQ(v.groups[h], h == g ? 1.0f : 0.0f) << "perturbed group " << g;
                }
                // Every checker run was rewound to p.start; p.end puts the stream at the next
                // task's start.
                rnd::setState(p.end);
            }
        }
    }
}

// Whatever the entries hold, each checker ends where its generator ended, so the
// chain of checkers 1 to k after one seed stays on the stream.
TEST(LinChecker, ChainStaysOnTheStreamWhateverTheEntries)
{
    // Extremes and special floats: the int32 limits, NaN, the infinities, the largest and tiny
    // magnitudes.
    const std::int32_t ints[] = {0, 1, -1, 3, 5, INT32_MAX, INT32_MIN, -2147483647, 1000000};
    const float floats[] = {0.0f, 1.0f, -0.5f, NAN, INFINITY, -INFINITY, 3e38f, 1e-30f};
    for (int faculty : {3, 4, 10}) {
        const int seeds = faculty == 4 ? 10 : 60;
        for (int i = 0; i < seeds; ++i) {
            const std::int32_t seed = i * 15485863 + 7;
            std::vector<std::uint32_t> ends;
            lintest::Seed(seed);
            LinTaskData d;
            for (int task = 1; task <= 9; ++task) {
                lintest::Generate(task, faculty, d);
                ends.push_back(rnd::state());
            }
            Entries e;
            // pick starts at i, so different seeds see the values in different slots.
            unsigned pick = static_cast<unsigned>(i);
            for (int task = 1; task <= 9; ++task) {
                lintest::Judged j = lintest::JudgedEntries(task, faculty, e);
                for (std::int32_t* p : j.ints)
                    *p = ints[pick++ % std::size(ints)];
                for (auto& group : j.groups)
                    for (float* f : group)
                        *f = floats[pick++ % std::size(floats)];
            }
            // The unjudged line choice of task 2 gets arbitrary values too, out-of-range ones
            // included.
            e.expansionNo = ints[pick++ % std::size(ints)];
            e.byColumn = ints[pick++ % std::size(ints)];
            lintest::Seed(seed);
            for (int task = 1; task <= 9; ++task) {
                // The same Entries goes through all nine checkers; each task reads only its own
                // fields, so earlier verdicts never reach a later checker.
                Check(task, faculty, e);
                ASSERT_EQ(rnd::state(), ends[task - 1]) << "faculty " << faculty << " seed " << seed << " task " << task;
            }
        }
    }
}
