/*
 * Builds, for a variant and faculty, the texts a student who solved each linear algebra task right
 * types into the training and test windows, keyed by N of EditN. Each task's data come from
 * reseeding the global rnd stream with the variant and replaying the generators through that task.
 * Answers taken from LinSolver first seek the stream to where that task's solver starts.
 * RightTrainingTexts fills a tab's fields from these data and solvers. RightTestTexts copies a
 * subset of them or recomputes X, F and f(A) the same way. Every call reseeds the shared stream,
 * so it moves that stream for anyone drawing from it afterwards.
 */
#pragma once
// The texts a student who solved a linear algebra task right types into the training
// and test windows' fields, keyed by N of EditN.
#include "engine/Lin_al_otv.h"
#include "engine/Lin_matrix.h"
#include "engine/Geometry.h"
#include "statements/ReplayGenerators.h"
#include "ui/Convert.h"
#include "engine/Rng.h"
#include <array>
#include <map>
#include <string>

namespace lintexts {

using Texts = std::map<int, std::string>;

// Seeding must come before the replay. The variant's bits are reused as an unsigned seed, so
// negative variants are valid too.
inline LinTaskData DataUpTo(std::int32_t variant, std::int32_t faculty, int task)
{
    LinTaskData data{};
    rnd::srand(static_cast<std::uint32_t>(variant));
    statements::ReplayLinGenerators(faculty, task, data);
    return data;
}

// Leaves the stream where task's solver starts.
inline void SeekTask(std::int32_t variant, std::int32_t faculty, int task)
{
    (void)DataUpTo(variant, faculty, task - 1);
}

// Row by row, M[r][c] goes to firstEdit+3r+c; down columns it goes to firstEdit+3c+r. With
// firstEdit 56, M[0][1] lands in 57 row-wise and in 59 down columns.
inline void PutGrid(Texts& t, int firstEdit, const Mat3& M, bool downColumns = false)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[firstEdit + (downColumns ? 3 * c + r : 3 * r + c)] = std::to_string(M[r][c]);
}

// A copy of M with every entry multiplied by k in int32.
inline Mat3 Scaled(std::int32_t k, const Mat3& M)
{
    Mat3 out = M;
    for (auto& row : out)
        for (auto& v : row)
            v *= k;
    return out;
}

inline Mat3 TrueX(std::int32_t variant, std::int32_t faculty)
{
    // The seek must come first, since the solver draws from the stream it leaves. Faculty 10
    // solves AX=C, faculty 4 its own AXB=C data, the rest the ordinary AXB=C.
    SeekTask(variant, faculty, 3);
    Mat3 X{};
    const LinSolver solver;
    if (faculty == 10)
        solver.SolveLinTask3AX(&X);
    else if (faculty == 4)
        solver.SolveLinTask3DetB1(&X);
    else
        solver.SolveLinTask3(&X);
    return X;
}

inline Mat5x3 TrueF(std::int32_t variant, std::int32_t faculty)
{
    // F is the fundamental system of task 6's matrix: five rows, three columns.
    return lin::FundamentalSystem(DataUpTo(variant, faculty, 6).task6.M);
}

// Column c fills edits 187+5c to 191+5c, top to bottom, so F[2][1] goes to 194.
inline void PutF(Texts& t, const Mat5x3& F)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            t[187 + 5 * c + r] = std::to_string(F[r][c]);
}

inline Vec3 TrueXyz(std::int32_t variant, std::int32_t faculty)
{
    SeekTask(variant, faculty, 5);
    Vec3 xyz{};
    LinSolver().SolveLinTask5(&xyz[0], &xyz[1], &xyz[2]);
    return xyz;
}

// The solver's int32 solution X, Y, Z, U of task 7, read after seeking the stream to task 7.
inline std::array<std::int32_t, 4> TrueXyzu(std::int32_t variant, std::int32_t faculty)
{
    SeekTask(variant, faculty, 7);
    std::array<std::int32_t, 4> s{};
    LinSolver().SolveLinTask7(&s[0], &s[1], &s[2], &s[3]);
    return s;
}

// The null vector of task 7's system by cofactors of its first three rows, which the
// generator makes independent in the variants the tests use.
inline std::array<std::int64_t, 4> Task7Null(std::int32_t variant, std::int32_t faculty)
{
    // For each j, m is the first three rows of A with column j dropped. Its determinant, taken
    // along the first row with alternating sign over j, gives a vector whose product with each of
    // those rows is zero. This works like a cross product in four dimensions. int64 keeps the
    // triple products from overflowing.
    const auto A = DataUpTo(variant, faculty, 7).task7.A;
    std::array<std::int64_t, 4> null{};
    for (int j = 0; j < 4; ++j) {
        std::int64_t m[3][3]{};
        for (int r = 0; r < 3; ++r) {
            int k = 0;
            for (int c = 0; c < 4; ++c)
                if (c != j)
                    m[r][k++] = A[r][c];
        }
        const std::int64_t det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        null[j] = j % 2 == 0 ? det : -det;
    }
    return null;
}

// The variable a student ticks free in task 7's general solution: the last that can be.
inline int Task7FreeVariable(std::int32_t variant, std::int32_t faculty)
{
    const auto null = Task7Null(variant, faculty);
    // Scans from U (3) down to X (0), so for a null vector (2, 0, 5, 0) Z is taken as free; -1 if
    // all entries are zero.
    for (int v = 3; v >= 0; --v)
        if (null[v] != 0)
            return v;
    return -1;
}

// The rows of task 7's general solution that stay shown with that variable ticked.
inline std::array<bool, 4> Task7RowsShown(std::int32_t variant, std::int32_t faculty)
{
    std::array<bool, 4> shown{true, true, true, true};
    // The free variable's own row is hidden once it is ticked.
    shown[static_cast<std::size_t>(Task7FreeVariable(variant, faculty))] = false;
    return shown;
}

// The coefficient edits of the general solution's rows X, Y, Z, U over the other variables.
inline constexpr int kTask7RowEdits[4][3] = {{166, 167, 168}, {170, 171, 172}, {174, 175, 176}, {178, 179, 180}};
// The constant term of rows X, Y, Z, U in that order.
inline constexpr int kTask7ConstantEdits[4] = {108, 181, 182, 183};

inline void PutEigenpairs(Texts& t, std::int32_t variant, std::int32_t faculty)
{
    // Eigenvalue k goes to 109+4k and its vector's components to the next three edits, so k=2
    // fills 117 to 120.
    SeekTask(variant, faculty, 8);
    Vec3 lambda{};
    Mat3 V{};
    LinSolver().SolveLinTask8(&lambda, &V);
    for (int k = 0; k < 3; ++k) {
        t[109 + 4 * k] = std::to_string(lambda[k]);
        for (int i = 0; i < 3; ++i)
            t[110 + 4 * k + i] = std::to_string(V[i][k]); // any multiple of the eigenvector
    }
}

inline Mat3 TrueFA(std::int32_t variant, std::int32_t faculty)
{
    // f(A) = coef[0]·A² + coef[1]·A + coef[2]·I, entry by entry.
    const auto d = DataUpTo(variant, faculty, 9).task9;
    const Mat3 A2 = lin::Multiply(d.A, d.A);
    Mat3 F{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            F[i][j] = d.coef[0] * A2[i][j] + d.coef[1] * d.A[i][j] + (i == j ? d.coef[2] : 0);
    return F;
}

// Task 2 expanded along row or column `line` (1 to 4).
inline Texts Task2Expansion(std::int32_t variant, int line, bool byColumn)
{
    // Task 2's matrix is always drawn with faculty 3's generators, whatever the faculty. Edit 13
    // holds the line and 14 the determinant.
    const Mat4 M = DataUpTo(variant, 3, 2).task2.M;
    Texts t{{13, std::to_string(line)}, {14, std::to_string(lin::Det4(M))}};
    for (int j = 0; j < 4; ++j) {
        // Term j takes M[row][col] into 15+10j and its minor into 16+10j to 24+10j. The first
        // minor is written row-wise and the rest down columns; the minor's determinant goes to
        // 65+j. Expanding along row 2 puts M[1][1] in 25 and the second minor's determinant in 66.
        const int row = byColumn ? j : line - 1;
        const int col = byColumn ? line - 1 : j;
        const Mat3 minor = lin::Minor(M, row, col);
        t[15 + 10 * j] = std::to_string(M[row][col]);
        PutGrid(t, 16 + 10 * j, minor, j > 0);
        t[65 + j] = std::to_string(Det3(minor));
    }
    return t;
}

inline Texts RightTrainingTexts(int tab, std::int32_t variant, std::int32_t faculty)
{
    Texts t;
    switch (tab) {
    case 1: {
        const auto d = DataUpTo(variant, faculty, 1).task1;
        // det A·det B is the answer to both products, so it is typed at 12 and at 55. AB fills 3
        // to 11 row by row, and BA fills 56 to 64 down columns.
        const std::int32_t dA = Det3(d.A), dB = Det3(d.B);
        t = {{1, std::to_string(dA)}, {2, std::to_string(dB)}, {12, std::to_string(dA * dB)},
             {55, std::to_string(dA * dB)}};
        PutGrid(t, 3, lin::Multiply(d.A, d.B));
        PutGrid(t, 56, lin::Multiply(d.B, d.A), true);
        break;
    }
    case 2: t = Task2Expansion(variant, 1, false); break;
    case 3: {
        const auto d = DataUpTo(variant, faculty, 3).task3;
        const Mat3 adjA = lin::Adjugate(d.A);
        PutGrid(t, 69, adjA);
        t[78] = std::to_string(Det3(d.A));
        // Faculty 10 has no B, so X goes to 89, where the other faculties put adj A·C.
        if (faculty == 10) {
            PutGrid(t, 89, TrueX(variant, faculty));
        } else {
            PutGrid(t, 79, lin::Adjugate(d.B));
            PutGrid(t, 89, lin::Multiply(adjA, d.C));
            PutGrid(t, 99, TrueX(variant, faculty));
            t[88] = std::to_string(Det3(d.B));
        }
        break;
    }
    case 4: t[160] = std::to_string(lin::Rank(DataUpTo(variant, faculty, 4).task4.M)); break;
    case 5: {
        const Vec3 xyz = TrueXyz(variant, faculty);
        for (int i = 0; i < 3; ++i)
            t[157 + i] = std::to_string(xyz[i]);
        break;
    }
    case 6:
        // These three texts are fixed and the same in every variant.
        t = {{173, "2"}, {202, "5"}, {203, "3"}};
        PutF(t, TrueF(variant, faculty));
        break;
    case 7: {
        const auto d = DataUpTo(variant, faculty, 7).task7;
        // The augmented matrix [A | b], whose rank goes to 169 beside A's rank at 165.
        std::array<std::array<std::int32_t, 5>, 4> Ab{};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                Ab[i][j] = d.A[i][j];
            Ab[i][4] = d.b[i];
        }
        t = {{165, std::to_string(lin::Rank(d.A))}, {169, std::to_string(lin::Rank(Ab))}};
        const auto s = TrueXyzu(variant, faculty);
        for (int i = 0; i < 4; ++i)
            t[161 + i] = std::to_string(s[i]);
        // The general solution with one variable free, typed to two decimals; the free
        // variable's own row is hidden and left alone.
        const int f = Task7FreeVariable(variant, faculty);
        const auto null = Task7Null(variant, faculty);
        for (int r = 0; r < 4; ++r) {
            if (r == f)
                continue;
            // Each solution is s + t·null, so x_r = s_r − s_f·slope + slope·x_f with slope =
            // null[r]/null[f]. For null[r]=2, null[f]=4, s_r=3 and s_f=2, the coefficient is
            // "0.50" and the constant "2.00". The other variables' coefficients are "0".
            const double slope = static_cast<double>(null[r]) / static_cast<double>(null[f]);
            int k = 0;
            for (int v = 0; v < 4; ++v)
                if (v != r)
                    t[kTask7RowEdits[r][k++]] = v == f ? ui::FloatToStrFixed(slope, 2, '.') : "0";
            t[kTask7ConstantEdits[r]] = ui::FloatToStrFixed(s[r] - s[f] * slope, 2, '.');
        }
        break;
    }
    case 8: {
        PutEigenpairs(t, variant, faculty);
        const auto p = lin::CharacteristicPolynomial(DataUpTo(variant, faculty, 8).task8.A);
        // The characteristic polynomial's coefficients c2, c1 and c0 go to 184, 185 and 186.
        t[184] = std::to_string(p.c2);
        t[185] = std::to_string(p.c1);
        t[186] = std::to_string(p.c0);
        break;
    }
    case 9: {
        const auto d = DataUpTo(variant, faculty, 9).task9;
        const Mat3 A2 = lin::Multiply(d.A, d.A);
        PutGrid(t, 121, A2);
        PutGrid(t, 130, Scaled(d.coef[0], A2));
        PutGrid(t, 139, Scaled(d.coef[1], d.A));
        PutGrid(t, 148, TrueFA(variant, faculty));
        break;
    }
    default: break;
    }
    return t;
}

inline Texts RightTestTexts(int tab, std::int32_t variant, std::int32_t faculty)
{
    const Texts training = RightTrainingTexts(tab, variant, faculty);
    Texts t;
    // take copies the named edits with at(), which throws if the training texts lack one. Tabs 3,
    // 6 and 9 instead recompute only the final X, F or f(A) fields.
    auto take = [&](std::initializer_list<int> edits) {
        for (int e : edits)
            t[e] = training.at(e);
    };
    switch (tab) {
    case 1: take({1, 2, 12, 55}); break;
    case 2: take({14}); break;
    case 3: PutGrid(t, 99, TrueX(variant, faculty)); break;
    case 4: take({160}); break;
    case 5: take({157, 158, 159}); break;
    case 6: PutF(t, TrueF(variant, faculty)); break;
    case 7: take({161, 162, 163, 164}); break;
    case 8: take({109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}); break;
    case 9: PutGrid(t, 148, TrueFA(variant, faculty)); break;
    default: break;
    }
    return t;
}

} // namespace lintexts
