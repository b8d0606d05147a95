#pragma once
#include "engine/VariantNumber.h"
#include <array>
#include <cstdint>
#include <string>

// A run of consecutive list numbers of one group, for the windows that step through it.
struct ListRange {
    std::int32_t first = 0;
    std::int32_t last = 0;   // below first when the count is below 1
    std::string designation; // "Варианты с ... по ..."
};

// What the settings window hands the window it opens, whole: the student (the first of
// the run in the group Modes), the designation and VariantNumber computed from it, the
// Topic, the tasks ticked among those the Topic shows, and the run of list numbers. The
// window works from this copy only; the settings window cannot change while the window
// is up, as it is modal.
struct VariantRequest {
    StudentData student;
    std::string designation;
    std::int32_t variantNumber = 0;
    int topic = 0;
    std::array<bool, 9> tasks{};
    ListRange range;

    // Task n (1 to 9) is ticked; false outside that range.
    bool TaskSelected(int n) const { return n >= 1 && n <= 9 && tasks[static_cast<std::size_t>(n - 1)]; }
};
