#pragma once
#include "engine/TaskData.h"
#include <array>
#include <cstdint>

namespace statements {

// The settings window's Topic, in the order of its radio group.
enum class Topic { Linear = 0, Vector = 1, Analytic = 2 };

// Tasks of a Topic are numbered 1 to TaskCount.
constexpr int TaskCount(Topic topic)
{
    switch (topic) {
    case Topic::Linear: return 9;
    case Topic::Vector: return 5;
    case Topic::Analytic: return 7;
    }
    return 0;
}

// Tab: a task in its own tab or box. List: a task as an entry of a list of tasks.
enum class Layout { Tab, List };

// Only linear algebra task 9's tab statement depends on which handler writes it.
enum class Occasion { Activation, TabChange };

// Faculties that get other linear algebra generators (and texts) for tasks 3 and 6.
constexpr std::int32_t kFacultyDetB1 = 4;
constexpr std::int32_t kFacultyAX = 10;

// The generated numbers of all three Topics, as a statement window holds them.
struct StatementData {
    LinTaskData lin;
    VektTaskData vekt;
    AnalitTaskData analit;
};

// Which task tabs (1 to 9, index 0 to 8) are visible or ticked.
using TaskSelection = std::array<bool, 9>;

} // namespace statements
