#pragma once
#include "statements/StatementKinds.h"
#include "ui/TextLines.h"

namespace statements {

// The settings window's example of a task: heading, statement and data lines without
// empty lines, with the numbers of the seed 0 and the generators of an ordinary faculty.
// A task the Topic does not have gives no lines (the box keeps what it shows); the
// generator is seeded in any case, as the handler does.
ui::TextLines ExampleBlock(Topic topic, int task);

} // namespace statements
