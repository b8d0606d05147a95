#pragma once
#include <cstdint>
#include <string>

// Number <-> text conversions shared by the windows and the text formatters.
// Qt-free; texts are UTF-8. Failures raise ui::Error with the platform's message.
namespace ui {

// The user locale's decimal separator; the platform start-up reads it from the
// system, tests set it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Leading blanks, an optional sign and decimal digits, or (without a sign) hexadecimal
// digits after "$", "x" or "0x"; nothing may follow. Raises
// "'<text>' is not a valid integer value" for anything else or a value beyond int32.
std::int32_t StrToInt(const std::string& text);

// Optional blanks, an optional sign, digits with at most one decimal separator, an
// optional exponent, optional trailing blanks. Raises
// "'<text>' is not a valid floating point value", or "Floating point overflow" for a
// value beyond the range of a double.
double StrToFloat(const std::string& text, char separator = DecimalSeparator());

// A float text taken apart, exactly as typed: its value is digits · 10^exponent, negated
// when negative. digits holds every digit before the exponent, leading and trailing
// zeros included, without the separator; exponent is the typed one less the number of
// digits after the separator. A typed exponent beyond 10^18 in magnitude is held at
// that bound (the value then overflows, or is far below the smallest double).
struct DecimalText {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Reads text by StrToFloat's grammar: it accepts exactly the texts StrToFloat accepts
// and raises the same error for every other one.
DecimalText SplitFloat(const std::string& text, char separator = DecimalSeparator());

// Storing into a 32-bit float: raises "Floating point overflow" when it does not fit.
float ToSingle(double value);

std::string IntToStr(std::int32_t value);

// General format, 15 significant digits: fixed notation unless the exponent is above
// 15 or the value is below 0.0001, then d.dddE[-]x. Trailing zeros are dropped.
std::string FloatToStr(double value, char separator = DecimalSeparator());

// Fixed notation with the given number of decimals (15 significant digits first,
// then rounded half away from zero); values of 1E15 and above fall back to FloatToStr.
std::string FloatToStrFixed(double value, int decimals = 5, char separator = DecimalSeparator());

} // namespace ui
