#pragma once
#include <string>

namespace statements {

// A list entry's first line: "№", the task number, ". " and the statement, whose
// leading blank (task 1's) is dropped so that one blank follows the full stop.
std::string NumberLine(int task, std::string statement);

} // namespace statements
