/*
 * Maps the settings window's radio group index to a Topic, giving none for any index but 0 to 2,
 * and maps each Topic to the heading line the assignment windows show.
 */
#include "statements/Ind_zadTexts.h"

namespace statements {

std::optional<Topic> TopicOf(int index)
{
    switch (index) {
    case 0: return Topic::Linear;
    case 1: return Topic::Vector;
    case 2: return Topic::Analytic;
    default: return std::nullopt;
    }
}

std::string TopicCaption(Topic topic)
{
    switch (topic) {
    case Topic::Linear: return "Тема: ЛИНЕЙНАЯ АЛГЕБРА.";
    case Topic::Vector: return "Тема: ВЕКТОРНАЯ АЛГЕБРА.";
    case Topic::Analytic: return "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.";
    }
    return {};
}

} // namespace statements
