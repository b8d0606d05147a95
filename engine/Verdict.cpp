#include "engine/Verdict.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace verdict {

namespace {

using exact::Int;

// The decimal's significand at the smaller exponent `exponent`.
Int Aligned(const Decimal& d, int exponent) { return d.significand * Int::Pow10(d.exponent - exponent); }

// The sign of value - truth.
int Compare(const Decimal& value, const Exact& truth)
{
    // value < truth  <=>  left < right·sqrt(root), both sides scaled by den·10^max(0, -exponent).
    Int left = value.significand * truth.den;
    Int right = truth.num;
    if (value.exponent >= 0)
        left = left * Int::Pow10(value.exponent);
    else
        right = right * Int::Pow10(-value.exponent);
    const int rightSign = truth.root.Sign() == 0 ? 0 : right.Sign();
    if (left.Sign() != rightSign)
        return left.Sign() < rightSign ? -1 : 1;
    if (rightSign == 0)
        return 0;
    const std::strong_ordering squares = left * left <=> right * right * truth.root;
    const int bySquares = squares < 0 ? -1 : squares > 0 ? 1 : 0;
    return rightSign > 0 ? bySquares : -bySquares;
}

} // namespace

bool Near(const Decimal& value, const Exact& truth)
{
    const int exponent = std::min(value.exponent, -2);
    const Int centre = Aligned(value, exponent);
    const Int hundredth = Int::Pow10(-2 - exponent);
    return Compare({centre - hundredth, exponent}, truth) < 0 && Compare({centre + hundredth, exponent}, truth) > 0;
}

namespace {

// The entries' decimals as integers at one common exponent, at most -2 so that the
// tolerance is an integer there too. No value when an entry is not finite.
struct Scaled {
    std::vector<Int> values;
    int exponent = -2;
};

Scaled ScaledDecimals(std::span<const Decimal> typed)
{
    Scaled s;
    for (const Decimal& d : typed)
        s.exponent = std::min(s.exponent, d.exponent);
    for (const Decimal& d : typed)
        s.values.push_back(Aligned(d, s.exponent));
    return s;
}

// The decimals typed into a group of float fields; none when an entry is not finite.
std::optional<std::vector<Decimal>> TypedDecimals(std::span<const float> entries)
{
    std::vector<Decimal> typed;
    for (float entry : entries) {
        std::optional<Decimal> d = TypedDecimal(entry);
        if (!d)
            return std::nullopt;
        typed.push_back(std::move(*d));
    }
    return typed;
}

// a·z < b over the real z.
struct Inequality {
    std::vector<Int> a;
    Int b;
};

// Whether the strict inequalities have a common solution, by Fourier-Motzkin
// elimination: combining two strict inequalities with positive factors keeps the
// projection exact.
bool Solvable(std::vector<Inequality> rows, std::size_t unknowns)
{
    for (std::size_t j = unknowns; j-- > 0;) {
        std::vector<Inequality> next, positive, negative;
        next.reserve(rows.size() * rows.size() / 4 + rows.size());
        for (Inequality& row : rows) {
            const int sign = row.a[j].Sign();
            (sign > 0 ? positive : sign < 0 ? negative : next).push_back(std::move(row));
        }
        for (const Inequality& p : positive)
            for (const Inequality& q : negative) {
                const Int byP = -q.a[j];
                const Int& byQ = p.a[j];
                Inequality combined;
                for (std::size_t k = 0; k < j; ++k)
                    combined.a.push_back(byP * p.a[k] + byQ * q.a[k]);
                combined.b = byP * p.b + byQ * q.b;
                next.push_back(std::move(combined));
            }
        for (Inequality& row : next)
            row.a.resize(j);
        rows = std::move(next);
    }
    return std::all_of(rows.begin(), rows.end(), [](const Inequality& row) { return row.b.Sign() > 0; });
}

} // namespace

void Mark(std::int32_t* entry, bool right) { *entry = right ? 0 : 1; }

void Mark(float* entry, bool right) { *entry = right ? 0.0f : 1.0f; }

void Judge(std::int32_t* entry, std::int64_t truth) { Mark(entry, *entry == truth); }

void Judge(float* entry, std::int64_t truth) { Mark(entry, Near(*entry, Whole(truth))); }

bool IntegerPartOrNearest(std::int32_t entry, const SquaredLength& length)
{
    return entry == IntegerPart(length) || entry == NearestInteger(length);
}

bool EitherSign(const Vec3& entry, const Vec3& truth)
{
    return Wide(entry) == Wide(truth) || Wide(entry) == Negated(Wide(truth));
}

bool SameUpToFactor(std::span<const std::int32_t> entries, std::span<const std::int32_t> truth)
{
    const auto zero = [](std::span<const std::int32_t> v) { return std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == 0; }); };
    if (entries.size() != truth.size() || zero(truth) || zero(entries))
        return false;
    for (std::size_t i = 0; i < truth.size(); ++i)
        for (std::size_t j = i + 1; j < truth.size(); ++j)
            if (std::int64_t{entries[i]} * truth[j] != std::int64_t{entries[j]} * truth[i])
                return false;
    return true;
}

std::optional<Decimal> TypedDecimal(float entry)
{
    if (!std::isfinite(entry))
        return std::nullopt;
    // Scientific: fixed notation would spell large floats out digit by digit.
    char text[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), entry, std::chars_format::scientific);
    Decimal d;
    bool negative = false, fraction = false;
    std::int64_t significand = 0; // at most nine digits
    const char* p = text;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p == '-')
            negative = true;
        else if (*p == '.')
            fraction = true;
        else {
            significand = significand * 10 + (*p - '0');
            d.exponent -= fraction ? 1 : 0;
        }
    }
    if (p != written.ptr) {
        // "e+38" or "e-05"; from_chars takes no plus sign.
        const char* digits = p + 1 + (p[1] == '+' ? 1 : 0);
        int exponent = 0;
        std::from_chars(digits, written.ptr, exponent);
        d.exponent += exponent;
    }
    d.significand = negative ? -significand : significand;
    return d;
}

Exact Whole(std::int64_t value) { return {value, 1, 1}; }

Exact Ratio(std::int64_t num, std::int64_t den)
{
    return den < 0 ? Exact{-Int(num), -Int(den), 1} : Exact{num, den, 1};
}

std::vector<Exact> QuotientTruths(std::int64_t num, const SquaredLength& den)
{
    if (den.numerator == 0)
        return {};
    // num / sqrt(n / d) = num · sqrt(n·d) / n
    const Exact exactQuotient{num, den.numerator, Int(den.numerator) * Int(den.denominator)};
    std::vector<Exact> truths;
    for (const std::int32_t form : {IntegerPart(den), NearestInteger(den)})
        truths.push_back(form != 0 ? Ratio(num, form) : exactQuotient);
    truths.push_back(exactQuotient);
    return truths;
}

std::vector<Exact> QuotientTruths(const SquaredLength& num, const SquaredLength& den)
{
    if (den.numerator == 0)
        return {};
    // sqrt(a / b) / sqrt(c / d) = sqrt(a·b·c·d) / (b·c)
    const Int scale = Int(num.denominator) * Int(den.numerator);
    const Exact exactQuotient{1, scale, Int(num.numerator) * Int(den.denominator) * scale};
    std::vector<Exact> truths;
    for (const std::int32_t top : {IntegerPart(num), NearestInteger(num)})
        for (const std::int32_t bottom : {IntegerPart(den), NearestInteger(den)})
            truths.push_back(bottom != 0 ? Ratio(top, bottom) : exactQuotient);
    truths.push_back(exactQuotient);
    return truths;
}

bool Near(float entry, const Exact& truth)
{
    const std::optional<Decimal> typed = TypedDecimal(entry);
    return typed && Near(*typed, truth);
}

bool NearAny(float entry, std::span<const Exact> truths)
{
    const std::optional<Decimal> typed = TypedDecimal(entry);
    return typed && std::any_of(truths.begin(), truths.end(), [&](const Exact& t) { return Near(*typed, t); });
}

bool NearMultiple(std::span<const Decimal> typed, std::span<const std::int64_t> truth)
{
    if (typed.size() != truth.size() || truth.empty())
        return false;
    std::size_t largest = 0;
    for (std::size_t i = 1; i < truth.size(); ++i)
        if (std::llabs(truth[i]) > std::llabs(truth[largest]))
            largest = i;
    const Scaled s = ScaledDecimals(typed);
    if (truth[largest] == 0 || s.values[largest].Sign() == 0)
        return false;
    const Int tenth = Int::Pow10(-1 - s.exponent);
    if (std::none_of(s.values.begin(), s.values.end(), [&](const Int& v) { return v.Abs() >= tenth; }))
        return false;
    // |x_i - (x_k / v_k)·v_i| < 0.01  <=>  |x_i·v_k - x_k·v_i| < 0.01·|v_k|
    const Int bound = Int(std::llabs(truth[largest])) * Int::Pow10(-2 - s.exponent);
    for (std::size_t i = 0; i < truth.size(); ++i)
        if ((s.values[i] * Int(truth[largest]) - s.values[largest] * Int(truth[i])).Abs() >= bound)
            return false;
    return true;
}

bool NearMultiple(std::span<const float> entries, std::span<const std::int64_t> truth)
{
    const std::optional<std::vector<Decimal>> typed = TypedDecimals(entries);
    return typed && NearMultiple(*typed, truth);
}

bool NearFlat(std::span<const Decimal> typed, const Flat& flat)
{
    const std::size_t n = typed.size();
    if (flat.point.size() != n || flat.den <= 0)
        return false;
    for (const std::vector<std::int64_t>& dir : flat.directions)
        if (dir.size() != n)
            return false;
    const Scaled s = ScaledDecimals(typed);
    // With x_i = X_i·10^e and the point p_i / den, scaling |x_i - p_i / den - sum_j s_j·g_ij| < 1/100
    // by 100·den·10^-e leaves |c_i - sum_j g_ij·z_j| < w in integers and the free reals z_j.
    const Int scale = Int::Pow10(-s.exponent);
    const Int width = scale * Int(flat.den);
    std::vector<Inequality> rows;
    rows.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const Int c = Int(100) * (Int(flat.den) * s.values[i] - scale * Int(flat.point[i]));
        Inequality below, above; // g·z < c + w  and  -g·z < w - c
        for (const std::vector<std::int64_t>& dir : flat.directions) {
            below.a.push_back(Int(dir[i]));
            above.a.push_back(-Int(dir[i]));
        }
        below.b = c + width;
        above.b = width - c;
        rows.push_back(std::move(below));
        rows.push_back(std::move(above));
    }
    return Solvable(std::move(rows), flat.directions.size());
}

bool NearFlat(std::span<const float> entries, const Flat& flat)
{
    const std::optional<std::vector<Decimal>> typed = TypedDecimals(entries);
    return typed && NearFlat(*typed, flat);
}

} // namespace verdict
