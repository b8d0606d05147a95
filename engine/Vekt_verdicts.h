#pragma once
#include "engine/Shapes.h"
#include <initializer_list>
#include <optional>

// Verdicts of the vector algebra checkers: every entry is overwritten with 0 (right)
// or 1 (wrong).
namespace vekt {

void JudgeInt(std::int32_t* entry, std::int32_t truth);
// Right when the entry equals any of the true values.
void JudgeInt(std::int32_t* entry, std::initializer_list<std::int32_t> truths);
void JudgeVector(Vec3* entry, const Vec3& truth);
// Every component gets the verdict of the whole vector.
void JudgeGroup(Vec3* entry, bool right);
void JudgeGroup(Vec3f* entry, bool right);

// num / den in double precision. No value when den is 0.
std::optional<double> Quotient(double num, double den);

// Right when the entry lies within the tolerance of one of the true values; an absent
// true value (no such quantity exists) matches nothing.
void JudgeFloat(float* entry, std::initializer_list<std::optional<double>> truths);

} // namespace vekt
