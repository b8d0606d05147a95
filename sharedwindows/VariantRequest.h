#pragma once
#include "engine/VariantNumber.h"
#include <array>

// What the settings window hands the window it opens, besides the designation, seed and
// faculty it writes into that window's own fields: its Topic, the tasks ticked among
// those the Topic shows, and the student's numbers for windows that step through a run.
// The window works from this copy only; the settings window cannot change while the
// window is up, as it is modal.
struct VariantRequest {
    int topic = 0;
    std::array<bool, 9> tasks{};
    StudentData student;

    // Task n (1 to 9) is ticked; false outside that range.
    bool TaskSelected(int n) const { return n >= 1 && n <= 9 && tasks[static_cast<std::size_t>(n - 1)]; }
};
