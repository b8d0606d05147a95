#pragma once
#include "Shapes.h"
#include <initializer_list>
#include <optional>

// Verdicts of the vector algebra checkers: every entry is overwritten with 0 (right)
// or 1 (wrong).
namespace vekt {

void JudgeInt(std::int32_t* entry, std::int32_t truth);
void JudgeVector(Vec3* entry, const Vec3& truth);

// A quotient as the engine's float answers take it: divided in floating point and
// rounded to float. No value when den is 0.
std::optional<float> FloatQuotient(double num, double den);

// Right when the entry lies strictly within 0.01 of one of the true values; an absent
// true value (no such quantity exists) matches nothing.
void JudgeFloat(float* entry, std::initializer_list<std::optional<float>> truths);

} // namespace vekt
