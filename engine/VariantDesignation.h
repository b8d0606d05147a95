#pragma once
#include "engine/VariantNumber.h"
#include <string>

// "03-205 №7  2002г.": faculty and group get a leading "0" below 10, negative values too.
std::string VariantDesignation(const StudentData& student, std::int32_t listNumber);

// "Варианты с " + the first student's designation + " по " + the last one's.
std::string RangeDesignation(const StudentData& student, std::int32_t firstNumber, std::int32_t lastNumber);
