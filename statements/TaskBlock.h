#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"
#include <string>
#include <vector>

namespace statements {

// The statement lines of one task, with the data lines read from data as the replay of
// tasks 1 to task left it. Tab: "", the heading, "", the statement, "", the data lines,
// centred except the data lines of linear algebra task 3. List: "", the number line (and
// a second statement line), the data lines, all left-justified. A task the Topic does
// not have gives no lines.
ui::TextLines TaskBlockLines(Topic topic, int task, Layout layout, Occasion occasion, std::int32_t faculty,
                             const StatementData& data);

// The heading of a task in its own tab; task 1 has a leading blank in every Topic.
std::string TaskHeading(int task);

// The statement lines and the data lines of a task, without the frame around them.
std::vector<std::string> StatementLines(Topic topic, int task, Layout layout, Occasion occasion,
                                        std::int32_t faculty);
std::vector<std::string> DataLines(Topic topic, int task, Layout layout, std::int32_t faculty,
                                   const StatementData& data);

} // namespace statements
