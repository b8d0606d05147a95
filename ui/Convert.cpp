/*
 * Converts between numbers and text using a process-wide decimal separator, raising ui::Error on
 * bad input. Integers are parsed by hand into a 64-bit value that is checked against the int32
 * limit after each digit. A float text is split by ParseFloat into sign, digits and exponent plus
 * a normalised copy; ValueOf turns that copy into a double through from_chars and tells overflow
 * from underflow. StrToFloat and SplitFloat share both steps. Output goes through ToDecimal's 15
 * significant digits, which FloatToStr and FloatToStrFixed then lay out.
 */
#include "ui/Convert.h"
#include "ui/Error.h"
#include <charconv>
#include <cmath>
#include <limits>

namespace ui {

namespace {

char g_separator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a non-hex character, which the caller treats like any bad digit.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void NotAnInteger(const std::string& text)
{
    throw Error("'" + text + "' is not a valid integer value");
}

[[noreturn]] void NotAFloat(const std::string& text)
{
    throw Error("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void FloatOverflow() { throw Error("Floating point overflow"); }

// 15 significant digits of |value| as value = 0.d1d2... * 10^exponent, trailing zeros dropped.
struct Decimal {
    std::string digits; // empty for zero
    int exponent = 0;
    bool negative = false;
};

// Example: 123.45 prints as "1.23450000000000e+02", which gives digits "12345" and exponent 3,
// i.e. 0.12345·10^3. Zero, including -0.0, gives empty digits.
Decimal ToDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    // to_chars is locale-independent, unlike printf under the user's LC_NUMERIC.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    (void)ec;
    const std::string s(buf, end); // d.ddddddddddddddde[+-]xx
    const auto e = s.find('e');
    // Drops the point at index 1, leaving the 15 significant digits.
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    // The +1 moves the point from after the first digit to before it.
    d.exponent = std::stoi(s.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

std::int32_t StrToInt(const std::string& text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Only spaces are skipped, so a tab makes the text invalid.
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    bool signed_ = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        signed_ = true;
        ++i;
    }
    int base = 10;
    // A hex prefix is recognised only without a sign, so "-$10" fails at '$'.
    if (!signed_ && i < n) {
        if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
            base = 16;
            ++i;
        } else if (text[i] == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    // Empty text, a lone sign or a bare prefix such as "$" or "0x" raises here.
    if (i == n)
        NotAnInteger(text);
    // The negative limit is one larger: "-2147483648" passes, while "2147483648" and "$80000000"
    // raise.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            NotAnInteger(text);
        value = value * base + digit;
        // Because the limit is checked after each digit, value never grows beyond limit·16+15,
        // which stays well inside int64.
        if (value > limit)
            NotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

namespace {

// Typed exponents are read up to this bound and held there beyond it: any such exponent
// already takes the value past every double or below its smallest.
constexpr long long kExponentBound = 1'000'000'000'000'000'000;

// A float text split by the one grammar both StrToFloat and SplitFloat read.
struct FloatParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long long exponent = 0; // as typed, held within kExponentBound
    std::string normal;     // the same number in the form from_chars reads, without its sign
};

FloatParts ParseFloat(const std::string& text, char separator)
{
    FloatParts parts;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    bool fraction = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            (fraction ? parts.fractionDigits : parts.integerDigits) += c;
        } else if (c == separator && !fraction) {
            fraction = true;
        } else {
            break;
        }
    }
    // At least one digit is required, so ".5" and "5." are accepted but "." and "-" alone raise.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        NotAFloat(text);
    std::string& normal = parts.normal;
    // Both sides of the point are filled and the separator becomes '.', so ",5" reads as "0.5"
    // whatever the locale; the sign is kept out of this copy.
    normal += parts.integerDigits.empty() ? "0" : parts.integerDigits;
    normal += '.';
    normal += parts.fractionDigits.empty() ? "0" : parts.fractionDigits;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        normal += 'e';
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            normal += text[i];
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
            normal += text[i];
            // The exponent stops growing once it reaches a tenth of the bound, so it stays below
            // kExponentBound; normal still receives every digit for from_chars.
            if (parts.exponent < kExponentBound / 10)
                parts.exponent = parts.exponent * 10 + (text[i] - '0');
        }
        // "1e" and "1e+" raise here.
        if (exponentDigits == 0)
            NotAFloat(text);
        if (negativeExponent)
            parts.exponent = -parts.exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Anything left after trailing blanks, such as a second separator in "1.2.3", raises.
    if (i != n)
        NotAFloat(text);
    return parts;
}

double ValueOf(const std::string& text, const FloatParts& parts)
{
    double value = 0;
    const char* first = parts.normal.data();
    const char* last = first + parts.normal.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Decimal place of the first significant digit tells overflow from underflow.
        const auto firstInteger = parts.integerDigits.find_first_not_of('0');
        const long long lead = firstInteger != std::string::npos
            ? static_cast<long long>(parts.integerDigits.size() - firstInteger)
            : -static_cast<long long>(parts.fractionDigits.find_first_not_of('0'));
        // lead+exponent is the decimal place of the first significant digit. "123e306" gives 3+306
        // > 0, so it overflows; "0.001e-400" gives -2-400, so it underflows.
        if (lead + parts.exponent > 0)
            FloatOverflow();
        value = 0; // too small for a double: underflows to zero as the platform does
    } else if (ec != std::errc() || ptr != last) {
        NotAFloat(text);
    }
    // The sign is applied afterwards, so a negative underflow yields -0.0.
    return parts.negative ? -value : value;
}

} // namespace

double StrToFloat(const std::string& text, char separator) { return ValueOf(text, ParseFloat(text, separator)); }

DecimalText SplitFloat(const std::string& text, char separator)
{
    const FloatParts parts = ParseFloat(text, separator);
    ValueOf(text, parts); // refuses what StrToFloat refuses beyond the grammar: overflow
    // Example with ',' as separator: "-12,50e3" gives digits "1250" and exponent 3-2 = 1, i.e.
    // -1250·10^1.
    return {parts.negative, parts.integerDigits + parts.fractionDigits,
            parts.exponent - static_cast<long long>(parts.fractionDigits.size())};
}

float ToSingle(double value)
{
    // Values from halfway between FLT_MAX and 2^128 upwards round to infinity.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::isfinite(value) && std::fabs(value) >= limit)
        FloatOverflow();
    // Infinities raise as well; NaN passes through unchanged.
    if (std::isinf(value))
        FloatOverflow();
    return static_cast<float>(value);
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

std::string FloatToStr(double value, char separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    const Decimal d = ToDecimal(value);
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // Example: 0.00012345 has exponent -3 and prints "0.00012345", 0.00001234 has exponent -4 and
    // prints "1.234E-5", and 1E15 has exponent 16 and prints "1E15".
    if (d.exponent > 15 || d.exponent < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += separator;
            out += d.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(d.exponent - 1);
    } else if (d.exponent <= 0) {
        out += '0';
        out += separator;
        out += std::string(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
    } else if (count <= d.exponent) {
        out += d.digits;
        out += std::string(static_cast<std::size_t>(d.exponent - count), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.exponent));
        out += separator;
        out += d.digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return out;
}

std::string FloatToStrFixed(double value, int decimals, char separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    Decimal d = ToDecimal(value);
    // An exponent above 15 means values from 1E15 upwards.
    if (d.exponent > 15)
        return FloatToStr(value, separator);
    // Round the decimal digits, half away from zero, to the wanted decimals.
    const int keep = d.exponent + decimals;
    // A value wholly below the last decimal, such as 0.0004 at 2 decimals (keep -1), becomes zero.
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int pos = keep - 1;
            while (pos >= 0 && d.digits[static_cast<std::size_t>(pos)] == '9')
                d.digits[static_cast<std::size_t>(pos--)] = '0';
            if (pos >= 0) {
                ++d.digits[static_cast<std::size_t>(pos)];
            } else {
                // Example: 9.996 at 2 decimals carries through "999" to "1000" with exponent 2,
                // giving "10.00".
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
    // Lay the digits out on a grid of integer part and `decimals` fraction digits.
    std::string integer;
    std::string fractionPart;
    const int intDigits = std::max(d.exponent, 0);
    for (int k = 0; k < intDigits; ++k)
        integer += k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(k)] : '0';
    for (int k = 0; k < decimals; ++k) {
        const int index = d.exponent + k; // digit index of the k-th decimal
        fractionPart += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
    }
    if (integer.empty())
        integer = "0";
    // A value that rounded to zero loses its minus sign: -0.001 at 2 decimals gives "0.00".
    std::string out = (d.negative && !zero) ? "-" : "";
    out += integer;
    if (decimals > 0) {
        out += separator;
        out += fractionPart;
    }
    return out;
}

} // namespace ui
