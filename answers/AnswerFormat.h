#pragma once
#include "engine/Shapes.h"
#include <cstdint>
#include <span>
#include <string>

// The number pieces of the answer lines.
namespace answers {

// How the vector algebra answers write their quotients.
enum class QuotientForm { Fraction, Decimal };

// The entries of one matrix row, each after the leading blanks its value asks for
// and followed by the separator; the three tasks pad differently.
enum class MatrixLayout {
    Solution,    // linear algebra tasks 3 and 9
    Fundamental, // task 6: a one-digit entry takes one blank more
    Eigen,       // task 8: narrower
};
std::string MatrixRowEntries(std::span<const std::int32_t> row, MatrixLayout layout);

// "num/den", or the quotient as a 32-bit float with five decimals in the decimal
// form. A zero denominator in the decimal form raises ui::Error with the platform's
// floating-point message.
std::string QuotientText(std::int32_t num, std::int32_t den, QuotientForm form);

// The quotient rounded to a 32-bit float, written with seven significant digits at
// most and exactly five decimals.
std::string FixedFloat(float value);

// A coordinate num / den of a parametric line: "" for 0, otherwise the integer or
// the reduced fraction ("-1/4"). den > 0.
std::string CoordinateText(std::int32_t num, std::int32_t den);

// The term of a direction component before "t": "+" for 1, "-" for -1, the number
// itself when below -1, "+" and the number for 0 and above 1.
std::string ParametricTerm(std::int32_t component);

// "2x+y-3z+0=0": every coefficient written, 0 included.
std::string PlaneEquation(const PlaneCoeffs& plane);

} // namespace answers
