#pragma once
#include <cstdint>
#include <string>

// The variant of one list number of a group, from the student data of the settings window.
namespace group {

struct GroupStudentData {
    std::int32_t StudyYear = 0;
    std::int32_t Faculty = 0;
    std::int32_t Course = 0;
    std::int32_t GroupNumber = 0;
};

// The seed of list number n; wraps in 32 bits as every issued variant did.
std::int32_t VariantNumberOf(const GroupStudentData& data, std::int32_t listNumber);

// "05-312 №7  2002г.": faculty and group below 10 get a leading "0", the list number none.
std::string VariantDesignationOf(const GroupStudentData& data, std::int32_t listNumber);

} // namespace group
