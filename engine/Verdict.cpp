#include "engine/Verdict.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace verdict {

namespace {

using exact::Int;
__extension__ using Int128 = __int128;

// The decimal's significand at the smaller exponent `exponent`.
Int Aligned(const Decimal& d, std::int64_t exponent)
{
    return d.significand * Int::Pow10(static_cast<int>(d.exponent - exponent));
}

// ---- Bounded work at every exponent.
//
// A typed decimal may carry thousands of digits and an exponent like -999999999. Every
// float rule decides the signs of a few linear forms  sum_i mu_i·x_i + kappa  in the
// typed decimals x_i, whose coefficients and constants come from the true values alone.
// Split a form at a cut between the entries' digits: U, the constants and the entries
// above the cut, and W, the entries below it. When the entries above reach down to
// 10^-floor, a non-zero U is at least 10^-(floor + a) in magnitude, and entries all
// below 10^t give |W| < 10^(t + b), with a and b fixed by the rule (its margin a + b).
// Then an entry gap, every entry below the cut under 10^-(floor + margin), decides each
// form by U alone, or by the sign of W where U is 0; W is homogeneous in those
// entries, so multiplying all of them by one power of ten changes no sign as long as
// they stay under that bound. Each such gap is closed to that bound, from the largest
// entry down, which bounds every exponent the rules then work at by the digits typed.

// Entries at 10^-4 or above are never moved: every rule's floor + margin is at least 3.
constexpr std::int64_t kNeverMovedExponent = -4;

// 10^39 and above: beyond every float, and so never right.
constexpr std::int64_t kBeyondFloatsTop = 39;

// 10^top <= |d| < 10^(top + 1), for d != 0.
Int128 Top(const Decimal& d) { return Int128{d.exponent} + d.significand.Digits() - 1; }

// An entry of exponent -4 to 0 and fewer than 39 digits lies below 10^38 and is never
// moved, and a zero of exponent 0 costs nothing: only other entries need Bound.
bool MayNeedBound(std::span<const Decimal> typed)
{
    static const Int ten38 = Int::Pow10(38);
    return std::any_of(typed.begin(), typed.end(), [](const Decimal& d) {
        if (d.significand.Sign() == 0)
            return d.exponent != 0;
        return d.exponent < kNeverMovedExponent || d.exponent > 0 || !(d.significand < ten38 && -ten38 < d.significand);
    });
}

// Closes the gaps in place (see above) after the rule's constants, which reach down to
// 10^-floor; margin() gives the rule's margin. False when an entry lies beyond every
// float. Zero entries get the exponent 0.
template <typename Margin>
bool Bound(std::span<Decimal> typed, std::int64_t floor, const Margin& margin)
{
    std::vector<std::pair<Int128, Decimal*>> byTop;
    for (Decimal& d : typed) {
        if (d.significand.Sign() == 0) {
            d.exponent = 0;
            continue;
        }
        byTop.emplace_back(Top(d), &d);
        if (byTop.back().first >= kBeyondFloatsTop)
            return false;
    }
    std::sort(byTop.begin(), byTop.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::optional<std::int64_t> rulesMargin;
    Int128 reach = floor;
    Int128 shift = 0; // applied to this entry and every smaller one
    for (auto& [top, d] : byTop) {
        top += shift;
        if (top < kNeverMovedExponent) {
            if (!rulesMargin)
                rulesMargin = margin();
            const Int128 highest = -(reach + *rulesMargin) - 1;
            if (top < highest) {
                shift += highest - top;
                top = highest;
            }
        }
        d->exponent = static_cast<std::int64_t>(Int128{d->exponent} + shift);
        reach = std::max(reach, Int128{-d->exponent});
    }
    return true;
}

// The typed decimals themselves where no entry needs it, else bounded into `bounded`;
// none when an entry lies beyond every float.
template <typename Margin>
std::optional<std::span<const Decimal>> Bounded(std::span<const Decimal> typed, std::vector<Decimal>& bounded,
                                               std::int64_t floor, const Margin& margin)
{
    if (!MayNeedBound(typed))
        return typed;
    bounded.assign(typed.begin(), typed.end());
    if (!Bound(std::span<Decimal>(bounded), floor, margin))
        return std::nullopt;
    return std::span<const Decimal>(bounded);
}

std::int64_t Digits(const Int& value) { return std::max<std::int64_t>(value.Digits(), 1); }

// Near: |x - (t ± 0.01)|. Its constant t ± 0.01 = (100·num·sqrt(root) ± den) / (100·den)
// is 0 or at least 1 / (100·den·(100·|num|·root + den)) in magnitude: for a square root
// it is a multiple of 1 / (100·den), otherwise |A·sqrt(R) ± B| = |A²R - B²| / |A·sqrt(R) ∓ B|
// with a non-zero integer above.
std::int64_t NearMargin(const Exact& truth)
{
    return Digits(Int(100) * truth.den) + Digits(Int(100) * truth.num.Abs() * truth.root + truth.den);
}

// The sign of value - truth.
int Compare(const Decimal& value, const Exact& truth)
{
    // value < truth  <=>  left < right·sqrt(root), both sides scaled by den·10^max(0, -exponent).
    Int left = value.significand * truth.den;
    Int right = truth.num;
    if (value.exponent >= 0)
        left = left * Int::Pow10(static_cast<int>(value.exponent));
    else
        right = right * Int::Pow10(static_cast<int>(-value.exponent));
    if (truth.root == 1) {
        const std::strong_ordering order = left <=> right;
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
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

bool Near(const Decimal& typed, const Exact& truth)
{
    std::vector<Decimal> bounded;
    const auto margin = [&] { return NearMargin(truth); };
    const std::optional<std::span<const Decimal>> entry = Bounded({&typed, 1}, bounded, 0, margin);
    if (!entry)
        return false;
    const Decimal& value = entry->front();
    const std::int64_t exponent = std::min<std::int64_t>(value.exponent, -2);
    const Int centre = Aligned(value, exponent);
    const Int hundredth = Int::Pow10(static_cast<int>(-2 - exponent));
    return Compare({centre - hundredth, exponent}, truth) < 0 && Compare({centre + hundredth, exponent}, truth) > 0;
}

namespace {

// The entries' decimals as integers at one common exponent, at most -2 so that the
// tolerance is an integer there too. No value when an entry is not finite.
struct Scaled {
    std::vector<Int> values;
    std::int64_t exponent = -2;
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

std::optional<std::vector<Decimal>> TypedDecimals(std::span<const float* const> entries, const TypedFloats& typed)
{
    std::vector<Decimal> decimals;
    for (const float* entry : entries) {
        std::optional<Decimal> d = typed.Of(entry);
        if (!d)
            return std::nullopt;
        decimals.push_back(std::move(*d));
    }
    return decimals;
}

// a·z < b over the real z.
struct Inequality {
    std::vector<Int> a;
    Int b;
};

// The inequalities left once every unknown is eliminated, by Fourier-Motzkin: each is a
// combination of the given ones with positive factors, which keeps the projection of
// strict inequalities exact. Which rows combine depends on their a alone.
std::vector<Inequality> Eliminated(std::vector<Inequality> rows, std::size_t unknowns)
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
    return rows;
}

// Whether the strict inequalities have a common solution.
bool Solvable(std::vector<Inequality> rows, std::size_t unknowns)
{
    const std::vector<Inequality> left = Eliminated(std::move(rows), unknowns);
    return std::all_of(left.begin(), left.end(), [](const Inequality& row) { return row.b.Sign() > 0; });
}

// For each component i the rows g_i·z < b and -g_i·z < b of the flat's directions g,
// every b 1 until NearFlat sets it.
std::vector<Inequality> FlatRows(const Flat& flat)
{
    std::vector<Inequality> rows(2 * flat.point.size());
    for (std::size_t i = 0; i < flat.point.size(); ++i)
        for (const std::vector<std::int64_t>& direction : flat.directions) {
            rows[2 * i].a.push_back(Int(direction[i]));
            rows[2 * i + 1].a.push_back(-Int(direction[i]));
        }
    for (Inequality& row : rows)
        row.b = 1;
    return rows;
}

// NearFlat decides the signs of the rows left after elimination, scaled by 100·den: each
// is sum_r lambda_r·(±(100·den·x_i - 100·p_i) + den) with integer constants and factors
// lambda_r > 0, so a non-zero U is at least 10^-floor, and |W| < L·100·den·10^t with L
// the largest sum of a row's factors: that row's b when every given b is 1.
std::int64_t FlatMargin(const Flat& flat)
{
    Int largest = 1;
    for (const Inequality& row : Eliminated(FlatRows(flat), flat.directions.size()))
        largest = std::max(largest, row.b);
    return Digits(largest * Int(100) * Int(flat.den));
}

} // namespace

void Mark(std::int32_t* entry, bool right) { *entry = right ? 0 : 1; }

void Mark(float* entry, bool right) { *entry = right ? 0.0f : 1.0f; }

void Judge(std::int32_t* entry, std::int64_t truth) { Mark(entry, *entry == truth); }

void Judge(float* entry, std::int64_t truth, const TypedFloats& typed)
{
    Mark(entry, Near(entry, Whole(truth), typed));
}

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

bool IntegerPartOrNearest(std::int32_t entry, std::span<const Exact> quotients)
{
    return std::any_of(quotients.begin(), quotients.end(), [entry](const Exact& q) {
        const bool negative = q.root.Sign() != 0 && q.num.Sign() < 0;
        const Exact magnitude = negative ? Exact{-q.num, q.den, q.root} : q;
        const std::int64_t e = negative ? -std::int64_t{entry} : std::int64_t{entry};
        // e is the integer part of m (e <= m < e + 1) or its nearest integer, halves up
        // (e - 1/2 <= m < e + 1/2): together e - 1/2 <= m < e + 1, for m >= 0.
        return Compare({Int(10 * e - 5), -1}, magnitude) <= 0 && Compare({Int(e + 1), 0}, magnitude) > 0;
    });
}

bool Near(const float* entry, const Exact& truth, const TypedFloats& typed)
{
    const std::optional<Decimal> d = typed.Of(entry);
    return d && Near(*d, truth);
}

bool Near(float entry, const Exact& truth) { return Near(&entry, truth, {}); }

bool NearAny(const float* entry, std::span<const Exact> truths, const TypedFloats& typed)
{
    const std::optional<Decimal> d = typed.Of(entry);
    return d && std::any_of(truths.begin(), truths.end(), [&](const Exact& t) { return Near(*d, t); });
}

bool NearAny(float entry, std::span<const Exact> truths) { return NearAny(&entry, truths, {}); }

bool NearMultiple(std::span<const Decimal> typed, std::span<const std::int64_t> truth)
{
    if (typed.size() != truth.size() || truth.empty())
        return false;
    std::size_t largest = 0;
    for (std::size_t i = 1; i < truth.size(); ++i)
        if (std::llabs(truth[i]) > std::llabs(truth[largest]))
            largest = i;
    // The forms x_i ± 0.1 and x_i·v_k - x_k·v_i ± 0.01·|v_k|: constants in hundredths, and
    // |W| < 2·|v|max·10^t.
    std::vector<Decimal> bounded;
    const auto margin = [&] { return Digits(Int(2) * Int(truth[largest]).Abs()); };
    const std::optional<std::span<const Decimal>> entries = Bounded(typed, bounded, 2, margin);
    if (!entries)
        return false;
    const Scaled s = ScaledDecimals(*entries);
    if (truth[largest] == 0 || s.values[largest].Sign() == 0)
        return false;
    const Int tenth = Int::Pow10(static_cast<int>(-1 - s.exponent));
    if (std::none_of(s.values.begin(), s.values.end(), [&](const Int& v) { return v.Abs() >= tenth; }))
        return false;
    // |x_i - (x_k / v_k)·v_i| < 0.01  <=>  |x_i·v_k - x_k·v_i| < 0.01·|v_k|
    const Int bound = Int(truth[largest]).Abs() * Int::Pow10(static_cast<int>(-2 - s.exponent));
    for (std::size_t i = 0; i < truth.size(); ++i)
        if ((s.values[i] * Int(truth[largest]) - s.values[largest] * Int(truth[i])).Abs() >= bound)
            return false;
    return true;
}

bool NearMultiple(std::span<const float* const> entries, std::span<const std::int64_t> truth,
                  const TypedFloats& typed)
{
    const std::optional<std::vector<Decimal>> decimals = TypedDecimals(entries, typed);
    return decimals && NearMultiple(*decimals, truth);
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
    std::vector<Decimal> bounded;
    const auto margin = [&] { return FlatMargin(flat); };
    const std::optional<std::span<const Decimal>> entries = Bounded(typed, bounded, 0, margin);
    if (!entries)
        return false;
    const Scaled s = ScaledDecimals(*entries);
    // With x_i = X_i·10^e and the point p_i / den, scaling |x_i - p_i / den - sum_j s_j·g_ij| < 1/100
    // by 100·den·10^-e leaves |c_i - sum_j g_ij·z_j| < w in integers and the free reals z_j.
    const Int scale = Int::Pow10(static_cast<int>(-s.exponent));
    const Int width = scale * Int(flat.den);
    std::vector<Inequality> rows = FlatRows(flat);
    for (std::size_t i = 0; i < n; ++i) {
        // g·z < c + w  and  -g·z < w - c
        const Int c = Int(100) * (Int(flat.den) * s.values[i] - scale * Int(flat.point[i]));
        rows[2 * i].b = c + width;
        rows[2 * i + 1].b = width - c;
    }
    return Solvable(std::move(rows), flat.directions.size());
}

bool NearFlat(std::span<const float* const> entries, const Flat& flat, const TypedFloats& typed)
{
    const std::optional<std::vector<Decimal>> decimals = TypedDecimals(entries, typed);
    return decimals && NearFlat(*decimals, flat);
}

bool NearFlat(std::span<const float> entries, const Flat& flat)
{
    const std::optional<std::vector<Decimal>> typed = TypedDecimals(entries);
    return typed && NearFlat(*typed, flat);
}

} // namespace verdict
