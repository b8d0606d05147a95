/*
 * Formats integers for statement lines: as plain decimal, as runs of blanks, and in right-aligned
 * columns. A column's padding depends only on whether the value is above 9, below -9, 0 to 9, or
 * -9 to -1.
 */
#include "statements/NumberText.h"

namespace statements {

std::string IntText(std::int32_t value) { return std::to_string(value); }

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

namespace {

// The blanks before a value depend on its class: above 9, below -9, 0 to 9, -9 to -1.
std::string Padded(std::int32_t value, int aboveNine, int belowMinusNine, int digit, int negativeDigit)
{
    int blanks = 0;
    if (value > 9)
        blanks = aboveNine;
    else if (value < -9)
        blanks = belowMinusNine;
    else if (value >= 0)
        blanks = digit;
    else
        blanks = negativeDigit;
    return Blanks(blanks) + IntText(value);
}

} // namespace

// For example, 7 gives "   7", -7 gives "  -7", 12 gives "  12" and -12 gives " -12". Three-digit
// values get the two-digit padding and so run wider.
std::string FourColumn(std::int32_t value) { return Padded(value, 2, 1, 3, 2); }

std::string SixColumn(std::int32_t value) { return Padded(value, 3, 2, 5, 4); }

std::string SignedColumn(std::int32_t value) { return (value < 0 ? " " : "  ") + IntText(value); }

} // namespace statements
