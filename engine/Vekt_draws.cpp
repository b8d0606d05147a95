/*
 * Draws each task's numbers from the random stream in a fixed order of rand() calls, so a replay
 * meets the same values. Task 3 crosses a table vector t with a drawn vector, redrawing until
 * ProductRejected passes, then takes d = t x c. It returns two weighted combinations of c and d,
 * which are both orthogonal to t, so their cross product is parallel to t.
 */
#include "engine/Vekt_draws.h"
#include "engine/Draws.h"
#include "engine/Geometry.h"
#include "engine/Rng.h"
#include "engine/Tables.h"
#include <algorithm>

namespace vekt {
namespace {

using draws::SignDraw;

// The product c of the two tasks that build from it must have every component
// in 1..20 or negative.
bool ProductRejected(const Vec3& c)
{
    // For c = (3, -5, 21) the 21 rejects it, as any 0 would.
    return std::any_of(c.begin(), c.end(), [](std::int32_t x) { return x == 0 || x > 20; });
}

// A braced list evaluates its elements left to right, so the three EntryDraw calls keep the order
// a replay needs.
Vec3 EntryDrawVector(int n) { return {draws::EntryDraw(n), draws::EntryDraw(n), draws::EntryDraw(n)}; }

} // namespace

VectorPair DrawTask1()
{
    VectorPair p;
    p.a = draws::TableVectorDraw(tables::LenTable9A.data(), 9);
    p.b = draws::TableVectorDraw(tables::LenTable9B.data(), 9);
    return p;
}

VectorPair DrawTask2()
{
    VectorPair p;
    for (std::int32_t& x : p.a)
        x = SignDraw(rnd::rand() % 10);
    p.b = draws::TableVectorDraw(tables::LenTable18.data(), 18);
    return p;
}

VectorPair DrawTask3()
{
    Vec3 t{};
    Vec3 c{};
    do {
        t = draws::TableVectorDraw(tables::LenTable18.data(), 18);
        c = CrossProduct(t, EntryDrawVector(3));
    } while (ProductRejected(c));
    const Vec3 d = CrossProduct(t, c);
    const draws::WeightPair w = draws::WeightPairDraw();
    return {Combination(w.alpha0, c, w.beta0, d), Combination(w.alpha1, c, w.beta1, d)};
}

Triangle DrawTask4()
{
    const int k = rnd::rand() % 15;
    const Vec3& u = tables::PairTableU[static_cast<std::size_t>(k)];
    const Vec3& v = tables::PairTableV[static_cast<std::size_t>(k)];

    std::int32_t lambda = 0;
    // k picks the row, and the branches set the range passed to SignDraw for lambda: 1..2 for rows
    // 0 and 1, 1 for rows 2 to 5, 0..2 for rows 7 and 8, and 0..1 otherwise.
    if (k <= 1)
        lambda = SignDraw(rnd::rand() % 2 + 1);
    else if (k <= 5)
        lambda = SignDraw(1);
    else if (k == 7 || k == 8)
        lambda = SignDraw(rnd::rand() % 3);
    else
        lambda = SignDraw(rnd::rand() % 2);

    const bool wideMu = k <= 5 || k == 7 || k == 8;
    const std::int32_t mu = SignDraw(rnd::rand() % (wideMu ? 3 : 2) + 1);

    Triangle t;
    for (std::int32_t& x : t.B)
        x = rnd::rand() % 4;
    // BC = u and BA = lambda·u + mu·v, so BC x BA = mu·(u x v): the height from A depends on mu
    // and the row, not on lambda.
    t.A = Plus(t.B, Combination(lambda, u, mu, v));
    t.C = Plus(t.B, u);
    return t;
}

Pyramid DrawTask5()
{
    // Only the first ten rows of LenTable18 are used here.
    const Vec3 t = draws::TableVectorDraw(tables::LenTable18.data(), 10);
    Vec3 c{};
    do
        c = CrossProductMirrored(t, EntryDrawVector(3));
    while (ProductRejected(c));
    const Vec3 d = CrossProductMirrored(t, c);
    const draws::WeightPair w = draws::WeightPairDraw();
    const Vec3 e1 = Combination(w.alpha0, c, w.beta0, d);
    const Vec3 e2 = Combination(w.alpha1, c, w.beta1, d);

    Pyramid p;
    for (std::size_t i = 0; i < 3; ++i) {
        p.A[i] = rnd::rand() % 4;
        p.C[i] = rnd::rand() % 4;
    }
    p.B = Plus(p.C, e1);
    p.D = Plus(p.C, e2);
    return p;
}

} // namespace vekt
