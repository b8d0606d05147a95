/*
 * Regenerates each task's matrices from the shared random stream, so solvers and checkers rebuild
 * exactly what the generators showed. Tasks 1 and 3 draw through a OneZeroStream started at
 * rnd::state() and store its state back; the others call rnd::rand and EntryDraw directly. Most
 * draws sit in rejection loops, and the number and order of calls in each function fix every later
 * value on the stream.
 */
#include "engine/Lin_replay.h"
#include "engine/Draws.h"
#include "engine/Geometry.h"
#include "engine/Lin_matrix.h"
#include "engine/Rng.h"
#include "engine/OneZeroDraws.h"
#include <cstdlib>

// Every value drawn here is a few units at most and every product stays far inside
// int32, so the arithmetic below cannot overflow.
namespace lin {
namespace {

using draws::EntryDraw;

// The test task 3 applies to X. Its third product is X10*X21*X20, not X10*X21*X02,
// so it is not the determinant; issued variants were drawn with exactly this value.
std::int32_t Task3AcceptanceValue(const Mat3& x)
{
    return x[0][0] * x[1][1] * x[2][2] + x[0][1] * x[1][2] * x[2][0] + x[1][0] * x[2][1] * x[2][0] -
           (x[2][0] * x[1][1] * x[0][2] + x[2][1] * x[1][2] * x[0][0] + x[0][1] * x[1][0] * x[2][2]);
}

bool AllWithin(const Mat3& m, std::int32_t limit)
{
    for (const auto& row : m)
        for (std::int32_t entry : row)
            if (std::abs(entry) > limit)
                return false;
    return true;
}

Task3Draw DrawTask3From(OneZeroStream& matrices, Task3Variant variant)
{
    Task3Draw d;
    // A C with an entry beyond 20 in size restarts the whole attempt, A and B included, and the
    // stream advances over every rejected attempt.
    for (;;) {
        do {
            // A must be invertible. The checkers divide adj(A)·C·adj(B) by det A·det B, which is
            // exact because C = A·X·B.
            d.A = matrices.Next<5>();
        } while (Det3(d.A) == 0);

        if (variant == Task3Variant::AX) {
            // The identity makes C = A·X below and consumes no draws.
            d.B = Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        } else if (variant == Task3Variant::DetB1) {
            // Hundreds of attempts on average, millions of draws for some students.
            d.B = matrices.NextUntilUnitDet();
        } else {
            do {
                d.B = matrices.Next<4>();
            } while (Det3(d.B) == 0);
        }

        do {
            d.X = matrices.Next<4>();
        } while (Task3AcceptanceValue(d.X) == 0);

        const Mat3 p = Multiply(d.A, d.X);
        d.C = variant == Task3Variant::AX ? p : Multiply(p, d.B);
        if (AllWithin(d.C, 20))
            return d;
    }
}

// +1 when rand() % 2 = 1, -1 otherwise: the diagonal signs of task 8.
std::int32_t UnitDraw() { return rnd::rand() % 2 == 1 ? 1 : -1; }

} // namespace

Task1Draw DrawTask1()
{
    Task1Draw d;
    OneZeroStream matrices(rnd::state(), OneZeroStream::Ahead::OneAtATime);
    std::int32_t det = 0;
    do {
        d.A = matrices.Next<5>();
        det = Det3(d.A);
    } while (std::abs(det) > 8 || det == 0);
    do {
        d.B = matrices.Next<5>();
        det = Det3(d.B);
    } while (std::abs(det) > 8 || det == 0 || d.B == d.A);
    // Writing the state back lets the next rnd draw continue exactly where the matrices ended.
    rnd::setState(matrices.State());
    return d;
}

Task2Draw DrawTask2()
{
    Task2Draw d;
    for (auto& row : d.M)
        for (auto& entry : row)
            entry = EntryDraw(5);
    // a picks one of the nine cells of the top-left 3 by 3 block, and b must lie in another row
    // and column. Example: a = 4 zeroes (1, 1); b = 3, cell (1, 0), is redrawn, while b = 0, cell
    // (0, 0), is kept.
    const int a = rnd::rand() % 9;
    d.M[a / 3][a % 3] = 0;
    int b = 0;
    do {
        b = rnd::rand() % 9;
    } while (b / 3 == a / 3 || b % 3 == a % 3);
    d.M[b / 3][b % 3] = 0;
    return d;
}

Task3Draw DrawTask3(Task3Variant variant)
{
    // Faculty 4 jumps away to its det B = 1 search after each A and X, so a batch drawn
    // ahead would mostly be thrown away.
    const auto ahead = variant == Task3Variant::DetB1 ? OneZeroStream::Ahead::OneAtATime : OneZeroStream::Ahead::Batch;
    OneZeroStream matrices(rnd::state(), ahead);
    const Task3Draw d = DrawTask3From(matrices, variant);
    rnd::setState(matrices.State());
    return d;
}

Task4Draw DrawTask4()
{
    Task4Draw d;
    for (int r = 1; r <= 3; ++r)
        for (auto& entry : d.M[r])
            entry = EntryDraw(5);
    // Rows 0 and 4 are alpha·row r1 + beta·row r2 of the drawn rows 1 to 3, with r1 = r2 allowed.
    // alpha = beta, both 0 included, and the pair {0, 1} in either order are redrawn.
    for (int target : {0, 4}) {
        int alpha = 0;
        int beta = 0;
        do {
            alpha = rnd::rand() % 6;
            beta = rnd::rand() % 6;
        } while (alpha == beta || (alpha == 0 && beta == 1) || (alpha == 1 && beta == 0));
        const int r1 = rnd::rand() % 3 + 1;
        const int r2 = rnd::rand() % 3 + 1;
        for (int c = 0; c < 5; ++c)
            d.M[target][c] = alpha * d.M[r1][c] + beta * d.M[r2][c];
    }
    return d;
}

Task5Draw DrawTask5()
{
    Task5Draw d;
    do {
        for (auto& row : d.A)
            for (auto& entry : row)
                entry = EntryDraw(3);
    } while (Det3(d.A) == 0);
    Vec3& s = d.solution;
    for (;;) {
        for (auto& value : s)
            value = EntryDraw(5);
        const std::int32_t product = std::abs(s[0] * s[1] * s[2]);
        // The solution is redrawn while |s0·s1·s2| lies in 6 to 16: (2, 3, 1) with product 6 is
        // redrawn, while (1, 1, 5) with 5 is kept.
        if (product < 6 || product > 16)
            break;
    }
    for (int i = 0; i < 3; ++i)
        d.b[i] = d.A[i][0] * s[0] + d.A[i][1] * s[1] + d.A[i][2] * s[2];
    return d;
}

Task6Draw DrawTask6()
{
    Task6Draw d;
    auto& m = d.M;
    for (;;) {
        for (int r = 0; r < 2; ++r)
            for (auto& entry : m[r])
                entry = EntryDraw(5);
        const std::int32_t det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        // A determinant of +-1 for this x, y block keeps FundamentalSystem's divisions exact.
        if (det == 1 || det == -1)
            break;
    }
    for (;;) {
        const int beta0 = rnd::rand() % 6;
        const int beta1 = rnd::rand() % 6;
        // beta0 and beta1 are distinct and lie in 1 to 5; row 2 is redrawn only when its first
        // three entries all vanish.
        if (beta0 == beta1 || beta0 == 0 || beta1 == 0)
            continue;
        for (int c = 0; c < 5; ++c)
            m[2][c] = beta0 * m[0][c] + beta1 * m[1][c];
        if (m[2][0] != 0 || m[2][1] != 0 || m[2][2] != 0)
            break;
    }
    return d;
}

Task6Draw DrawTask6TwoRows()
{
    std::int32_t g[2][2]{};
    for (;;) {
        // Each block entry is 1 to 3. Example: (2, 1; 1, 1) has determinant 1 and is kept.
        g[0][0] = rnd::rand() % 3 + 1;
        g[0][1] = rnd::rand() % 3 + 1;
        g[1][0] = rnd::rand() % 3 + 1;
        g[1][1] = rnd::rand() % 3 + 1;
        const std::int32_t det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
        if (det == 1 || det == -1)
            break;
    }
    Task6Draw d;
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 5; ++c) {
            const std::int32_t drawn = EntryDraw(5); // both draws are made even where G replaces it
            d.M[s][c] = c < 2 ? g[s][c] : drawn;
        }
    return d;
}

Task7Draw DrawTask7()
{
    static constexpr std::int32_t kValues[7] = {0, 1, -1, 2, -2, 3, -3};
    Task7Draw d;
    Int4& x = d.solution;
    for (int k = 0; k < 4; ++k) {
        bool repeated = true;
        while (repeated) {
            // Any repeat of an earlier component is redrawn, giving four distinct values from the
            // seven.
            x[k] = kValues[rnd::rand() % 7];
            repeated = false;
            for (int earlier = 0; earlier < k; ++earlier)
                repeated = repeated || x[earlier] == x[k];
        }
    }
    for (int r = 0; r < 3; ++r)
        for (auto& entry : d.A[r])
            entry = EntryDraw(5);
    // b[3] from this loop is overwritten below, where it becomes the same combination as row 3, so
    // x solves every equation.
    for (int i = 0; i < 4; ++i)
        d.b[i] = d.A[i][0] * x[0] + d.A[i][1] * x[1] + d.A[i][2] * x[2] + d.A[i][3] * x[3];
    for (;;) {
        const int f = rnd::rand() % 5;
        const int g = rnd::rand() % 5;
        const int h = rnd::rand() % 5;
        // Rejects h = 1 when f = g and h = 0 when f ≠ g: f = g = 2, h = 1 and f = 1, g = 3, h = 0
        // are both redrawn.
        if (h == (f == g ? 1 : 0))
            continue;
        for (int c = 0; c < 4; ++c)
            d.A[3][c] = f * d.A[0][c] + g * d.A[1][c] + h * d.A[2][c];
        d.b[3] = f * d.b[0] + g * d.b[1] + h * d.b[2];
        if (d.A[3][1] != 0 || d.A[3][2] != 0 || d.A[3][3] != 0)
            break;
    }
    return d;
}

Task8Draw DrawTask8()
{
    Task8Draw d;
    for (;;) {
        // L is lower triangular with a diagonal of +-1, and U is upper triangular with three
        // distinct diagonal entries. li is L⁻¹, so A = L·U·L⁻¹ is similar to U and has U's
        // diagonal as its eigenvalues.
        Mat3 l{};
        l[0][0] = UnitDraw();
        l[1][0] = rnd::rand() % 5 + 1;
        l[1][1] = UnitDraw();
        l[2][0] = rnd::rand() % 5 + 1;
        l[2][1] = rnd::rand() % 5 + 1;
        l[2][2] = UnitDraw();

        Mat3 u{};
        do {
            u[0][0] = UnitDraw();
            u[0][1] = EntryDraw(5);
            u[0][2] = EntryDraw(5);
            u[1][1] = draws::SignDraw(rnd::rand() % 3 + 1, draws::NegateOnZero);
            u[1][2] = EntryDraw(5);
            u[2][2] = draws::SignDraw(rnd::rand() % 3 + 1, draws::NegateOnZero);
        } while (u[0][0] == u[1][1] || u[0][0] == u[2][2] || u[1][1] == u[2][2]);

        // The diagonal of L is +-1, so these divisions are exact.
        Mat3 li{};
        li[0][0] = 1 / l[0][0];
        li[1][0] = -l[1][0] / (l[0][0] * l[1][1]);
        li[1][1] = 1 / l[1][1];
        li[2][0] = (l[1][0] * l[2][1] - l[1][1] * l[2][0]) / (l[0][0] * l[1][1] * l[2][2]);
        li[2][1] = -l[2][1] / (l[1][1] * l[2][2]);
        li[2][2] = 1 / l[2][2];

        d.A = Multiply(Multiply(l, u), li);
        d.eigenvalues = {u[0][0], u[1][1], u[2][2]};
        // A is redrawn when an entry exceeds 10 in size, or when the 2 by 2 divisor that
        // IntegerEigenvector divides by is zero for some eigenvalue.
        if (!AllWithin(d.A, 10))
            continue;
        bool divisorVanishes = false;
        for (std::int32_t lambda : d.eigenvalues)
            divisorVanishes = divisorVanishes ||
                              (d.A[0][0] - lambda) * (d.A[1][1] - lambda) - d.A[0][1] * d.A[1][0] == 0;
        if (!divisorVanishes)
            return d;
    }
}

Task9Draw DrawTask9()
{
    Task9Draw d;
    for (auto& row : d.A)
        for (auto& entry : row)
            entry = EntryDraw(4);
    // a, b and c are the coefficients of F = a·A² + b·A + c·E as the checker builds it.
    d.coef[0] = EntryDraw(3);
    d.coef[1] = EntryDraw(3);
    d.coef[2] = EntryDraw(5);
    return d;
}

} // namespace lin
