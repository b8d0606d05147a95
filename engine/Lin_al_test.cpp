#include "Lin_al_test.h"
#include "Geometry.h"
#include "Lin_matrix.h"
#include "Lin_replay.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace lin;

namespace {

constexpr double kTolerance = 0.01;

void Judge(std::int32_t& entry, std::int64_t truth) { entry = entry == truth ? 0 : 1; }

void Judge(Mat3& entries, const Mat3& truth)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Judge(entries[i][j], truth[i][j]);
}

template <typename Shape>
void MarkAllWrong(Shape& entries)
{
    for (auto& row : entries)
        std::fill(row.begin(), row.end(), 1);
}

// The float a residual is rounded to; beyond the float range it is no finite number.
double RoundedToFloat(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(static_cast<float>(value));
}

// True when x solves every equation of the system within the tolerance; a residual
// that is no finite number fails.
bool SolvesSystem(const Task7Draw& d, const std::array<float, 4>& x)
{
    for (int i = 0; i < 4; ++i) {
        double r = 0;
        for (int k = 0; k < 4; ++k)
            r += static_cast<double>(d.A[i][k]) * static_cast<double>(x[k]);
        if (!(std::fabs(RoundedToFloat(r) - d.b[i]) < kTolerance))
            return false;
    }
    return true;
}

// True when h is a non-zero multiple of v: scaled so that its largest component has
// magnitude 1, some multiple s·v lies within the tolerance in every component. The
// scaling makes 0.33, 0.33, 1 as right as 1, 1, 3 for (1/3, 1/3, 1), and keeps a
// vector too small to tell apart from zero from passing.
bool IsMultipleOf(const Vec3f& h, const Vec3& v)
{
    double largest = 0;
    for (float component : h) {
        if (!std::isfinite(component))
            return false;
        largest = std::max(largest, std::fabs(static_cast<double>(component)));
    }
    if (largest == 0)
        return false;
    // The open intervals of s allowed by each component must overlap.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        const double u = static_cast<double>(h[i]) / largest;
        if (v[i] == 0) {
            if (!(std::fabs(u) < kTolerance))
                return false;
            continue;
        }
        double a = (u - kTolerance) / v[i];
        double b = (u + kTolerance) / v[i];
        if (a > b)
            std::swap(a, b);
        low = std::max(low, a);
        high = std::min(high, b);
    }
    return low < high;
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
    Judge(*adjA, adjointA);
    Judge(*adjB, adjointB);
    Judge(*adjAC, r);
    Judge(*X, x);
    Judge((*dets)[0], detA);
    Judge((*dets)[1], detB);
}

void CheckTask6(const Task6Draw& d, std::int32_t* rank, Mat5x3* F)
{
    const Mat5x3 g = FundamentalSystem(d.M);
    Judge(*rank, 2); // the basic block has determinant +-1 and the third row depends on the others
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            Judge((*F)[r][c], g[r][c]);
}

} // namespace

void LinChecker::CheckLinTask1(std::int32_t* detA, std::int32_t* detB, std::int32_t* detAB, std::int32_t* detBA,
                               Mat3* AB, Mat3* BA) const
{
    const Task1Draw d = DrawTask1();
    const std::int32_t dA = Det3(d.A);
    const std::int32_t dB = Det3(d.B);
    Judge(*detA, dA);
    Judge(*detB, dB);
    Judge(*detAB, dA * dB);
    Judge(*detBA, dA * dB);
    Judge(*AB, Multiply(d.A, d.B));
    Judge(*BA, Multiply(d.B, d.A));
}

void LinChecker::CheckLinTask2(const std::int32_t* expansionNo, Int4* mult, Mat3* minor1, Mat3* minor2,
                               Mat3* minor3, Mat3* minor4, std::int32_t* det, const std::int32_t* byColumn,
                               Int4* minorDet) const
{
    const Task2Draw d = DrawTask2();
    const std::int32_t n = *expansionNo;
    const std::int32_t column = *byColumn;
    Mat3* const minors[4] = {minor1, minor2, minor3, minor4};
    Judge(*det, Det4(d.M));

    // An expansion number or direction out of range names no line of M to compare with.
    if (n < 1 || n > 4 || (column != 0 && column != 1)) {
        mult->fill(1);
        minorDet->fill(1);
        for (Mat3* minor : minors)
            MarkAllWrong(*minor);
        return;
    }
    const int line = n - 1;
    for (int j = 0; j < 4; ++j) {
        const int row = column == 1 ? j : line;
        const int col = column == 1 ? line : j;
        Judge((*mult)[j], d.M[row][col]); // the plain entry, without the cofactor's sign
        const Mat3 minor = Minor(d.M, row, col);
        Judge(*minors[j], minor);
        Judge((*minorDet)[j], Det3(minor));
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
    Judge(*adjA, adjointA);
    Judge(*X, x);
    Judge(*detA, dA);
}

void LinChecker::CheckLinTask4(std::int32_t* rank) const { Judge(*rank, Rank(DrawTask4().M)); }

void LinChecker::CheckLinTask5(Vec3* xyz) const
{
    const Task5Draw d = DrawTask5();
    for (int i = 0; i < 3; ++i)
        Judge((*xyz)[i], d.solution[i]);
}

void LinChecker::CheckLinTask6(std::int32_t* rank, Mat5x3* F) const { CheckTask6(DrawTask6(), rank, F); }

void LinChecker::CheckLinTask6TwoRows(std::int32_t* rank, Mat5x3* F) const
{
    CheckTask6(DrawTask6TwoRows(), rank, F);
}

void LinChecker::CheckLinTask7(std::int32_t* rankA, std::int32_t* rankAb, Float4* particular, float* c1, float* c2,
                               float* c3, float* c4) const
{
    const Task7Draw d = DrawTask7();
    std::array<std::array<std::int32_t, 5>, 4> augmented{};
    for (int i = 0; i < 4; ++i) {
        std::copy(d.A[i].begin(), d.A[i].end(), augmented[i].begin());
        augmented[i][4] = d.b[i];
    }

    const float constantsVerdict = SolvesSystem(d, {*c1, *c2, *c3, *c4}) ? 0.0f : 1.0f;
    *c1 = *c2 = *c3 = *c4 = constantsVerdict;
    particular->fill(SolvesSystem(d, *particular) ? 0.0f : 1.0f);
    Judge(*rankA, Rank(d.A));
    Judge(*rankAb, Rank(augmented));
}

void LinChecker::CheckLinTask8(Vec3* lambda, Mat3f* H, Vec3* charCoef) const
{
    const Task8Draw d = DrawTask8();
    for (int k = 0; k < 3; ++k) {
        const std::int32_t typed = (*lambda)[k];
        const bool isEigenvalue = IsEigenvalue(d.A, typed);
        // Row k belongs to the eigenvalue typed in place k; for anything else no
        // non-zero vector satisfies (A - lambda E) h = 0.
        const bool rowRight = isEigenvalue && IsMultipleOf((*H)[k], IntegerEigenvector(d.A, typed));
        (*lambda)[k] = isEigenvalue ? 0 : 1;
        (*H)[k].fill(rowRight ? 0.0f : 1.0f);
    }
    const CharPoly p = CharacteristicPolynomial(d.A);
    Judge((*charCoef)[0], p.c2);
    Judge((*charCoef)[1], p.c1);
    Judge((*charCoef)[2], p.c0);
}

void LinChecker::CheckLinTask9(Mat3* A2, Mat3* aA2, Mat3* bA, Mat3* F) const
{
    const Task9Draw d = DrawTask9();
    const Mat3 square = Multiply(d.A, d.A);
    const std::int32_t a = d.coef[0], b = d.coef[1], c = d.coef[2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Judge((*A2)[i][j], square[i][j]);
            Judge((*aA2)[i][j], a * square[i][j]);
            Judge((*bA)[i][j], b * d.A[i][j]);
            Judge((*F)[i][j], a * square[i][j] + b * d.A[i][j] + (i == j ? c : 0));
        }
}
