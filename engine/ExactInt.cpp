#include "engine/ExactInt.h"
#include <algorithm>
#include <utility>

namespace exact {

Int::Int(std::int64_t value)
{
    // The magnitude of INT64_MIN only fits unsigned.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    negative_ = value < 0;
    while (magnitude != 0) {
        magnitude_.push_back(static_cast<std::uint32_t>(magnitude));
        magnitude >>= 32;
    }
}

Int Int::FromMagnitude(Limbs magnitude, bool negative)
{
    while (!magnitude.empty() && magnitude.back() == 0)
        magnitude.pop_back();
    Int r;
    r.negative_ = negative && !magnitude.empty();
    r.magnitude_ = std::move(magnitude);
    return r;
}

Int Int::Pow10(int exponent)
{
    Int r = 1;
    for (; exponent >= 9; exponent -= 9)
        r = r * Int(1000000000);
    std::int64_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    return r * Int(rest);
}

Int Int::Abs() const { return FromMagnitude(magnitude_, false); }

Int Int::operator-() const { return FromMagnitude(magnitude_, !negative_); }

Int::Limbs Int::AddMagnitudes(const Limbs& a, const Limbs& b)
{
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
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
    if (a.size() != b.size())
        return a.size() <=> b.size();
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] <=> b[i];
    return std::strong_ordering::equal;
}

Int operator+(const Int& a, const Int& b)
{
    if (a.negative_ == b.negative_)
        return Int::FromMagnitude(Int::AddMagnitudes(a.magnitude_, b.magnitude_), a.negative_);
    if (Int::CompareMagnitudes(a.magnitude_, b.magnitude_) >= 0)
        return Int::FromMagnitude(Int::SubtractMagnitudes(a.magnitude_, b.magnitude_), a.negative_);
    return Int::FromMagnitude(Int::SubtractMagnitudes(b.magnitude_, a.magnitude_), b.negative_);
}

Int operator-(const Int& a, const Int& b) { return a + (-b); }

Int operator*(const Int& a, const Int& b)
{
    if (a.magnitude_.empty() || b.magnitude_.empty())
        return {};
    Int::Limbs product(a.magnitude_.size() + b.magnitude_.size(), 0);
    for (std::size_t i = 0; i < a.magnitude_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.magnitude_.size(); ++j) {
            carry += static_cast<std::uint64_t>(a.magnitude_[i]) * b.magnitude_[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + b.magnitude_.size()] = static_cast<std::uint32_t>(carry);
    }
    return Int::FromMagnitude(std::move(product), a.negative_ != b.negative_);
}

std::strong_ordering operator<=>(const Int& a, const Int& b)
{
    if (a.Sign() != b.Sign())
        return a.Sign() <=> b.Sign();
    const std::strong_ordering magnitudes = Int::CompareMagnitudes(a.magnitude_, b.magnitude_);
    return a.negative_ ? 0 <=> magnitudes : magnitudes;
}

} // namespace exact
