#include "engine/Lin_al_test.h"
#include "engine/Geometry.h"
#include "engine/Lin_general.h"
#include "engine/Lin_matrix.h"
#include "engine/Lin_replay.h"
#include "engine/Verdict.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

using namespace lin;

namespace {

using verdict::Judge;
using verdict::Mark;
using verdict::MarkGroup;

__extension__ using Int128 = __int128;

// The solutions as the points of a flat: the general solution for any valid choice of
// free variables, one direction per free variable. None when no choice is valid.
std::optional<verdict::Flat> Solutions(const Task7Draw& d)
{
    const std::int32_t nullity = 4 - Rank(d.A);
    for (unsigned mask = 0; mask < 16; ++mask) {
        if (std::popcount(mask) != nullity)
            continue;
        std::array<bool, 4> free{};
        for (int v = 0; v < 4; ++v)
            free[v] = (mask >> v & 1U) != 0;
        const std::optional<GeneralSolutionRows> g = GeneralSolution(d.A, d.b, free);
        if (!g)
            continue;
        verdict::Flat flat{{g->constants.begin(), g->constants.end()}, g->den, {}};
        for (int f = 0; f < 4; ++f)
            if (free[f]) {
                std::vector<std::int64_t>& direction = flat.directions.emplace_back();
                for (int v = 0; v < 4; ++v)
                    direction.push_back(g->coefficients[v][f]);
            }
        return flat;
    }
    return std::nullopt;
}

using Slots4 = std::array<const float*, 4>;
Slots4 Slots(const LinChecker::Float4& x) { return {&x[0], &x[1], &x[2], &x[3]}; }

// True when x lies within the tolerance, component by component, of an exact solution.
bool NearSolution(const Task7Draw& d, const Slots4& x, const verdict::TypedFloats& typed)
{
    const std::optional<verdict::Flat> solutions = Solutions(d);
    return solutions && verdict::NearFlat(x, *solutions, typed);
}

// The general solution as typed: each shown row (a variable not ticked free) must give
// the true coefficient of every free variable, 0 for every other one, and the true
// constant, all within the tolerance. Rows of free variables are hidden and not read.
bool RightGeneralSolution(const Task7Draw& d, const LinChecker::Free4& free, const LinChecker::Mat4f& coefficients,
                          const Slots4& constants, const verdict::TypedFloats& typed)
{
    const std::optional<GeneralSolutionRows> g = GeneralSolution(d.A, d.b, free);
    if (!g)
        return false;
    for (int v = 0; v < 4; ++v) {
        if (free[v])
            continue;
        if (!verdict::Near(constants[v], verdict::Ratio(g->constants[v], g->den), typed))
            return false;
        for (int other = 0; other < 4; ++other) {
            const verdict::Exact truth =
                free[other] ? verdict::Ratio(g->coefficients[v][other], g->den) : verdict::Whole(0);
            if (other != v && !verdict::Near(&coefficients[v][other], truth, typed))
                return false;
        }
    }
    return true;
}

// The row as a multiple of v (Verdict.h).
bool IsEigenvectorRow(const Vec3f& h, const Vec3& v, const verdict::TypedFloats& typed)
{
    const std::array<std::int64_t, 3> truth{v[0], v[1], v[2]};
    const std::array<const float*, 3> entries{&h[0], &h[1], &h[2]};
    return verdict::NearMultiple(entries, truth, typed);
}

void JudgeRanksAndParticular(const Task7Draw& d, std::int32_t* rankA, std::int32_t* rankAb,
                             LinChecker::Float4* particular, const verdict::TypedFloats& typed)
{
    std::array<std::array<std::int32_t, 5>, 4> augmented{};
    for (int i = 0; i < 4; ++i) {
        std::copy(d.A[i].begin(), d.A[i].end(), augmented[i].begin());
        augmented[i][4] = d.b[i];
    }
    MarkGroup(particular, NearSolution(d, Slots(*particular), typed));
    Judge(rankA, Rank(d.A));
    Judge(rankAb, Rank(augmented));
}

void CheckTask3(Task3Variant variant, Mat3* adjA, Mat3* adjB, Mat3* adjAC, Mat3* X, LinChecker::Int2* dets)
{
    const Task3Draw d = DrawTask3(variant);
    const std::int32_t detA = Det3(d.A);
    const std::int32_t detB = Det3(d.B);
    const Mat3 adjointA = Adjugate(d.A);
    const Mat3 adjointB = Adjugate(d.B);
    const Mat3 r = Multiply(adjointA, d.C);
    Mat3 x = Multiply(r, adjointB); // = detA·detB·X
    for (auto& row : x)
        for (auto& entry : row)
            entry /= detA * detB;
    Judge(adjA, adjointA);
    Judge(adjB, adjointB);
    Judge(adjAC, r);
    Judge(X, x);
    Judge(&(*dets)[0], detA);
    Judge(&(*dets)[1], detB);
}

bool SolvesHomogeneous(const Mat3x5& m, const Mat5x3& F, int column)
{
    bool nonZero = false;
    for (int k = 0; k < 5; ++k)
        nonZero = nonZero || F[k][column] != 0;
    for (const auto& row : m) {
        Int128 sum = 0;
        for (int k = 0; k < 5; ++k)
            sum += static_cast<Int128>(row[k]) * F[k][column];
        if (sum != 0)
            return false;
    }
    return nonZero;
}

// Solutions of the system are fixed by their z, u, v (the block in x, y has determinant
// +-1), so solutions are independent exactly when those parts are.
bool Independent(const Mat5x3& F, const std::vector<int>& columns)
{
    const auto at = [&F](int row, int column) { return static_cast<Int128>(F[row][column]); };
    if (columns.size() < 2)
        return true;
    const int p = columns[0], q = columns[1];
    const Int128 cross[3] = {at(3, p) * at(4, q) - at(4, p) * at(3, q), at(4, p) * at(2, q) - at(2, p) * at(4, q),
                             at(2, p) * at(3, q) - at(3, p) * at(2, q)};
    if (columns.size() == 2)
        return cross[0] != 0 || cross[1] != 0 || cross[2] != 0;
    const int r = columns[2];
    return at(2, r) * cross[0] + at(3, r) * cross[1] + at(4, r) * cross[2] != 0;
}

// Any basis of the solutions is right: a column is right when it is a non-zero solution
// of the shown system, and solution columns that depend on each other are all wrong.
void CheckTask6(const Task6Draw& d, std::int32_t* rank, Mat5x3* F)
{
    Judge(rank, 2); // the basic block has determinant +-1 and the third row depends on the others
    std::vector<int> solutions;
    for (int c = 0; c < 3; ++c)
        if (SolvesHomogeneous(d.M, *F, c))
            solutions.push_back(c);
    const bool independent = Independent(*F, solutions);
    for (int c = 0; c < 3; ++c) {
        const bool right = independent && std::find(solutions.begin(), solutions.end(), c) != solutions.end();
        for (auto& row : *F)
            Mark(&row[c], right);
    }
}

} // namespace

void LinChecker::CheckLinTask1(std::int32_t* detA, std::int32_t* detB, std::int32_t* detAB, std::int32_t* detBA,
                               Mat3* AB, Mat3* BA) const
{
    const Task1Draw d = DrawTask1();
    const std::int32_t dA = Det3(d.A);
    const std::int32_t dB = Det3(d.B);
    Judge(detA, dA);
    Judge(detB, dB);
    Judge(detAB, dA * dB);
    Judge(detBA, dA * dB);
    Judge(AB, Multiply(d.A, d.B));
    Judge(BA, Multiply(d.B, d.A));
}

void LinChecker::CheckLinTask2(const std::int32_t* expansionNo, Int4* mult, Mat3* minor1, Mat3* minor2,
                               Mat3* minor3, Mat3* minor4, std::int32_t* det, const std::int32_t* byColumn,
                               Int4* minorDet) const
{
    const Task2Draw d = DrawTask2();
    const std::int32_t n = *expansionNo;
    const std::int32_t column = *byColumn;
    Mat3* const minors[4] = {minor1, minor2, minor3, minor4};
    Judge(det, Det4(d.M));

    // An expansion number or direction out of range names no line of M to compare with.
    if (n < 1 || n > 4 || (column != 0 && column != 1)) {
        MarkGroup(mult, false);
        MarkGroup(minorDet, false);
        for (Mat3* minor : minors)
            for (Vec3& row : *minor)
                MarkGroup(&row, false);
        return;
    }
    const int line = n - 1;
    for (int j = 0; j < 4; ++j) {
        const int row = column == 1 ? j : line;
        const int col = column == 1 ? line : j;
        Judge(&(*mult)[j], d.M[row][col]); // the plain entry, without the cofactor's sign
        const Mat3 minor = Minor(d.M, row, col);
        Judge(minors[j], minor);
        Judge(&(*minorDet)[j], Det3(minor));
    }
}

void LinChecker::CheckLinTask3(Mat3* adjA, Mat3* adjB, Mat3* adjAC, Mat3* X, Int2* dets) const
{
    CheckTask3(Task3Variant::AXB, adjA, adjB, adjAC, X, dets);
}

void LinChecker::CheckLinTask3DetB1(Mat3* adjA, Mat3* adjB, Mat3* adjAC, Mat3* X, Int2* dets) const
{
    CheckTask3(Task3Variant::DetB1, adjA, adjB, adjAC, X, dets);
}

void LinChecker::CheckLinTask3AX(Mat3* adjA, Mat3* X, std::int32_t* detA) const
{
    const Task3Draw d = DrawTask3(Task3Variant::AX);
    const std::int32_t dA = Det3(d.A);
    const Mat3 adjointA = Adjugate(d.A);
    Mat3 x = Multiply(adjointA, d.C); // = dA·X
    for (auto& row : x)
        for (auto& entry : row)
            entry /= dA;
    Judge(adjA, adjointA);
    Judge(X, x);
    Judge(detA, dA);
}

void LinChecker::CheckLinTask4(std::int32_t* rank) const { Judge(rank, Rank(DrawTask4().M)); }

void LinChecker::CheckLinTask5(Vec3* xyz) const
{
    const Task5Draw d = DrawTask5();
    for (int i = 0; i < 3; ++i)
        Judge(&(*xyz)[i], d.solution[i]);
}

void LinChecker::CheckLinTask6(std::int32_t* rank, Mat5x3* F) const { CheckTask6(DrawTask6(), rank, F); }

void LinChecker::CheckLinTask6TwoRows(std::int32_t* rank, Mat5x3* F) const
{
    CheckTask6(DrawTask6TwoRows(), rank, F);
}

void LinChecker::CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2,
                               float* c3, float* c4, const verdict::TypedFloats& typed) const
{
    const Task7Draw d = DrawTask7();
    const bool constantsRight = NearSolution(d, {c1, c2, c3, c4}, typed);
    for (float* c : {c1, c2, c3, c4})
        Mark(c, constantsRight);
    JudgeRanksAndParticular(d, rankA, rankAb, particular, typed);
}

void LinChecker::CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2,
                               float* c3, float* c4, const Free4& free, Mat4f* coefficients,
                               const verdict::TypedFloats& typed) const
{
    const Task7Draw d = DrawTask7();
    const bool right = RightGeneralSolution(d, free, *coefficients, {c1, c2, c3, c4}, typed);
    for (float* c : {c1, c2, c3, c4})
        Mark(c, right);
    for (auto& row : *coefficients)
        MarkGroup(&row, right);
    JudgeRanksAndParticular(d, rankA, rankAb, particular, typed);
}

void LinChecker::CheckLinTask8(Vec3* lambda, Mat3f* H, Vec3* charCoef, const verdict::TypedFloats& typed) const
{
    const Task8Draw d = DrawTask8();
    for (int k = 0; k < 3; ++k) {
        const std::int32_t typedLambda = (*lambda)[k];
        const bool isEigenvalue = IsEigenvalue(d.A, typedLambda);
        // Row k belongs to the eigenvalue typed in place k; for anything else no
        // non-zero vector satisfies (A - lambda E) h = 0.
        const bool rowRight = isEigenvalue && IsEigenvectorRow((*H)[k], IntegerEigenvector(d.A, typedLambda), typed);
        Mark(&(*lambda)[k], isEigenvalue);
        MarkGroup(&(*H)[k], rowRight);
    }
    const CharPoly p = CharacteristicPolynomial(d.A);
    Judge(&(*charCoef)[0], p.c2);
    Judge(&(*charCoef)[1], p.c1);
    Judge(&(*charCoef)[2], p.c0);
}

void LinChecker::CheckLinTask9(Mat3* A2, Mat3* aA2, Mat3* bA, Mat3* F) const
{
    const Task9Draw d = DrawTask9();
    const Mat3 square = Multiply(d.A, d.A);
    const std::int32_t a = d.coef[0], b = d.coef[1], c = d.coef[2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Judge(&(*A2)[i][j], square[i][j]);
            Judge(&(*aA2)[i][j], a * square[i][j]);
            Judge(&(*bA)[i][j], b * d.A[i][j]);
            Judge(&(*F)[i][j], a * square[i][j] + b * d.A[i][j] + (i == j ? c : 0));
        }
}
