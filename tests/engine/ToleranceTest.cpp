// The one tolerance of every float verdict, and the two ways it judges a group.
#include "engine/Tolerance.h"
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <limits>

namespace {
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
} // namespace

TEST(Tolerance, ADecimalExactlyOneHundredthAwayIsWrongAtEveryScale)
{
    const struct {
        float entry;
        double truth;
        bool right;
    } cases[] = {
        {1.01f, 1.0, false},     {0.99f, 1.0, false},     {1.0099f, 1.0, true},   {0.9901f, 1.0, true},
        {0.01f, 0.0, false},     {-0.01f, 0.0, false},    {0.0099f, 0.0, true},   {-0.0099f, 0.0, true},
        {2.01f, 2.0, false},     {1.99f, 2.0, false},     {2.0099f, 2.0, true},   {-4.01f, -4.0, false},
        {100.01f, 100.0, false}, {99.99f, 100.0, false},  {100.0099f, 100.0, true},
        {1.61f, 302.0 / 187, true}, {-0.29f, -42.0 / 143, true}, {-0.28f, -42.0 / 143, false},
        {kNan, 1.0, false},      {kInf, 1.0, false},      {1.0f, std::nan(""), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tolerance::Near(c.entry, c.truth), c.right) << c.entry << " for " << c.truth;
}

TEST(Tolerance, MultipleIsFixedByTheLargestTrueComponent)
{
    using V = std::array<float, 3>;
    const std::array<double, 3> third{1, 1, 3};       // (1/3, 1/3, 1) up to a factor
    const std::array<double, 3> large{-19, -7, 1};     // eigenvector with a large component
    const struct {
        V entries;
        std::array<double, 3> truth;
        bool right;
    } cases[] = {
        {{0.33f, 0.33f, 1}, third, true},    {{1, 1, 3}, third, true},         {{-2.5f, -2.5f, -7.5f}, third, true},
        {{0.31f, 0.33f, 1}, third, false},   {{0, 0, 0}, third, false},        {{0, 1, 3}, third, false},
        {{-18.5f, -7, 1}, large, false},     {{-19, -7, 1}, large, true},      {{38, 14, -2}, large, true},
        {{-1, -0.37f, 0.05f}, large, true},  {{kNan, -7, 1}, large, false},    {{-19, kInf, 1}, large, false},
        {{1, 2, 3}, {0, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tolerance::NearMultiple(c.entries, c.truth), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2];
}

TEST(Tolerance, LineAcceptsAnyOfItsPointsWithinTheToleranceOfEachComponent)
{
    using V = std::array<float, 3>;
    const std::array<double, 3> point{-11, 3, 0};
    const std::array<double, 3> dir{24, -7, 1};
    const struct {
        V entries;
        bool right;
    } cases[] = {
        {{-11, 3, 0}, true},  {{13, -4, 1}, true},     {{1, -0.5f, 0.5f}, true}, {{-11.0099f, 3, 0}, true},
        {{-11, 3, 0.02f}, false}, {{-11, 3.02f, 0}, false}, {{0, 0, 0}, false}, {{kNan, 3, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tolerance::NearLine(c.entries, point, dir), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2];

    // With no direction only the point itself is near.
    const std::array<double, 3> none{0, 0, 0};
    EXPECT_TRUE(tolerance::NearLine(V{-11, 3, 0.0099f}, point, none));
    EXPECT_FALSE(tolerance::NearLine(V{-11, 3, 0.01f}, point, none));
}

// The solutions of a system of rank 2 in four unknowns: a plane through point, spanned by
// (2, 0, 1, 0) and (31, -18, 0, 2). An entry is near when any of its points is, even one
// that only a move along both directions at once brings within reach.
TEST(Tolerance, PlaneAcceptsAnyOfItsPointsWithinTheToleranceOfEachComponent)
{
    using V = std::array<float, 4>;
    const std::array<double, 4> point{5, -9, 1, 1};
    const std::array<double, 4> dir1{2, 0, 1, 0};
    const std::array<double, 4> dir2{31, -18, 0, 2};
    const struct {
        V entries;
        bool right;
    } cases[] = {
        {{5, -9, 1, 1}, true},
        {{38, -27, 2, 3}, true},                     // point + dir1 + dir2
        {{4.991f, -9.009f, 1.009f, 0.991f}, true},   // 0.009 off in every component
        {{5.03f, -9, 1, 1}, true},                   // reached with both directions
        {{5.05f, -9, 1, 1}, false},                  // out of reach of either
        {{5, -9, 1.02f, 1}, true},                   // s near 0.01, r pulling x back
        {{5, -9, 1, 1.03f}, false},                  // r near 0.01 moves y by 0.18
        {{kNan, -9, 1, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tolerance::NearPlane(c.entries, point, dir1, dir2), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2] << " " << c.entries[3];
}
