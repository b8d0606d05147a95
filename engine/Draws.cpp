/*
 * Draw primitives over the shared rnd stream, each reading its rand() values in a fixed order. The
 * only exception is the WeightPairDraw retry loop, where the count varies with the values drawn.
 */
#include "engine/Draws.h"
#include "engine/Int32.h"

namespace draws {

std::int32_t SignDraw(std::int32_t value, int negateOn)
{
    return rnd::rand() % 2 == negateOn ? i32::neg(value) : value;
}

std::int32_t EntryDraw(int n, int negateOn)
{
    // Example: n = 5 and rand() = 7 give 7 % 5 + 1 = 3, then a sign draw.
    const std::int32_t value = rnd::rand() % n + 1;
    return SignDraw(value, negateOn);
}

Vec3 OrderDraw(const Vec3& e)
{
    const int j = rnd::rand() % 3;
    const int h = rnd::rand() % 2;
    // Example: j = 1 and h = 1 give (e1, e0, e2), while j = 1 and h = 0 give (e2, e0, e1).
    const int first = j == 0 ? 1 : 0;         // the lower of the two other slots
    const int second = j == 2 ? 1 : 2;        // the higher of the two other slots
    Vec3 out{};
    out[j] = e[0];
    if (h == 1) {
        out[first] = e[1];
        out[second] = e[2];
    } else {
        out[first] = e[2];
        out[second] = e[1];
    }
    return out;
}

Vec3 TableVectorDraw(const Vec3* table, int rows, int negateOn)
{
    // One draw for the row, three sign draws, then two order draws: six in all.
    const Vec3& row = table[rnd::rand() % rows];
    Vec3 signedRow{};
    for (int i = 0; i < 3; ++i)
        signedRow[i] = SignDraw(row[i], negateOn);
    return OrderDraw(signedRow);
}

WeightPair WeightPairDraw(int negateOn)
{
    WeightPair w{};
    do {
        w.alpha0 = SignDraw(rnd::rand() % 3, negateOn);
        w.alpha1 = SignDraw(rnd::rand() % 3, negateOn);
        w.beta0 = SignDraw(rnd::rand() % 3, negateOn);
        w.beta1 = SignDraw(rnd::rand() % 3, negateOn);
    } while (w.alpha0 * w.beta1 == w.beta0 * w.alpha1 || w.alpha0 * w.beta0 == w.beta1 * w.alpha1);
    return w;
}

} // namespace draws
