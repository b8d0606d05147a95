#pragma once
#include <array>
#include <string>

// The caption of the individual assignment's all-tasks tab: the selected task numbers
// joined by "-" ("1-2-3-4-5-6-7-8-9", "2-4", or empty when none is selected).
std::string AllTasksCaption(const std::array<bool, 9>& selected);
