#pragma once
#include <string>

namespace answers {

// The topic line of the answers windows: "Тема: ЛИНЕЙНАЯ АЛГЕБРА." for topic 0,
// the vector algebra and analytic geometry lines for 1 and 2.
std::string TopicLine(int topic);

} // namespace answers
