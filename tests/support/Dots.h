#pragma once
#include <string>

// Expected lines are written with a middle dot for each blank, so that runs of blanks
// can be counted by eye.
inline std::string Dots(std::string text)
{
    const std::string dot = "\u00B7";
    for (std::size_t at = text.find(dot); at != std::string::npos; at = text.find(dot, at + 1))
        text.replace(at, dot.size(), " ");
    return text;
}
