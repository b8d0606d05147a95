/*
 * Heading line for topics 0 to 2; any other topic gives an empty string.
 */
#include "answers/TopicLine.h"

namespace answers {

std::string TopicLine(int topic)
{
    switch (topic) {
    case 0: return "Тема: ЛИНЕЙНАЯ АЛГЕБРА.";
    case 1: return "Тема: ВЕКТОРНАЯ АЛГЕБРА.";
    case 2: return "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.";
    default: return {};
    }
}

} // namespace answers
