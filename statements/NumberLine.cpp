/*
 * Builds the "№n. statement" line of a list entry, removing at most one leading blank; an empty
 * statement gives just "№n. ".
 */
#include "statements/NumberLine.h"

namespace statements {

std::string NumberLine(int task, std::string statement)
{
    if (!statement.empty() && statement.front() == ' ')
        statement.erase(0, 1);
    return "№" + std::to_string(task) + ". " + statement;
}

} // namespace statements
