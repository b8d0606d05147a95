#pragma once
#include "engine/TypedDecimal.h"
#include "practice/LinAnswers.h"
#include "practice/WindowKind.h"

namespace practice {


// The number of unknowns of task 6 and the size of its fundamental system: five unknowns,
// rank 2 for both faculty variants.
inline constexpr std::int32_t kTask6Unknowns = 5;
inline constexpr std::int32_t kTask6FundamentalCount = 3;

// Runs the checkers of tasks 1 to task in order on the stream the caller seeded, each on
// its own task's members, so the last one judges against the numbers its tab shows.
// Faculty 4 and 10 pick the task 3 and 6 variants. The test window types the AX = C
// solution into MatrixX, the training window into AdjAC. typed: the decimals typed into
// the float entries (TypedDecimal.h).
void RunLinCheckChain(const LinChecker& checker, LinAnswers& answers, std::int32_t faculty, int task,
                      WindowKind window, const verdict::TypedFloats& typed = {});

} // namespace practice
