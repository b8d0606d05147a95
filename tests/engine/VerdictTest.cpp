// The verdict rules every checker shares, one table per rule, with the edges: exactly
// 0.01 off, 0.0099 off, large magnitudes, and flats of one to three dimensions.
#include "engine/Verdict.h"
#include <gtest/gtest.h>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using verdict::Exact;
using verdict::Ratio;
using verdict::Whole;

namespace {

// Non-finite floats, which no rule accepts and from which TypedDecimal recovers no decimal.
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// What the windows store for a typed text: the text read as a double, then a float.
float Stored(const std::string& text)
{
    // If from_chars fails, value keeps its 0; the double is then rounded to float, as a window
    // stores it.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

// significand · 10^exponent equals the decimal, whatever its own exponent.
bool SameValue(const verdict::Decimal& d, std::int64_t significand, int exponent)
{
    // Scales both sides to the smaller exponent so the comparison is between exact integers. For d
    // = 1810·10^-3 against 181·10^-2, common is -3 and 1810·1 equals 181·10.
    const int common = std::min(exponent, static_cast<int>(d.exponent));
    return d.significand * exact::Int::Pow10(static_cast<int>(d.exponent) - common) ==
           exact::Int(significand) * exact::Int::Pow10(exponent - common);
}

std::string Text(std::int64_t significand, int exponent)
{
    // Builds texts such as "-181e-2", which from_chars reads in scientific form.
    return std::to_string(significand) + "e" + std::to_string(exponent);
}

} // namespace

// The integers under every float verdict: exact past 128 bits, where a typed 3e38 and
// its square take them, and across the change of representation at 2^127.
TEST(Verdict, ExactIntegersCarryPast128Bits)
{
    using exact::Int;
    // 2^62·2^62·8 = 2^127, built only from factors that fit in int64.
    const Int two127 = Int(std::int64_t{1} << 62) * Int(std::int64_t{1} << 62) * Int(8);
    const Int most = two127 - Int(1); // the largest value held in 128 bits
    const Int least = -two127;        // the smallest
    const struct {
        const char* what;
        Int left, right;
    } equal[] = {
        {"10^40 · 10^40", Int::Pow10(40) * Int::Pow10(40), Int::Pow10(80)},
        {"past 2^127 and back", most + Int(1) - Int(1), most},
        {"2^127 both ways", most + Int(1), -least},
        {"-(2^127) as a negation", -(most + Int(1)), least},
        {"a wide difference", Int::Pow10(50) - Int::Pow10(50) * Int(2), -Int::Pow10(50)},
        {"a wide product to zero", Int::Pow10(60) * Int(0), Int(0)},
        {"a wide sum to small", Int::Pow10(45) + Int(7) - Int::Pow10(45), Int(7)},
        {"abs", (-Int::Pow10(45)).Abs(), Int::Pow10(45)},
        {"int64 extremes", Int(INT64_MIN) * Int(-1), Int(INT64_MAX) + Int(1)},
    };
    // Each pair is computed by different routes across the 128-bit boundary and must agree
    // exactly.
    for (const auto& c : equal)
        EXPECT_TRUE(c.left == c.right) << c.what;
    // Ordering must hold between small values and those wider than 64 bits, in both signs.
    EXPECT_LT(Int(INT64_MAX), Int::Pow10(40));
    EXPECT_GT(Int(INT64_MIN), -Int::Pow10(40));
    EXPECT_LT(-Int::Pow10(41), -Int::Pow10(40));
    EXPECT_GT(most + Int(1), most);
    EXPECT_LT(least - Int(1), least);
    // One below the smallest 128-bit value must still be negative, not wrap around.
    EXPECT_EQ((least - Int(1)).Sign(), -1);
    EXPECT_EQ((Int::Pow10(40) - Int::Pow10(40)).Sign(), 0);
}

TEST(Verdict, TheDecimalTypedComesBackFromTheStoredFloat)
{
    const struct {
        const char* text;
        std::int64_t significand;
        int exponent;
    } cases[] = {
        {"1.81", 181, -2},          {"-2.40", -24, -1},      {"0.0099", 99, -4},   {"0", 0, 0},
        {"-0", 0, 0},               {"131072.5", 1310725, -1}, {"1000000", 1, 6}, {"0.1", 1, -1},
        {"3.4028235e38", 34028235, 31}, {"1e-45", 1, -45},  {"8.6", 86, -1},
        // Eight significant digits are more than a float holds: the float's own decimal comes back.
        {"16777217", 16777216, 0},
    };
    for (const auto& c : cases) {
        // Text is stored as a float, and the short decimal typed must be recovered from that float
        // alone.
        const std::optional<verdict::Decimal> d = verdict::TypedDecimal(Stored(c.text));
        ASSERT_TRUE(d) << c.text;
        EXPECT_TRUE(SameValue(*d, c.significand, c.exponent)) << c.text;
    }
    // NaN and both infinities give no decimal.
    EXPECT_FALSE(verdict::TypedDecimal(kNan));
    EXPECT_FALSE(verdict::TypedDecimal(kInf));
    EXPECT_FALSE(verdict::TypedDecimal(-kInf));
}

// Every text of six significant digits at the magnitudes of the answers, and of seven
// from 0.1 to 9999999 (all an eight-character field can hold below 2^24), comes back
// exactly: a sample of each, the whole range having been swept once.
TEST(Verdict, ShortTextsComeBackExactlyAtEveryMagnitude)
{
    // About a million texts: every exponent from -12 to 8, six-digit significands in steps of 37,
    // both signs.
    for (int exponent = -12; exponent <= 8; ++exponent)
        for (std::int64_t significand = 100000; significand < 1000000; significand += 37)
            for (const std::int64_t sign : {1, -1}) {
                // ASSERT stops at the first text that does not come back, and prints it.
                const std::optional<verdict::Decimal> d = verdict::TypedDecimal(Stored(Text(sign * significand, exponent)));
                ASSERT_TRUE(d && SameValue(*d, sign * significand, exponent)) << Text(sign * significand, exponent);
            }
    // Seven-digit significands in steps of 311 at exponents -7 to 0, covering 0.1 to 9999999.
    for (int exponent = -7; exponent <= 0; ++exponent)
        for (std::int64_t significand = 1000000; significand < 10000000; significand += 311) {
            const std::optional<verdict::Decimal> d = verdict::TypedDecimal(Stored(Text(significand, exponent)));
            ASSERT_TRUE(d && SameValue(*d, significand, exponent)) << Text(significand, exponent);
        }
}

TEST(Verdict, NearIsLessThanOneHundredthFromTheExactValueAtEveryMagnitude)
{
    // The cases read an Exact as numerator, denominator and a radicand under a root: {1, 1, 2} is
    // sqrt 2 and {1, 10, 99} is sqrt 99 / 10.
    const Exact third = Ratio(1, 3), eighth = Ratio(1, 8), root2{1, 1, 2};
    const Exact hugeTruth{exact::Int(3) * exact::Int::Pow10(38), 1, 1};
    // Near works on the decimal recovered from the float, so 1.01f is exactly 0.01 from 1 and
    // fails, while 1.0099f passes. Likewise, 0.3433 is 0.00997 from a third and passes, and 0.3434
    // is 0.01007 off and fails.
    const struct {
        float entry;
        Exact truth;
        bool right;
    } cases[] = {
        {1.01f, Whole(1), false},      {0.99f, Whole(1), false},       {1.0099f, Whole(1), true},
        {0.9901f, Whole(1), true},     {0.01f, Whole(0), false},       {-0.01f, Whole(0), false},
        {0.0099f, Whole(0), true},     {-0.0099f, Whole(0), true},     {100.01f, Whole(100), false},
        {99.99f, Whole(100), false},   {100.0099f, Whole(100), true},  {-4.01f, Whole(-4), false},
        {-0.29f, Ratio(-42, 143), true}, {-0.3f, Ratio(-42, 143), true}, {-0.28f, Ratio(-42, 143), false},
        {0.3433f, third, true},        {0.3434f, third, false},        {0.135f, eighth, false},
        {0.1349f, eighth, true},       {0.115f, eighth, false},        {1.4242f, root2, true},
        {1.4243f, root2, false},       {1.4043f, root2, true},         {1.4042f, root2, false},
        // Beyond 131072 a float step exceeds 0.01; the typed decimal is still exact.
        {131072.0f, Whole(131072), true}, {131072.5f, Ratio(26214499, 200), true},
        {131072.5f, Ratio(13107249, 100), false}, {1000000.0f, Ratio(10000000099, 10000), true},
        {1000000.0f, Ratio(100000001, 100), false}, {16777216.0f, Whole(16777216), true},
        {-9999999.0f, Whole(-9999999), true}, {3e38f, hugeTruth, true}, {-3e38f, hugeTruth, false},
        {1e-30f, Whole(0), true},      {1e-45f, Whole(0), true},
        {kNan, Whole(1), false},       {kInf, Whole(1), false},        {-kInf, Whole(1), false},
    };
    // Every case must be decided the same way, wrong ones included.
    for (const auto& c : cases)
        EXPECT_EQ(verdict::Near(c.entry, c.truth), c.right) << c.entry;
}

TEST(Verdict, IntegerLengthFieldsTakeTheIntegerPartOrTheNearestInteger)
{
    // A SquaredLength {n, d} is the length sqrt(n / d): {81, 4} is 4.5 and {485, 1} is 22.02.
    const struct {
        SquaredLength length;
        std::int32_t entry;
        bool right;
    } cases[] = {
        {{485, 1}, 22, true},  {{485, 1}, 23, false}, {{485, 1}, 21, false}, // 22.02
        {{481, 1}, 21, true},  {{481, 1}, 22, true},  {{481, 1}, 20, false}, {{481, 1}, 23, false}, // 21.93
        {{81, 4}, 4, true},    {{81, 4}, 5, true},    {{81, 4}, 6, false},   // exactly 4.5: halves go up
        {{25, 1}, 5, true},    {{25, 1}, 4, false},   {{25, 1}, 6, false},
        {{174292804, 43573202}, 1, true}, {{174292804, 43573202}, 2, true}, // 1.99999995
        {{0, 1}, 0, true},     {{0, 1}, 1, false},
    };
    // The integer part and the nearest integer are both accepted. For sqrt 481 = 21.93 that is 21
    // and 22; for sqrt 485 both are 22; for 4.5 the half goes up, giving 4 and 5; a zero length
    // accepts only 0.
    for (const auto& c : cases)
        EXPECT_EQ(verdict::IntegerPartOrNearest(c.entry, c.length), c.right)
            << c.length.numerator << " / " << c.length.denominator << ": " << c.entry;
}

// An integer field for a quotient over a length the student also types: the modulus 11
// over |[S1, S2]| = sqrt 6 = 2.45, whose field takes 2, may be 11 / 2 = 5.5 (5 or 6) or
// the exact 4.49 (4).
TEST(Verdict, AnIntegerQuotientTakesTheIntegerPartOrNearestOfEachTrueValue)
{
    // QuotientTruths gives the candidate values: the exact quotient and the quotients by each
    // accepted integer length. An entry is right if it is the integer part or the nearest integer
    // of any of them.
    const struct {
        const char* what;
        std::vector<Exact> quotients;
        std::vector<std::int32_t> right, wrong;
    } cases[] = {
        {"11 / sqrt 6", verdict::QuotientTruths(11, SquaredLength{6, 1}), {4, 5, 6}, {3, 7, 0, -5}},
        {"266 / sqrt 31466 (177.39)", verdict::QuotientTruths(266, SquaredLength{31466, 1}), {1, 2}, {0, 3}},
        {"18 / sqrt 34 (5.83)", verdict::QuotientTruths(18, SquaredLength{34, 1}), {3, 4}, {2, 5}},
        {"sqrt 30 / sqrt 6: 5 / 2 beside sqrt 5", verdict::QuotientTruths(SquaredLength{30, 1}, SquaredLength{6, 1}),
         {2, 3}, {1, 4}},
        {"exactly 4.5: halves go up", {Ratio(9, 2)}, {4, 5}, {3, 6}},
        {"sqrt 99 / 10 = 0.995", {Exact{1, 10, 99}}, {0, 1}, {-1, 2}},
        {"sqrt 100 / 10, exactly 1", {Exact{1, 10, 100}}, {1}, {0, 2}},
        {"just below a half", {Ratio(49, 100)}, {0}, {1, -1}},
        {"zero", {Whole(0)}, {0}, {1, -1}},
        {"a zero root", {Exact{7, 1, 0}}, {0}, {7, 2}},
        {"-11 / sqrt 6 mirrors its magnitude", verdict::QuotientTruths(-11, SquaredLength{6, 1}), {-4, -5, -6},
         {4, 5, 6, -3, -7}},
        {"beyond int32", {Whole(std::int64_t{1} << 40)}, {}, {INT32_MAX, INT32_MIN}},
        {"below int32", {Whole(-(std::int64_t{1} << 40))}, {}, {INT32_MAX, INT32_MIN}},
        {"the ends of int32", {Whole(INT32_MAX), Whole(INT32_MIN)}, {INT32_MAX, INT32_MIN}, {0}},
        {"no quotient", {}, {}, {0, 1}},
    };
    for (const auto& c : cases) {
        for (std::int32_t entry : c.right)
            EXPECT_TRUE(verdict::IntegerPartOrNearest(entry, c.quotients)) << c.what << ": " << entry;
        for (std::int32_t entry : c.wrong)
            EXPECT_FALSE(verdict::IntegerPartOrNearest(entry, c.quotients)) << c.what << ": " << entry;
    }
}

// A height |[BA, BC]| / |BC| with |[BA, BC]| = sqrt(481) = 21.93 and |BC| = 5: the
// student may type 21 or 22 for the length and divide, or divide exactly (4.386).
TEST(Verdict, AQuotientOfLengthsTakesEitherAcceptedLengthOrTheExactValue)
{
    // The lengths 21 and 22 over 5 give 4.2 and 4.4, beside the exact 4.386. An entry is right
    // when it is strictly within 0.01 of any of them, so 4.41 and 4.19 fail, being exactly 0.01
    // away.
    const std::vector<Exact> heights = verdict::QuotientTruths(SquaredLength{481, 1}, SquaredLength{25, 1});
    const struct {
        float entry;
        bool right;
    } cases[] = {{4.40f, true},   {4.2f, true},  {4.386f, true}, {4.39f, true},   {4.4099f, true},
                 {4.41f, false}, {4.3f, false}, {4.19f, false}, {4.1901f, true}, {-4.4f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(verdict::NearAny(c.entry, heights), c.right) << c.entry;

    // A signed integer over a length: 43 / sqrt(485) = 1.9525, 43 / 22 = 1.9545.
    const std::vector<Exact> projections = verdict::QuotientTruths(43, SquaredLength{485, 1});
    for (const auto& [entry, right] : {std::pair{1.9525f, true}, {1.944f, true}, {1.963f, true}, {1.94f, false}})
        EXPECT_EQ(verdict::NearAny(entry, projections), right) << entry;
    EXPECT_TRUE(verdict::QuotientTruths(1, SquaredLength{0, 1}).empty()) << "no quotient by a zero length";
}

TEST(Verdict, AMultipleIsFixedByTheLargestTrueComponentAndMustFixADirection)
{
    using V = std::array<float, 3>;
    using T = std::array<std::int64_t, 3>;
    const T third{1, 1, 3}, eigen{9, -12, 5}, canonical{-9, 1, -12}, example{24, -7, 1}, axis{1, 0, 0}, large{-19, -7, 1};
    // The factor c is the entry at the largest true component divided by that component. Each
    // other entry must then lie strictly within 0.01 of c times its component. For (1, 1, 3) and
    // 0.33, 0.33, 1, c = 1/3 and 0.33 is 0.0033 off.
    const struct {
        V entries;
        T truth;
        bool right;
    } cases[] = {
        {{0.33f, 0.33f, 1}, third, true},   {{1, 1, 3}, third, true},            {{-2.5f, -2.5f, -7.5f}, third, true},
        {{1.0f / 3, 1.0f / 3, 1}, third, true}, {{0.31f, 0.33f, 1}, third, false}, {{0, 0, 0}, third, false},
        {{0, 1, 3}, third, false},          {{0.001f, 0.001f, 0.003f}, third, false},
        // c = -2.40 / -12 = 0.2 exactly: 1.81 and 1.79 lie exactly 0.01 from 1.8.
        {{1.81f, -2.40f, 1}, eigen, false}, {{1.79f, -2.40f, 1}, eigen, false},  {{1.8f, -2.4f, 1}, eigen, true},
        {{1.8099f, -2.40f, 1}, eigen, true}, {{1.7901f, -2.4f, 1}, eigen, true}, {{0.09f, -0.12f, 0.05f}, eigen, true},
        {{0.045f, -0.06f, 0.025f}, eigen, false},
        {{-1.81f, 0.20f, -2.40f}, canonical, false}, {{-1.8f, 0.2f, -2.4f}, canonical, true},
        // Too small to fix a direction, however exact; unit vectors and larger multiples are right.
        {{0.01f, 0, 0}, example, false},    {{0.96f, -0.28f, 0.04f}, example, true}, {{24, -7, 1}, example, true},
        {{-48, 14, -2}, example, true},     {{2400000, -700000, 100000}, example, true},
        {{0.024f, -0.007f, 0.001f}, example, false}, {{0.24f, -0.07f, 0.01f}, example, true},
        {{0.1f, 0, 0}, axis, true},         {{-0.1f, 0, 0}, axis, true},         {{0.0999f, 0, 0}, axis, false},
        {{0.1f, 0.0099f, 0}, axis, true},   {{0.1f, 0.01f, 0}, axis, false},
        {{-18.5f, -7, 1}, large, false},    {{38, 14, -2}, large, true},         {{-1, -0.37f, 0.05f}, large, true},
        {{kNan, -7, 1}, large, false},      {{-19, kInf, 1}, large, false},      {{1, 2, 3}, {0, 0, 0}, false},
    };
    // A zero truth vector and non-finite entries are never right.
    for (const auto& c : cases)
        EXPECT_EQ(verdict::NearMultiple(c.entries, c.truth), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2];
}

TEST(Verdict, AFlatTakesAnyOfItsPointsWithinOneHundredthOfEachComponent)
{
    using V3 = std::array<float, 3>;
    using V4 = std::array<float, 4>;
    // A Flat is read as a point over a common denominator plus integer directions: halves is (3,
    // 2, 0) / 6 + t (0, 0, 1).
    const verdict::Flat line{{-11, 3, 0}, 1, {{24, -7, 1}}};
    const verdict::Flat axisLine{{0, 0, 0}, 1, {{1, 0, 0}}};
    const verdict::Flat halves{{3, 2, 0}, 6, {{0, 0, 1}}}; // (1/2, 1/3, 0) + t (0, 0, 1)
    const verdict::Flat point{{1, 2, 3}, 1, {}};
    // The line's t = 1 gives (13, -4, 1) and t = 0.5 gives (1, -0.5, 0.5). A z of 0.02 would need
    // t near 0.02, which moves x by about 0.48.
    const struct {
        V3 entries;
        const verdict::Flat* flat;
        bool right;
    } lines[] = {
        {{-11, 3, 0}, &line, true},         {{13, -4, 1}, &line, true},           {{1, -0.5f, 0.5f}, &line, true},
        {{-11.0099f, 3, 0}, &line, true},   {{-11, 3, 0.02f}, &line, false},       {{-11, 3.02f, 0}, &line, false},
        {{0, 0, 0}, &line, false},          {{kNan, 3, 0}, &line, false},
        {{2399989, -699997, 100000}, &line, true}, {{2399989, -699997, 100000.5f}, &line, false},
        {{5, 0.0099f, 0}, &axisLine, true}, {{5, 0.01f, 0}, &axisLine, false},     {{-1e6f, 0, -0.0099f}, &axisLine, true},
        {{0.5f, 0.33f, 7}, &halves, true},  {{0.5f, 0.3433f, 7}, &halves, true},   {{0.5f, 0.3434f, 7}, &halves, false},
        {{1.0099f, 2, 3}, &point, true},    {{1.01f, 2, 3}, &point, false},
    };
    // Each component must be strictly within 0.01 of the same point of the flat.
    for (const auto& c : lines)
        EXPECT_EQ(verdict::NearFlat(c.entries, *c.flat), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2];

    // A plane in four unknowns, spanned by (2, 0, 1, 0) and (31, -18, 0, 2): some points
    // come within reach only by a move along both directions at once.
    const verdict::Flat plane{{5, -9, 1, 1}, 1, {{2, 0, 1, 0}, {31, -18, 0, 2}}};
    // x + y + z + u = 1, three free variables: a typed point is right exactly when its
    // sum misses 1 by less than 4 · 0.01.
    const verdict::Flat space{{1, 0, 0, 0}, 1, {{-1, 1, 0, 0}, {-1, 0, 1, 0}, {-1, 0, 0, 1}}};
    // For the plane, the x-offset 2s + 31t stays below 2·0.01 + 31·0.01/18 = 0.037 when s and 18t
    // are each under 0.01, so 5.03 passes and 5.05 fails. For space, the sum 0.2599·4 = 1.0396
    // passes and 0.26·4 = 1.04 fails.
    const struct {
        V4 entries;
        const verdict::Flat* flat;
        bool right;
    } flats[] = {
        {{5, -9, 1, 1}, &plane, true},           {{38, -27, 2, 3}, &plane, true},
        {{4.991f, -9.009f, 1.009f, 0.991f}, &plane, true}, {{5.03f, -9, 1, 1}, &plane, true},
        {{5.05f, -9, 1, 1}, &plane, false},      {{5, -9, 1.02f, 1}, &plane, true},
        {{5, -9, 1, 1.03f}, &plane, false},      {{kNan, -9, 1, 1}, &plane, false},
        {{0.25f, 0.25f, 0.25f, 0.25f}, &space, true}, {{0.2599f, 0.2599f, 0.2599f, 0.2599f}, &space, true},
        {{0.26f, 0.26f, 0.26f, 0.26f}, &space, false}, {{0.26f, 0.26f, 0.26f, 0.2f}, &space, true},
        {{100, -33, -33, -33}, &space, true},    {{1000000, -333333.5f, -333333.5f, -333332}, &space, true},
        {{1000000, -333333.5f, -333333.5f, -333331.9f}, &space, false},
    };
    for (const auto& c : flats)
        EXPECT_EQ(verdict::NearFlat(c.entries, *c.flat), c.right)
            << c.entries[0] << " " << c.entries[1] << " " << c.entries[2] << " " << c.entries[3];
}

TEST(Verdict, IntegerGroupsFixedUpToASignOrAFactor)
{
    // The truth is matched by any nonzero multiple, negative ones included, but not by changing
    // one sign; the all-zero group is never right, even against itself.
    const struct {
        PlaneCoeffs typed;
        bool right;
    } planes[] = {{{-1, 2, -2, 3}, true},  {{2, -4, 4, -6}, true}, {{-3, 6, -6, 9}, true},
                  {{-1, 2, -2, -3}, false}, {{1, 2, -2, 3}, false}, {{0, 0, 0, 0}, false}};
    const PlaneCoeffs truth{-1, 2, -2, 3};
    for (const auto& c : planes)
        EXPECT_EQ(verdict::SameUpToFactor(c.typed, truth), c.right) << c.typed[0] << " " << c.typed[3];
    EXPECT_FALSE(verdict::SameUpToFactor(PlaneCoeffs{0, 0, 0, 0}, PlaneCoeffs{0, 0, 0, 0}));

    // EitherSign accepts the vector or its negation and nothing else.
    for (const auto& [typed, right] : {std::pair{Vec3{3, -1, 0}, true}, {Vec3{-3, 1, 0}, true}, {Vec3{3, 1, 0}, false}})
        EXPECT_EQ(verdict::EitherSign(typed, Vec3{3, -1, 0}), right) << typed[0] << " " << typed[1];
}

// A text of more digits than a float holds reaches the rules only as the decimal of its
// float: 4.00999999999 (right for 4) is stored as the float of 4.01 (wrong), and a point
// of a line far out loses its hundredths. The rules decide the decimals themselves
// exactly; only a window that hands them over gets that.
TEST(Verdict, LongTextsAreDecidedExactlyOnlyAsDecimals)
{
    // Both texts land on the same float, so a float-only rule must give them the same verdict.
    EXPECT_EQ(Stored("4.00999999999"), Stored("4.01"));
    EXPECT_FALSE(verdict::Near(Stored("4.00999999999"), Whole(4)));
    // The same text as a Decimal, 400999999999·10^-11, lies under 0.01 from 4.
    EXPECT_TRUE(verdict::Near(verdict::Decimal{400999999999, -11}, Whole(4)));
    EXPECT_FALSE(verdict::Near(verdict::Decimal{401, -2}, Whole(4)));

    // (-11, 3, 0) + 100000.03 (24, -7, 1)
    const verdict::Flat line{{-11, 3, 0}, 1, {{24, -7, 1}}};
    // The point at t = 100000.03. Floats near 2.4 million step by 0.25, so the stored x cannot
    // hold .72 and the line is missed.
    const std::array<verdict::Decimal, 3> typed{{{239998972, -2}, {-69999721, -2}, {10000003, -2}}};
    EXPECT_TRUE(verdict::NearFlat(typed, line));
    const std::array<float, 3> stored{Stored("2399989.72"), Stored("-699997.21"), Stored("100000.03")};
    EXPECT_FALSE(verdict::NearFlat(stored, line));

    // With c = 1 / 5, 1.8099999999 is under 0.01 from 1.8.
    const std::array<verdict::Decimal, 3> multiple{{{18099999999, -10}, {-24, -1}, {1, 0}}};
    EXPECT_TRUE(verdict::NearMultiple(multiple, std::array<std::int64_t, 3>{9, -12, 5}));
}

namespace {

// A decimal text as the windows take it apart: sign, digits with one point, exponent.
verdict::Decimal Typed(const std::string& text)
{
    // Splits at the first e or E; without one, npos keeps the whole text as the number.
    const std::size_t e = text.find_first_of("eE");
    const std::string number = text.substr(0, e);
    const bool negative = number[0] == '-';
    std::string digits;
    // Starts from the written exponent, which stoll reads with its sign.
    std::int64_t exponent = e == std::string::npos ? 0 : std::stoll(text.substr(e + 1));
    bool fraction = false;
    for (const char c : number) {
        if (c == '.')
            fraction = true;
        else if (c >= '0' && c <= '9') {
            digits += c;
            // Each digit after the point lowers the exponent by one: "-2.40" gives digits 240 with
            // exponent -2 and the negative flag.
            exponent -= fraction ? 1 : 0;
        }
    }
    // The sign character is skipped by the digit filter and travels only as the negative flag.
    return verdict::DecimalOf(negative, digits, exponent);
}

} // namespace

// Digit by digit, the way the chunked reading must agree with.
exact::Int DigitByDigit(const std::string& digits)
{
    // Multiplies by 10 and adds each digit in turn, as an independent reference for DecimalOf.
    exact::Int value = 0;
    for (const char c : digits)
        value = value * exact::Int(10) + exact::Int(c - '0');
    return value;
}

TEST(Verdict, TheDecimalOfTypedDigitsKeepsEveryDigit)
{
    EXPECT_TRUE(SameValue(verdict::DecimalOf(false, "400999999999", -11), 400999999999, -11));
    // Leading zeros drop, and trailing zeros move into the exponent: 12500·10^-3 becomes
    // -125·10^-1.
    EXPECT_TRUE(SameValue(verdict::DecimalOf(true, "0012500", -3), -125, -1));
    // All-zero digits give a zero significand, whatever the exponent or sign.
    EXPECT_EQ(verdict::DecimalOf(false, "000", 7).significand.Sign(), 0);
    EXPECT_EQ(verdict::DecimalOf(true, "0", 0).significand.Sign(), 0);

    // 32767 nines at exponent -32767 is 1 - 10^-32767, which keeps every digit.
    std::string nines(32767, '9');
    const verdict::Decimal almostOne = verdict::DecimalOf(false, nines, -32767);
    EXPECT_TRUE(almostOne.significand == exact::Int::Pow10(32767) - exact::Int(1));
    EXPECT_EQ(almostOne.exponent, -32767);
    EXPECT_EQ(almostOne.significand.Digits(), 32767);

    std::string mixed;
    // Concatenates k·7919 mod 100003 for k = 1 to 3000 into a long digit string that can end in
    // zeros.
    for (int k = 1; k <= 3000; ++k)
        mixed += std::to_string(k * 7919 % 100003);
    const verdict::Decimal longDecimal = verdict::DecimalOf(true, "000" + mixed + "000", -5);
    // Strips mixed's own trailing zeros, which DecimalOf moves into the exponent together with the
    // three appended ones.
    const std::string trimmed = mixed.substr(0, mixed.find_last_not_of('0') + 1);
    EXPECT_TRUE(longDecimal.significand == -DigitByDigit(trimmed));
    // The exponent rises by one for each trailing zero removed: those of mixed plus the three
    // appended.
    EXPECT_EQ(longDecimal.exponent, -5 + static_cast<std::int64_t>(mixed.size() - trimmed.size()) + 3);
    EXPECT_EQ(longDecimal.significand.Digits(), static_cast<std::int64_t>(trimmed.size()));
}

// The window hands over what was typed into each float field; a field it says nothing
// of is read from its float as before.
TEST(Verdict, TypedFloatsGiveTheDecimalTypedElseTheFloats)
{
    // typedSlot holds the float of the long text, as the window would store it.
    float typedSlot = 4.01f, storedSlot = 2.5f, nanSlot = kNan;
    verdict::TypedFloats typed;
    // Registers the typed decimal under the field's address, which is how Of and the slot
    // overloads look it up.
    typed.Add(&typedSlot, Typed("4.00999999999"));
    const std::optional<verdict::Decimal> fromText = typed.Of(&typedSlot);
    ASSERT_TRUE(fromText);
    EXPECT_TRUE(SameValue(*fromText, 400999999999, -11));
    // A field with nothing registered falls back to the decimal of its float, here 2.5.
    const std::optional<verdict::Decimal> fromFloat = typed.Of(&storedSlot);
    ASSERT_TRUE(fromFloat);
    EXPECT_TRUE(SameValue(*fromFloat, 25, -1));
    EXPECT_FALSE(typed.Of(&nanSlot));

    EXPECT_TRUE(verdict::Near(&typedSlot, Whole(4), typed));
    // With no typed decimals, the stored 4.01f is exactly 0.01 from 4 and fails.
    EXPECT_FALSE(verdict::Near(&typedSlot, Whole(4), {}));
    EXPECT_FALSE(verdict::Near(&nanSlot, Whole(0), typed));
    std::array<float, 3> row{1.81f, -2.4f, 1.0f};
    const std::array<std::int64_t, 3> eigen{9, -12, 5};
    const std::array<const float*, 3> rowSlots{&row[0], &row[1], &row[2]};
    // 1.81 is exactly 0.01 from 1.8 = 0.2·9, so the row fails until its first field carries the
    // typed 1.80999999999.
    EXPECT_FALSE(verdict::NearMultiple(rowSlots, eigen, typed));
    typed.Add(&row[0], Typed("1.80999999999"));
    EXPECT_TRUE(verdict::NearMultiple(rowSlots, eigen, typed));
}

// The decimal typed, however long, decided exactly: a float would round the longer ones.
TEST(Verdict, LongDecimalsAreDecidedExactly)
{
    const Exact root2{1, 1, 2};
    // sqrt 2 + 0.01 cut after 50 decimals, so just below it and right; changing the last digit to
    // 5 lifts it above and makes it wrong.
    const std::string sqrt2Up = "1.42421356237309504880168872420969807856967187537694"; // sqrt 2 + 0.01, cut
    // sqrt 2 - 0.01 cut below it, so just more than 0.01 from sqrt 2 and wrong; a final 5 brings
    // it within.
    const std::string sqrt2Down = "1.40421356237309504880168872420969807856967187537694";
    // 1 - 10^-32765, within 0.01 of 1 but 0.01 + 10^-32765 from 1.01.
    const std::string closeToOne = "0." + std::string(32765, '9');
    // 4.01 + 10^-32763, just past the bound; before is just inside it.
    const std::string past = "4.01" + std::string(32760, '0') + "1";
    const std::string before = "4.00" + std::string(32760, '9');
    const struct {
        std::string text;
        Exact truth;
        bool right;
    } cases[] = {
        {"4.00999999999", Whole(4), true},
        {"4.01", Whole(4), false},
        {"3.99000000001", Whole(4), true},
        {"3.99", Whole(4), false},
        {"-4.00999999999", Whole(-4), true},
        {"4.0100000000001", Whole(4), false},
        {before, Whole(4), true},
        {past, Whole(4), false},
        {closeToOne, Whole(1), true},
        {closeToOne, Ratio(101, 100), false},
        {sqrt2Up, root2, true},
        {sqrt2Up.substr(0, 51) + "5", root2, false},
        {sqrt2Down, root2, false},
        {sqrt2Down.substr(0, 51) + "5", root2, true},
        {"131072.00999999", Whole(131072), true}, {"16777216.0099", Whole(16777216), true},
        {"16777216.01", Whole(16777216), false}, {"340282346638528859811704183484516925440.001", Whole(0), false},
    };
    // Only the first 60 characters are printed, so the long texts stay readable in a failure.
    for (const auto& c : cases)
        EXPECT_EQ(verdict::Near(Typed(c.text), c.truth), c.right) << c.text.substr(0, 60);
}

// Exponents at the ends of what a text can say: 1E-999999999 (a float 0) is still a
// positive number, and the sign of a tiny entry decides where the truth is 0.01 from 0;
// 10^39 and more lies beyond every float and is never right. Each is decided at once.
TEST(Verdict, TinyAndHugeExponentsAreDecidedExactly)
{
    // 32767 sevens, used as a significand at both extreme exponents.
    const std::string bigSignificand(32767, '7');
    const struct {
        verdict::Decimal typed;
        Exact truth;
        bool right;
    } cases[] = {
        {Typed("1E-999999999"), Whole(0), true},          {Typed("1E-999999999"), Ratio(1, 100), true},
        {Typed("-1E-999999999"), Ratio(1, 100), false},   {Typed("0"), Ratio(1, 100), false},
        {Typed("-1E-999999999"), Ratio(-1, 100), true},   {Typed("1E-999999999"), Ratio(-1, 100), false},
        {Typed("1E-999999999"), Exact{1, 100, 2}, false}, {Typed("5E-1000000000000000000"), Ratio(1, 100), true},
        {verdict::DecimalOf(false, bigSignificand, -999999999), Ratio(1, 100), true},
        {verdict::DecimalOf(true, bigSignificand, -999999999), Whole(0), true},
        {Typed("0E999999999"), Whole(0), true},           {Typed("0E-999999999"), Ratio(1, 100), false},
        {Typed("3.4E38"), {exact::Int(34) * exact::Int::Pow10(37), 1, 1}, true},
        {Typed("1E39"), {exact::Int::Pow10(39), 1, 1}, false},
        {Typed("1E999999999"), Whole(0), false},          {Typed("-1E999999999"), Whole(0), false},
        {verdict::DecimalOf(false, bigSignificand, 999999999), Whole(0), false},
        {{exact::Int(7), INT64_MIN}, Whole(0), true},      {{exact::Int(7), INT64_MAX}, Whole(0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verdict::Near(c.typed, c.truth), c.right)
            << c.typed.significand.Sign() << "e" << c.typed.exponent;

    // A multiple of (100, 1, 1) through (1, x, 0.01): |100·x - 1| < 1 asks for x > 0.
    const std::array<std::int64_t, 3> steep{100, 1, 1};
    for (const auto& [x, right] : {std::pair{"1E-999999999", true}, {"-1E-999999999", false}, {"0", false}}) {
        const std::array<verdict::Decimal, 3> entries{Typed("1"), Typed(x), Typed("0.01")};
        EXPECT_EQ(verdict::NearMultiple(entries, steep), right) << x;
    }
    // A tiny entry at the largest component cannot fix a direction, and 10^40 is beyond floats;
    // both fail.
    const std::array<verdict::Decimal, 3> tinyOnly{Typed("1E-999999999"), Typed("0"), Typed("0")};
    EXPECT_FALSE(verdict::NearMultiple(tinyOnly, std::array<std::int64_t, 3>{1, 0, 0}));
    const std::array<verdict::Decimal, 3> hugeOnly{Typed("1E40"), Typed("0"), Typed("0")};
    EXPECT_FALSE(verdict::NearMultiple(hugeOnly, std::array<std::int64_t, 3>{1, 0, 0}));

    // (0.02, 0, 5) + s (1, 1, 0): right exactly when x1 - x2 lies strictly between 0 and
    // 0.04, so two tiny entries are right only in the one order.
    const verdict::Flat line{{2, 0, 500}, 100, {{1, 1, 0}}};
    // 0.04 + 10^-30000, with zeros padding the gap between the 4 and the final 1.
    const std::string nearFour = "0.04" + std::string(29997, '0') + "1"; // 0.04 + 10^-30000
    // Subtracting 2·10^-30000 leaves just under 0.04, which is right; subtracting 10^-30000 leaves
    // exactly 0.04, and 10^-999999999 leaves just over it.
    const struct {
        const char* what;
        verdict::Decimal x1, x2;
        bool right;
    } flats[] = {
        {"2e-N > 1e-N", Typed("2E-999999999"), Typed("1E-999999999"), true},
        {"1e-N < 2e-N", Typed("1E-999999999"), Typed("2E-999999999"), false},
        {"1e-(N-1) > 1e-N", Typed("1E-999999998"), Typed("1E-999999999"), true},
        {"1e-N < 1e-(N-1)", Typed("1E-999999999"), Typed("1E-999999998"), false},
        {"1e-500000000 > 1e-N", Typed("1E-500000000"), Typed("1E-999999999"), true},
        {"1e-N < 1e-500000000", Typed("1E-999999999"), Typed("1E-500000000"), false},
        {"0 > -1e-N", Typed("0"), Typed("-1E-999999999"), true},
        {"equal", Typed("3E-999999999"), Typed("3E-999999999"), false},
        {"0.04 + 10^-30000 - 2·10^-30000", Typed(nearFour), Typed("2E-30000"), true},
        {"0.04 + 10^-30000 - 10^-30000", Typed(nearFour), Typed("1E-30000"), false},
        {"0.04 + 10^-30000 - 10^-N", Typed(nearFour), Typed("1E-999999999"), false},
        {"beyond floats", Typed("1E39"), Typed("1E39"), false},
    };
    // The third entry 5 matches the line's z exactly, so only x1 - x2 decides.
    for (const auto& c : flats) {
        const std::array<verdict::Decimal, 3> entries{c.x1, c.x2, Typed("5")};
        EXPECT_EQ(verdict::NearFlat(entries, line), c.right) << c.what;
    }

    // The same line with 30 zero directions and dependent ones beside (1, 1, 0): decided
    // alike, and as quickly.
    verdict::Flat degenerate{{2, 0, 500}, 100, std::vector<std::vector<std::int64_t>>(30, {0, 0, 0})};
    for (const std::vector<std::int64_t>& direction : {std::vector<std::int64_t>{1, 1, 0}, {2, 2, 0}, {-3, -3, 0}})
        degenerate.directions.push_back(direction);
    for (const auto& c : flats) {
        const std::array<verdict::Decimal, 3> entries{c.x1, c.x2, Typed("5")};
        EXPECT_EQ(verdict::NearFlat(entries, degenerate), c.right) << c.what;
    }
}
