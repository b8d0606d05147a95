/*
 * Formats a student's variant label and a range of labels from the student's fields and list
 * numbers.
 */
#include "engine/VariantDesignation.h"

namespace {

std::string WithLeadingZero(std::int32_t value)
{
    // Every value below 10 is padded, so -3 gives "0-3".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string VariantDesignation(const StudentData& student, std::int32_t listNumber)
{
    return WithLeadingZero(student.faculty) + "-" + std::to_string(student.course) + WithLeadingZero(student.groupNumber)
        + " №" + std::to_string(listNumber) + "  " + std::to_string(student.studyYear) + "г.";
}

std::string RangeDesignation(const StudentData& student, std::int32_t firstNumber, std::int32_t lastNumber)
{
    return "Варианты с " + VariantDesignation(student, firstNumber) + " по " + VariantDesignation(student, lastNumber);
}
