#pragma once
#include "ui/Color.h"
#include <string>

class QFont;

namespace ui {

// A font as the designs give it: family name, height in pixels, style and colour.
struct Font {
    std::string name = "MS Sans Serif";
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    Color color = clWindowText;
    bool underline = false;
    double wordSpacing = 0; // extra pixels at every blank
    bool operator==(const Font&) const = default;
};

// The face of the boxes that show tasks and answers. Its letters are about as wide as
// the design font's, where the stand-in's are wider: in it, matrix rows, equations and
// vectors keep to the widths the boxes were designed for.
inline constexpr const char* kTaskTextFace = "Liberation Sans";

// The Qt font for it; "MS Sans Serif" is not installed here and maps to DejaVu Sans,
// which also has the Cyrillic letters.
QFont ToQFont(const Font& font);

// How far a line of the text (UTF-8) runs in the font: in whole pixels, and exactly.
int TextWidth(const Font& font, const std::string& text);
double TextAdvance(const Font& font, const std::string& text);

} // namespace ui
