#pragma once
#include <compare>
#include <cstdint>
#include <string_view>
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
    // The value of a string of decimal digits ('0' to '9' only; empty is 0).
    static Int FromDigits(std::string_view digits);

    int Sign() const;
    // The number of decimal digits of the magnitude; 0 for zero.
    std::int64_t Digits() const;
    Int Abs() const;
    Int operator-() const;

    friend Int operator+(const Int& a, const Int& b);
    friend Int operator-(const Int& a, const Int& b);
    friend Int operator*(const Int& a, const Int& b);
    friend bool operator==(const Int& a, const Int& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Int& a, const Int& b);

private:
    __extension__ using Small = __int128;
    using Limbs = std::vector<std::uint32_t>; // least significant first, no leading zero limb

    // A value in limbs, whichever way it is held.
    struct Wide {
        bool negative = false;
        Limbs magnitude;
    };
    Wide AsWide() const;
    static Int FromSmall(Small value);
    static Int FromWide(Limbs magnitude, bool negative);
    static Int WideSum(const Wide& x, const Wide& y);
    static Int WideProduct(const Wide& x, const Wide& y);
    static Limbs AddMagnitudes(const Limbs& a, const Limbs& b);
    static Limbs SubtractMagnitudes(const Limbs& larger, const Limbs& smaller);
    static std::strong_ordering CompareMagnitudes(const Limbs& a, const Limbs& b);
    // magnitude · factor + addend, in place: a long number grows a limb at a time.
    static void MultiplyAdd(Limbs& magnitude, std::uint32_t factor, std::uint32_t addend);

    // Most verdicts never leave 128 bits; only a value beyond them takes limbs.
    bool wide_ = false;
    Small small_ = 0;
    Wide limbs_; // when wide_; never zero
};

} // namespace exact
