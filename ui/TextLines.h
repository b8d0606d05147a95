#pragma once
#include <string>
#include <vector>

namespace ui {

// Formatters produce these (UTF-8, no Qt), windows hand them to a rich edit or the
// report. Alignment is the paragraph alignment the line was added under.
enum class Alignment { Left, Center };

struct TextLine {
    std::string text;
    Alignment alignment = Alignment::Left;
    bool operator==(const TextLine&) const = default;
};

using TextLines = std::vector<TextLine>;

} // namespace ui
