#pragma once
#include <compare>
#include <cstdint>
#include <vector>

namespace exact {

// A signed integer of any size. A float verdict compares a typed decimal, whose
// exponent may lie anywhere in the float range, with a true value built from the
// task's integers; only integers without a width limit keep every such comparison exact.
class Int {
public:
    Int() = default;
    Int(std::int64_t value); // NOLINT(google-explicit-constructor): integers mix freely

    static Int Pow10(int exponent); // exponent >= 0

    int Sign() const { return magnitude_.empty() ? 0 : negative_ ? -1 : 1; }
    Int Abs() const;
    Int operator-() const;

    friend Int operator+(const Int& a, const Int& b);
    friend Int operator-(const Int& a, const Int& b);
    friend Int operator*(const Int& a, const Int& b);
    friend bool operator==(const Int& a, const Int& b) = default;
    friend std::strong_ordering operator<=>(const Int& a, const Int& b);

private:
    using Limbs = std::vector<std::uint32_t>; // least significant first, no leading zero limb

    static Int FromMagnitude(Limbs magnitude, bool negative);
    static Limbs AddMagnitudes(const Limbs& a, const Limbs& b);
    static Limbs SubtractMagnitudes(const Limbs& larger, const Limbs& smaller);
    static std::strong_ordering CompareMagnitudes(const Limbs& a, const Limbs& b);

    bool negative_ = false; // never set on zero
    Limbs magnitude_;
};

} // namespace exact
