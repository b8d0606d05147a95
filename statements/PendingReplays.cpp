#include "ReplayGenerators.h"

// Placeholder until the linear algebra generators are in the
// engine; it leaves the data as it is.
namespace statements {

void ReplayLinGenerators(std::int32_t, int, LinTaskData&) {}

} // namespace statements
