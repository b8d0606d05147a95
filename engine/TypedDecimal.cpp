/*
 * Turns a float back into the decimal it was typed as and keeps the decimals a window handed over,
 * by the float's address. DecimalOf normalises a split text; TypedDecimal parses the shortest
 * scientific spelling of the float.
 */
#include "engine/TypedDecimal.h"
#include <charconv>
#include <cmath>
#include <iterator>

namespace verdict {

Decimal DecimalOf(bool negative, std::string_view digits, std::int64_t exponent)
{
    // All zeros, or no digits, give the default zero Decimal.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    const exact::Int significand = exact::Int::FromDigits(digits.substr(first, last + 1 - first));
    // Trailing zeros move into the exponent: digits "01200" with exponent -3 give 12 · 10^-1.
    return {negative ? -significand : significand, exponent + static_cast<std::int64_t>(digits.size() - 1 - last)};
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
            // Each digit after the point lowers the exponent: "4.01e+00" gives 401 · 10^-2.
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

// A second Add for the same slot replaces the first.
void TypedFloats::Add(const float* slot, Decimal typed) { typed_[slot] = std::move(typed); }

std::optional<Decimal> TypedFloats::Of(const float* slot) const
{
    const auto found = typed_.find(slot);
    if (found != typed_.end())
        return found->second;
    // With no text added for the slot, the float is judged by its shortest decimal.
    return TypedDecimal(*slot);
}

} // namespace verdict
