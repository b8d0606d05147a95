#pragma once

namespace practice {

// The training window judges the working of a task, the test window its final answer.
enum class WindowKind { Training, Test };

} // namespace practice
