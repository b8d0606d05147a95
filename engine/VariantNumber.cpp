/*
 * Packs the fields into decimal places of one int32 through wrapping helpers, e.g. faculty 3,
 * course 2, group 5, list 7 add 320507.
 */
#include "engine/VariantNumber.h"
#include "engine/Int32.h"

std::int32_t VariantNumber(const StudentData& student, std::int32_t listNumber)
{
    std::int32_t number = i32::mul(student.studyYear, 10000000);
    number = i32::add(number, i32::mul(student.faculty, 100000));
    number = i32::add(number, i32::mul(student.course, 10000));
    number = i32::add(number, i32::mul(student.groupNumber, 100));
    return i32::add(number, listNumber);
}
