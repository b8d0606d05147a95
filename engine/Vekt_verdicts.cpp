#include "Vekt_verdicts.h"

namespace vekt {

namespace {
constexpr double Tolerance = 0.01;
}

void JudgeInt(std::int32_t* entry, std::int32_t truth) { *entry = *entry == truth ? 0 : 1; }

void JudgeVector(Vec3* entry, const Vec3& truth)
{
    for (std::size_t i = 0; i < 3; ++i)
        JudgeInt(&(*entry)[i], truth[i]);
}

std::optional<float> FloatQuotient(double num, double den)
{
    if (den == 0.0)
        return std::nullopt;
    return static_cast<float>(num / den);
}

void JudgeFloat(float* entry, std::initializer_list<std::optional<float>> truths)
{
    bool right = false;
    for (const std::optional<float>& truth : truths) {
        if (!truth)
            continue;
        // A NaN or infinite entry fails both comparisons and stays wrong.
        const double difference = static_cast<double>(*entry) - static_cast<double>(*truth);
        right = right || (-Tolerance < difference && difference < Tolerance);
    }
    *entry = right ? 0.0f : 1.0f;
}

} // namespace vekt
