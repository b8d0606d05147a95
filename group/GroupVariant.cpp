/*
 * Derives a student's seed and printed designation from the group's data and a list number.
 */
#include "GroupVariant.h"
#include "Int32.h"

namespace group {

std::int32_t VariantNumberOf(const GroupStudentData& data, std::int32_t listNumber)
{
    // Each field gets its own decimal places: faculty 5, course 3, group 12 and list number 7 give
    // 500000 + 30000 + 1200 + 7 = 531207 below the year's term.
    std::int32_t v = i32::mul(data.StudyYear, 10000000);
    v = i32::add(v, i32::mul(data.Faculty, 100000));
    v = i32::add(v, i32::mul(data.Course, 10000));
    v = i32::add(v, i32::mul(data.GroupNumber, 100));
    return i32::add(v, listNumber);
}

std::string VariantDesignationOf(const GroupStudentData& data, std::int32_t listNumber)
{
    const auto twoDigits = [](std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(data.Faculty) + "-" + std::to_string(data.Course) + twoDigits(data.GroupNumber) + " №" +
           std::to_string(listNumber) + "  " + std::to_string(data.StudyYear) + "г.";
}

} // namespace group
