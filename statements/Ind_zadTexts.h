#pragma once
#include "statements/StatementKinds.h"
#include <optional>
#include <string>

// The fixed texts of the assignment windows (the Topic headings serve the group window too).
namespace statements {

// The Topic of the settings window's radio group index; none for an index it lacks.
std::optional<Topic> TopicOf(int index);

// "Тема: ЛИНЕЙНАЯ АЛГЕБРА." and so on.
std::string TopicCaption(Topic topic);

inline const std::string AssignmentKindCaption = "Индивидуальное задание.";
inline const std::string SaveExtension = ".lhw";
inline const std::string SaveAsExtension = ".doc";

} // namespace statements
