#pragma once
#include "engine/ExactInt.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

// The decimal a student typed into a float field, which the float rules (Verdict.h)
// judge exactly.
namespace verdict {

// significand · 10^exponent
struct Decimal {
    exact::Int significand;
    std::int64_t exponent = 0;
};

// ±digits · 10^exponent for a typed text taken apart; digits holds decimal digits only.
Decimal DecimalOf(bool negative, std::string_view digits, std::int64_t exponent);

// The decimal typed, from the float the window stored: the shortest decimal that
// rounds to that float. It is the typed decimal itself for every text of at most six
// significant digits, and of seven outside the few stretches from a power of two up to
// a power of ten less than 1.2 times it (0.00098 to 0.001, 8.59e9 to 1e10, ...), so for
// every text an eight-character field can hold below 2^24. None for NaN or infinity,
// which are never right.
std::optional<Decimal> TypedDecimal(float entry);

// What the student typed into the float fields of one check, by the address of the
// float each text was stored in. A longer text than the float holds (4.00999999999 is
// stored as the float of 4.01) is judged as typed only when the window hands it over.
class TypedFloats {
public:
    void Add(const float* slot, Decimal typed);
    // The decimal typed into slot: the one added for it, else TypedDecimal(*slot).
    std::optional<Decimal> Of(const float* slot) const;

private:
    std::map<const float*, Decimal> typed_;
};

} // namespace verdict
