#pragma once
#include <cstdint>
#include <string>

// The number forms shared by every statement line.
namespace statements {

// Plain decimal, "-" before a negative value and nothing else.
std::string IntText(std::int32_t value);

std::string Blanks(int count);

// Pads one- and two-digit values to four characters; longer values push the line on.
std::string FourColumn(std::int32_t value);

// Pads a one-digit value to six characters and a two-digit one to five.
std::string SixColumn(std::int32_t value);

// An entry of A or B in linear algebra task 3: one blank before a negative value, two otherwise.
std::string SignedColumn(std::int32_t value);

} // namespace statements
