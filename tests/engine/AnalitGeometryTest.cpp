/*
 * Checks exact results of the analytic geometry helpers: the common point of two planes as an
 * integer numerator over a denominator, which is 0 with a zero numerator for parallel planes, and
 * the integer part and value of a length stored as a squared fraction.
 */
#include "engine/Analit_al_geometry.h"
#include <gtest/gtest.h>

using analit::CommonPoint;
using analit::RationalPoint;

TEST(AnalitGeometry, CommonPointPrefersIntegersThenTheSmallestDenominator)
{
    // The rows give the search order: an integer point with z = 0, then one on another coordinate
    // plane, then the point with the smallest denominator.
    struct Case {
        const char* what;
        PlaneCoeffs p1, p2;
        Vec3 numerator;
        std::int32_t denominator;
    } cases[] = {
        {"integral on z = 0", {1, 3, -3, 2}, {2, 7, 1, 1}, {-11, 3, 0}, 1},
        {"line parallel to z = 0", {1, 1, 0, -1}, {1, 1, 1, 0}, {1, 0, -1}, 1},
        {"fractional on z = 0, integral on x = 0", {2, 0, 1, 1}, {0, 1, 0, 0}, {0, 0, -1}, 1},
        {"no integral point at all", {-2, -3, 3, 1}, {2, 4, -2, -1}, {1, 0, 0}, 2},
        {"z = 0 gives 1/42, y = 0 ninths", {-3, 3, -3, 1}, {1, 13, -2, 4}, {-10, 0, 13}, 9},
        {"parallel planes", {1, -2, -3, 2}, {1, -2, -3, 3}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const RationalPoint point = CommonPoint(c.p1, c.p2);
        EXPECT_EQ(point.numerator, c.numerator) << c.what;
        EXPECT_EQ(point.denominator, c.denominator) << c.what;
    }
}

TEST(AnalitGeometry, IntegerPartIsDecidedExactly)
{
    // {n, d} is the length sqrt(n / d): {2340, 121} is sqrt(2340) / 11 = 4.39, so its integer part
    // is 4.
    struct Case {
        SquaredLength d;
        std::int32_t integerPart;
    } cases[] = {
        {{0, 1}, 0},
        {{4, 1}, 2},
        {{8, 1}, 2},
        {{9 * 485, 485}, 3},
        {{2340, 121}, 4},                 // sqrt(2340) / 11 = 4.39...
        {{174292804, 43573202}, 1},       // 1.99999995..., a float rounds it to 2
        {{4000000000000000000, 1}, 2000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntegerPart(c.d), c.integerPart) << c.d.numerator << " / " << c.d.denominator;
}

TEST(AnalitGeometry, DistancesWithoutDirections)
{
    const Vec3 zero{0, 0, 0};
    const SquaredLength points = analit::LineToLineDistance({0, 0, 0}, zero, {3, 4, 0}, zero);
    EXPECT_EQ(IntegerPart(points), 5);
    EXPECT_DOUBLE_EQ(Value(points), 5.0);
    // l1 has no direction: the distance from M1 to l2 (the z axis through (1, 0, 0)).
    const SquaredLength toLine = analit::LineToLineDistance({4, 4, 9}, zero, {1, 0, 0}, {0, 0, 7});
    // (4, 4, 9) lies sqrt(3² + 4²) = 5 from that line; its z offset of 9 adds nothing.
    EXPECT_DOUBLE_EQ(Value(toLine), 5.0);
}
