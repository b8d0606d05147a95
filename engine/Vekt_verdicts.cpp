/*
 * Turns comparisons into verdicts written over the entries, 0 for right and 1 for wrong. Float
 * truths are optional, so Quotient can report a zero denominator and JudgeFloat then counts that
 * truth as matching nothing.
 */
#include "engine/Vekt_verdicts.h"
#include "engine/Tolerance.h"
#include <algorithm>

namespace vekt {

void JudgeInt(std::int32_t* entry, std::int32_t truth) { *entry = *entry == truth ? 0 : 1; }

// An empty list matches nothing, so the entry becomes 1.
void JudgeInt(std::int32_t* entry, std::initializer_list<std::int32_t> truths)
{
    *entry = std::find(truths.begin(), truths.end(), *entry) != truths.end() ? 0 : 1;
}

void JudgeVector(Vec3* entry, const Vec3& truth)
{
    for (std::size_t i = 0; i < 3; ++i)
        JudgeInt(&(*entry)[i], truth[i]);
}

void JudgeGroup(Vec3* entry, bool right) { entry->fill(right ? 0 : 1); }

void JudgeGroup(Vec3f* entry, bool right) { entry->fill(right ? 0.0f : 1.0f); }

std::optional<double> Quotient(double num, double den)
{
    if (den == 0.0)
        return std::nullopt;
    return num / den;
}

void JudgeFloat(float* entry, std::initializer_list<std::optional<double>> truths)
{
    bool right = false;
    for (const std::optional<double>& truth : truths)
        right = right || (truth && tolerance::Near(*entry, *truth));
    *entry = right ? 0.0f : 1.0f;
}

} // namespace vekt
