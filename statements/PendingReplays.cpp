#include "ReplayGenerators.h"

// Placeholders until the linear algebra and analytic geometry generators are in the
// engine; they leave the data as it is.
namespace statements {

void ReplayLinGenerators(std::int32_t, int, LinTaskData&) {}
void ReplayAnalitGenerators(int, AnalitTaskData&) {}

} // namespace statements
