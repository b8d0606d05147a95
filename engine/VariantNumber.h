#pragma once
#include <cstdint>

// The numbers that identify one student; the settings window converts them from its
// fields, and the group windows rebuild each student's variant from them.
struct StudentData {
    std::int32_t studyYear = 0;
    std::int32_t faculty = 0;
    std::int32_t course = 0;
    std::int32_t groupNumber = 0;
};

// The seed of every task of the student with this list number. Computed in int32 that
// wraps, as every issued variant was: a four-digit year always overflows.
std::int32_t VariantNumber(const StudentData& student, std::int32_t listNumber);
