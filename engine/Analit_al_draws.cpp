/*
 * Builds each analytic geometry task so that its answer comes out exact. Hidden values such as t,
 * multiples, lambda and mu are drawn first, and the shown data is derived from them. The draws run
 * in a fixed order, so moving or adding a rand() call changes what a seed yields for that task and
 * for every later one. The rejection loops (DistinctTriple, the task 2 attempts and the task 6
 * normal) redraw everything inside them until their condition holds.
 */
#include "engine/Analit_al_draws.h"
#include "engine/Draws.h"
#include "engine/Geometry.h"
#include "engine/Int32.h"
#include "engine/Rng.h"
#include "engine/Tables.h"

using draws::EntryDraw;
using draws::NegateOnOne;
using draws::NegateOnZero;
using draws::SignDraw;
using i32::add;
using i32::mul;
using i32::neg;
using i32::sub;

namespace analit {

namespace {

// Tasks 1 to 5 negate on an even sign draw, tasks 6 and 7 on an odd one.
constexpr int kPlanePolarity = NegateOnZero;
constexpr int kLinePolarity = NegateOnOne;

// Each component rand() % modulus + offset with its sign draw, x then y then z;
// all six draws again while two components are equal.
Vec3 DistinctTriple(int modulus, int offset)
{
    Vec3 v{};
    // Equality is tested on the signed values, so 3 and -3 pass. Modulus 5 with offset 0 gives
    // magnitudes 0 to 4.
    do {
        for (std::int32_t& c : v)
            c = SignDraw(rnd::rand() % modulus + offset, kPlanePolarity);
    } while (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]);
    return v;
}

PlaneCoeffs DrawPlaneOfTask2()
{
    PlaneCoeffs p{};
    for (int c = 0; c < 3; ++c)
        p[c] = EntryDraw(3, kPlanePolarity);
    p[3] = EntryDraw(4, kPlanePolarity);
    return p;
}

bool Task2AttemptRejected(const PlaneCoeffs& p1, const PlaneCoeffs& p2, int j)
{
    if (p2[j] == 0)
        return true;
    // Every component of P2 is non-zero here, so the quotients are safe.
    const std::int32_t qa = p1[0] / p2[0];
    const std::int32_t qb = p1[1] / p2[1];
    const std::int32_t qc = p1[2] / p2[2];
    const std::int32_t qd = p1[3] / p2[3];
    if (qa == qb && qb == qc && qc == qd)
        return true;
    return sub(p2[1], mul(p1[0], p2[0])) == 0;
}

// Negative components are unbounded on purpose; only 0 and values above 20 are redrawn.
bool SuitableTask6Normal(const Vec3& c)
{
    for (std::int32_t component : c)
        if (component == 0 || component > 20)
            return false;
    return true;
}

// lambda of task 7 depends on the table row.
std::int32_t DrawLambda(int row)
{
    switch (row) {
    case 0:
    case 1:
        return EntryDraw(2, kLinePolarity);
    case 2:
    case 3:
    case 4:
    case 5:
        // Rows 2 to 5 give only -1 or 1, never 0, and ignore the line polarity.
        return rnd::rand() % 2 == 1 ? -1 : 1;
    case 7:
    case 8:
        return SignDraw(rnd::rand() % 3, kLinePolarity);
    default: // 6 and 9 to 14
        return SignDraw(rnd::rand() % 2, kLinePolarity);
    }
}

std::int32_t DrawMu(int row)
{
    const bool smallMu = row == 6 || row >= 9;
    return EntryDraw(smallMu ? 2 : 3, kLinePolarity);
}

} // namespace

Task1Draw DrawTask1()
{
    const Vec3& row = tables::LenTable9A[static_cast<std::size_t>(rnd::rand() % 9)];
    int i = 0;
    int j = 0;
    do {
        i = rnd::rand() % 3;
        j = rnd::rand() % 3;
    } while (i == j);
    // i, j and m sum to 3, so they are a permutation of 0, 1 and 2: i = 2 and j = 0 give m = 1.
    // The normal is thus the row reordered with drawn signs, which keeps its length.
    const int m = 3 - i - j;

    Task1Draw r;
    r.P[0] = SignDraw(row[i], kPlanePolarity);
    r.P[1] = SignDraw(row[j], kPlanePolarity);
    r.P[2] = SignDraw(row[m], kPlanePolarity);
    r.t = EntryDraw(3, kPlanePolarity);
    const std::int32_t length = IntLength(Normal(r.P)); // every row has an integer length
    // With D = |n| * t and M = |n| * multiples, the distance |n.M + D| / |n| is the whole number
    // |n.multiples + t|.
    r.P[3] = mul(length, r.t);
    r.multiples = DistinctTriple(5, 0);
    r.M = Scaled(length, r.multiples);
    return r;
}

Task2Draw DrawTask2()
{
    Task2Draw r;
    do {
        ++r.attempts;
        do {
            r.i = rnd::rand() % 4;
            r.j = rnd::rand() % 4;
        } while (r.i == r.j);
        r.P1 = DrawPlaneOfTask2();
        r.P2 = DrawPlaneOfTask2();
        // With P1[i] = 1 the minor of the columns i and j becomes exactly 1.
        r.P1[r.i] = 1;
        // Worked: P1[j] = 2 and P2[i] = -3 give P2[j] = -5, and the minor is 1 * (-5) - 2 * (-3) =
        // 1.
        r.P2[r.j] = add(mul(r.P1[r.j], r.P2[r.i]), 1);
    } while (Task2AttemptRejected(r.P1, r.P2, r.j));
    return r;
}

Task3Draw DrawTask3()
{
    Task3Draw r;
    r.linePoint = DistinctTriple(10, 1);
    r.lineDir = DistinctTriple(10, 1);
    const Vec3 n = DistinctTriple(3, 1);
    r.t = rnd::rand() % 5 + 1;
    // d = -t (s.n) - M0.n makes n.(M0 + t s) + d = 0, which puts the point of parameter t, from 1
    // to 5, on P.
    const std::int32_t d = sub(neg(mul(r.t, Dot(r.lineDir, n))), Dot(r.linePoint, n));
    r.P = {n[0], n[1], n[2], d};
    return r;
}

Task4Draw DrawTask4()
{
    Task4Draw r;
    r.M = DistinctTriple(7, 0);
    r.lineDir = DistinctTriple(7, 1);
    r.linePoint = DistinctTriple(7, 1);
    r.K = DistinctTriple(7, 0);
    return r;
}

Task5Draw DrawTask5()
{
    Task5Draw r;
    r.M = DistinctTriple(10, 0);
    const Vec3 n = DistinctTriple(10, 1);
    r.t = rnd::rand() % 5 + 1;
    // d = -t (n.n) - n.M gives n.(M + t n) + d = 0, so M + t n lies on P along its normal.
    const std::int32_t d = sub(neg(mul(r.t, Dot(n, n))), Dot(n, r.M));
    r.P = {n[0], n[1], n[2], d};
    return r;
}

Task6Draw DrawTask6()
{
    const Vec3 v = draws::TableVectorDraw(tables::LenTable18.data(), 10, kLinePolarity);
    Vec3 c{};
    do {
        Vec3 u{};
        for (std::int32_t& component : u)
            component = EntryDraw(3, kLinePolarity);
        c = CrossProductMirrored(v, u);
    } while (!SuitableTask6Normal(c));
    const Vec3 e = CrossProductMirrored(v, c);
    const draws::WeightPair w = draws::WeightPairDraw(kLinePolarity);
    const Vec3 p = Combination(w.alpha0, c, w.beta0, e);
    const Vec3 q = Combination(w.alpha1, c, w.beta1, e);

    Vec3 p1{};
    Vec3 p2{};
    for (int k = 0; k < 3; ++k) {
        // The points take components 0 to 3 with no sign draw. The draws for p1 and p2 alternate
        // component by component.
        p1[k] = rnd::rand() % 4;
        p2[k] = rnd::rand() % 4;
    }
    Task6Draw r;
    r.l1Point = p1;
    // l1Dir = (p2 + p) - p1, so p1 + l1Dir = p2 + p.
    r.l1Dir = Minus(Plus(p2, p), p1);
    r.l2Point = p2;
    r.l2Dir = q;
    return r;
}

Task7Draw DrawTask7()
{
    Task7Draw r;
    r.row = rnd::rand() % 15;
    const Vec3& u = tables::PairTableU[static_cast<std::size_t>(r.row)];
    const Vec3& v = tables::PairTableV[static_cast<std::size_t>(r.row)];
    r.lambda = DrawLambda(r.row);
    r.mu = DrawMu(r.row);
    Vec3 b{};
    // b, the shown line point, takes unsigned components 0 to 3 and is drawn after lambda and mu.
    for (std::int32_t& component : b)
        component = rnd::rand() % 4;
    // M lies lambda u + mu v away from the line's point b, and the line runs along u.
    r.M = Plus(b, Combination(r.lambda, u, r.mu, v));
    r.linePoint = b;
    r.lineDir = u;
    return r;
}

} // namespace analit
