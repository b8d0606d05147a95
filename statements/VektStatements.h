#pragma once
#include "statements/StatementKinds.h"
#include <string>
#include <string_view>

// Statement and data line of the five vector algebra tasks.
namespace statements {

// The statement line: in Tab the line under the heading, in List the whole number line.
std::string VektStatement(int task, Layout layout);

// All vectors of the task on one line, the same in both layouts.
std::string VektDataLine(int task, const VektTaskData& data);

// One vector as " a={ x, y, z}" with "}  " closing the first vector of a line and "}" any other;
// the practice windows put each of these on a line of its own.
std::string VectorPiece(std::string_view label, const Vec3& v, bool first);

} // namespace statements
