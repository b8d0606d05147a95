/*
 * Builds the number pieces of the answer lines: padded matrix rows, quotients as fractions or
 * fixed decimals, reduced coordinates, signed parametric terms and plane equations. A matrix row's
 * blanks come from a per-layout table, picked by each entry's magnitude and sign. The decimal
 * quotient goes through FixedFloat. PlaneEquation reuses ParametricTerm for its y and z terms.
 */
#include "answers/AnswerFormat.h"
#include "ui/Convert.h"
#include "ui/Error.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace answers {
namespace {

// Blanks put before an entry in each magnitude class, and the blanks put after every entry.
struct Padding {
    int tenOrMore, minusTenOrLess, oneDigit, minusOneDigit, separator;
};

Padding PaddingOf(MatrixLayout layout)
{
    switch (layout) {
    case MatrixLayout::Fundamental:
        return {2, 1, 4, 2, 2};
    case MatrixLayout::Eigen:
        return {1, 0, 2, 1, 1};
    case MatrixLayout::Solution:
        break;
    }
    return {2, 1, 3, 2, 2};
}

// In the Solution layout, 7 gets 3 blanks, -7 gets 2, 12 gets 2 and -12 gets 1, so every entry up
// to two digits takes four characters. Three-digit entries get the blanks of 10 and push later
// columns right.
int LeadingBlanks(std::int32_t entry, const Padding& p)
{
    if (entry >= 10)
        return p.tenOrMore;
    if (entry <= -10)
        return p.minusTenOrLess;
    return entry >= 0 ? p.oneDigit : p.minusOneDigit;
}

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

} // namespace

std::string MatrixRowEntries(std::span<const std::int32_t> row, MatrixLayout layout)
{
    const Padding p = PaddingOf(layout);
    std::string out;
    for (std::int32_t entry : row)
        out += Blanks(LeadingBlanks(entry, p)) + ui::IntToStr(entry) + Blanks(p.separator);
    return out;
}

std::string FixedFloat(float value)
{
    constexpr int kSignificant = 7;
    constexpr int kDecimals = 5;
    // Seven significant digits leave fewer than five decimals from 100 on; the
    // missing decimals are written as zeros.
    const double magnitude = std::fabs(static_cast<double>(value));
    int integerDigits = 0;
    // Counts integer digits, up to seven. For 123.4 the count is 3, so 4 decimals give "123.4000",
    // and one zero is appended to make "123.40000". A value below 1 counts 0 digits and keeps all
    // five decimals.
    for (double limit = 1; magnitude >= limit && integerDigits < kSignificant; limit *= 10)
        ++integerDigits;
    const int decimals = std::min(kDecimals, kSignificant - integerDigits);
    std::string text = ui::FloatToStrFixed(value, decimals);
    // At seven integer digits no decimals are asked for, so the separator is added here for the
    // five zeros to follow.
    if (decimals == 0)
        text += ui::DecimalSeparator();
    return text + std::string(static_cast<std::size_t>(kDecimals - decimals), '0');
}

std::string QuotientText(std::int32_t num, std::int32_t den, QuotientForm form)
{
    if (form == QuotientForm::Fraction)
        return ui::IntToStr(num) + "/" + ui::IntToStr(den);
    // The fraction form writes a zero denominator as it is. The decimal form throws, with 0/0 told
    // apart from n/0.
    if (den == 0)
        throw ui::Error(num == 0 ? "Invalid floating point operation" : "Floating point division by zero");
    // Divides in double, then rounds to float, so 1/3 writes as 0 and "33333" after the separator.
    return FixedFloat(static_cast<float>(static_cast<double>(num) / den));
}

std::string CoordinateText(std::int32_t num, std::int32_t den)
{
    if (num == 0)
        return "";
    // 64-bit so that INT32_MIN keeps its magnitude through the reduction.
    const std::int64_t divisor = std::gcd(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
    // std::gcd is non-negative, so with den > 0 the sign stays on the numerator: -2/8 has divisor
    // 2 and gives "-1/4".
    const std::int64_t n = num / divisor;
    const std::int64_t d = den / divisor;
    std::string text = std::to_string(n);
    if (d != 1)
        text += "/" + std::to_string(d);
    return text;
}

std::string ParametricTerm(std::int32_t component)
{
    if (component == 1)
        return "+";
    if (component == -1)
        return "-";
    // 0 falls through to the last case and is written as "+0".
    if (component < -1)
        return ui::IntToStr(component);
    return "+" + ui::IntToStr(component);
}

std::string PlaneEquation(const PlaneCoeffs& plane)
{
    // Only the x-term drops a coefficient of 1 and carries no "+". A 0 coefficient writes "0x",
    // and the constant gets "+" when it is 0 or positive.
    const auto [a, b, c, d] = plane;
    std::string xTerm;
    if (a == 1)
        xTerm = "x";
    else if (a == -1)
        xTerm = "-x";
    else
        xTerm = ui::IntToStr(a) + "x";
    // The y- and z-terms follow the rule of a parametric term.
    const std::string constant = d < 0 ? ui::IntToStr(d) : "+" + ui::IntToStr(d);
    return xTerm + ParametricTerm(b) + "y" + ParametricTerm(c) + "z" + constant + "=0";
}

} // namespace answers
