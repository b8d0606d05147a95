/*
 * Signed integers of any size, held as a 128-bit value until a result no longer fits, then as a
 * sign plus base-2^32 limbs. Each arithmetic operator first tries the 128-bit path with overflow
 * checks. On overflow or a wide operand it converts both sides with AsWide and runs the limb
 * routines, whose result passes through FromWide. FromWide trims leading zero limbs and returns to
 * the 128-bit form when the value fits, so small results stay cheap.
 */
#include "engine/ExactInt.h"
#include <algorithm>
#include <bit>
#include <utility>

namespace exact {

namespace {

__extension__ using Unsigned = unsigned __int128;

} // namespace

Int::Int(std::int64_t value) : small_(value) {}

Int::Wide Int::AsWide() const
{
    if (wide_)
        return limbs_;
    Wide w;
    w.negative = small_ < 0;
    // The magnitude of the most negative value only fits unsigned.
    Unsigned magnitude = small_ < 0 ? Unsigned{0} - static_cast<Unsigned>(small_) : static_cast<Unsigned>(small_);
    // Splits the magnitude into 32-bit limbs, least significant first; zero yields no limbs.
    for (; magnitude != 0; magnitude >>= 32)
        w.magnitude.push_back(static_cast<std::uint32_t>(magnitude));
    return w;
}

Int Int::FromSmall(Small value)
{
    Int r;
    r.small_ = value;
    return r;
}

Int Int::FromWide(Limbs magnitude, bool negative)
{
    while (!magnitude.empty() && magnitude.back() == 0)
        magnitude.pop_back();
    Int r;
    // At most four limbs, with the top bit of the fourth clear, fit a signed 128-bit value;
    // anything larger stays in limbs.
    if (magnitude.size() <= 4 && (magnitude.size() < 4 || magnitude.back() < 0x80000000U)) {
        Unsigned value = 0;
        for (std::size_t i = magnitude.size(); i-- > 0;)
            value = value << 32 | magnitude[i];
        return FromSmall(negative ? -static_cast<Small>(value) : static_cast<Small>(value));
    }
    r.wide_ = true;
    r.limbs_ = {negative, std::move(magnitude)};
    return r;
}

void Int::MultiplyAdd(Limbs& magnitude, std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : magnitude) {
        // limb · factor + carry stays below 2^64, since both factors and the carry are below 2^32.
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        magnitude.push_back(static_cast<std::uint32_t>(carry));
}

Int Int::Pow10(int exponent)
{
    // 10^38 still fits a signed 128-bit value. Larger powers are built by repeated multiplication
    // by 10^9, then by the remaining power below 10^9.
    if (exponent <= 38) {
        Small r = 1;
        for (; exponent > 0; --exponent)
            r *= 10;
        return FromSmall(r);
    }
    Limbs magnitude{1};
    for (; exponent >= 9; exponent -= 9)
        MultiplyAdd(magnitude, 1000000000U, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    MultiplyAdd(magnitude, rest, 0);
    return FromWide(std::move(magnitude), false);
}

Int Int::FromDigits(std::string_view digits)
{
    Limbs magnitude;
    // Nine digits at a time, the most a limb takes.
    for (std::size_t at = 0; at < digits.size(); at += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - at);
        std::uint32_t chunk = 0, factor = 1;
        for (std::size_t k = at; k < at + count; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[k] - '0');
            factor *= 10;
        }
        // Example: "1234567890" gives chunk 123456789 with factor 10^9, then chunk 0 with factor
        // 10, so magnitude = 123456789 · 10 + 0.
        MultiplyAdd(magnitude, factor, chunk);
    }
    return FromWide(std::move(magnitude), false);
}

int Int::Sign() const
{
    // A wide value is never zero, so its sign follows the flag alone.
    if (wide_)
        return limbs_.negative ? -1 : 1;
    return small_ < 0 ? -1 : small_ > 0 ? 1 : 0;
}

std::int64_t Int::Digits() const
{
    if (!wide_) {
        Unsigned magnitude = small_ < 0 ? Unsigned{0} - static_cast<Unsigned>(small_) : static_cast<Unsigned>(small_);
        std::int64_t digits = 0;
        // Divides by ten until the magnitude fits uint64, counting each digit removed, then counts
        // the remaining digits.
        for (; magnitude > UINT64_MAX; magnitude /= 10)
            ++digits;
        for (std::uint64_t rest = static_cast<std::uint64_t>(magnitude); rest != 0; rest /= 10)
            ++digits;
        return digits;
    }
    // With 2^(bits-1) <= |x| < 2^bits the estimate is at most one digit off.
    const std::size_t bits = 32 * (limbs_.magnitude.size() - 1) + std::bit_width(limbs_.magnitude.back());
    // floor((bits - 1) · log10 2) + 1 is the digit count of 2^(bits - 1). The two loops below
    // correct it with exact comparisons against powers of ten.
    auto digits = static_cast<std::int64_t>(static_cast<double>(bits - 1) * 0.30102999566398120) + 1;
    const Int magnitude = Abs();
    Int lowest = Pow10(static_cast<int>(digits - 1)); // 10^(digits - 1)
    for (; magnitude < lowest; lowest = Pow10(static_cast<int>(digits - 1)))
        --digits;
    for (Int above = lowest * Int(10); magnitude >= above; above = above * Int(10))
        ++digits;
    return digits;
}

Int Int::Abs() const { return Sign() < 0 ? -*this : *this; }

Int Int::operator-() const
{
    Small negated = 0;
    // Only negating the most negative 128-bit value overflows; that case goes through limbs and
    // becomes wide.
    if (!wide_ && !__builtin_sub_overflow(Small{0}, small_, &negated))
        return FromSmall(negated);
    Wide w = AsWide();
    return FromWide(std::move(w.magnitude), !w.negative);
}

Int::Limbs Int::AddMagnitudes(const Limbs& a, const Limbs& b)
{
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
    // One extra limb holds the final carry, and FromWide trims it when it is zero.
    Limbs sum(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        carry += static_cast<std::uint64_t>(longer[i]) + (i < shorter.size() ? shorter[i] : 0U);
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    sum[longer.size()] = static_cast<std::uint32_t>(carry);
    return sum;
}

Int::Limbs Int::SubtractMagnitudes(const Limbs& larger, const Limbs& smaller)
{
    Limbs difference(larger.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < larger.size(); ++i) {
        // Precondition: larger's magnitude is at least smaller's, so no borrow remains after the
        // top limb.
        std::int64_t d = static_cast<std::int64_t>(larger[i]) - (i < smaller.size() ? smaller[i] : 0U) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += std::int64_t{1} << 32;
        difference[i] = static_cast<std::uint32_t>(d);
    }
    return difference;
}

std::strong_ordering Int::CompareMagnitudes(const Limbs& a, const Limbs& b)
{
    // Limb counts decide first, which relies on the limbs having no leading zeros.
    if (a.size() != b.size())
        return a.size() <=> b.size();
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] <=> b[i];
    return std::strong_ordering::equal;
}

Int Int::WideSum(const Wide& x, const Wide& y)
{
    if (x.negative == y.negative)
        return FromWide(AddMagnitudes(x.magnitude, y.magnitude), x.negative);
    // Opposite signs: subtract the smaller magnitude and keep the sign of the larger. Equal
    // magnitudes give zero, which FromWide turns into the small 0.
    if (CompareMagnitudes(x.magnitude, y.magnitude) >= 0)
        return FromWide(SubtractMagnitudes(x.magnitude, y.magnitude), x.negative);
    return FromWide(SubtractMagnitudes(y.magnitude, x.magnitude), y.negative);
}

Int Int::WideProduct(const Wide& x, const Wide& y)
{
    Limbs limbs(x.magnitude.size() + y.magnitude.size(), 0);
    for (std::size_t i = 0; i < x.magnitude.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.magnitude.size(); ++j) {
            // Schoolbook multiplication; the product term plus the stored limb plus the carry
            // stays below 2^64.
            carry += static_cast<std::uint64_t>(x.magnitude[i]) * y.magnitude[j] + limbs[i + j];
            limbs[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        limbs[i + y.magnitude.size()] = static_cast<std::uint32_t>(carry);
    }
    return FromWide(std::move(limbs), x.negative != y.negative);
}

Int operator+(const Int& a, const Int& b)
{
    Int::Small sum = 0;
    // Fast path: both operands small and their 128-bit sum does not overflow.
    const bool small = !a.wide_ && !b.wide_ && !__builtin_add_overflow(a.small_, b.small_, &sum);
    return small ? Int::FromSmall(sum) : Int::WideSum(a.AsWide(), b.AsWide());
}

Int operator-(const Int& a, const Int& b) { return a + (-b); }

Int operator*(const Int& a, const Int& b)
{
    Int::Small product = 0;
    const bool small = !a.wide_ && !b.wide_ && !__builtin_mul_overflow(a.small_, b.small_, &product);
    return small ? Int::FromSmall(product) : Int::WideProduct(a.AsWide(), b.AsWide());
}

std::strong_ordering operator<=>(const Int& a, const Int& b)
{
    if (!a.wide_ && !b.wide_)
        return a.small_ <=> b.small_;
    if (a.Sign() != b.Sign())
        return a.Sign() <=> b.Sign();
    const std::strong_ordering magnitudes = Int::CompareMagnitudes(a.AsWide().magnitude, b.AsWide().magnitude);
    // For two negatives the larger magnitude is the smaller number, so the order is reversed.
    return a.Sign() < 0 ? 0 <=> magnitudes : magnitudes;
}

} // namespace exact
