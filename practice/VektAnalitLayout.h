#pragma once
#include "ui/Ui.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

// The static texts and the placing of the answer fields of the vector algebra and
// analytic geometry practice windows: captions, braces, semicolons and indices that
// nothing reads, owned by their window.
namespace practice {

constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 21;

// The pixel sizes of a window's bold captions, of its braces and parentheses and of the
// semicolons between the fields of a vector.
struct CaptionSizes {
    int caption = 13;
    int bracket = 19;
    int separator = 16;
};

// The vector algebra windows' captions are larger than the analytic geometry ones.
constexpr CaptionSizes kVektCaptionSizes{16, 19, 24};

class FieldCaptions {
public:
    FieldCaptions(std::string prefix, CaptionSizes sizes) : prefix_(std::move(prefix)), sizes_(sizes) {}

    // A bold caption with its top left corner at x, y; without a size, the window's caption size.
    ui::Label& Add(ui::Container& parent, const std::string& text, int x, int y, int size = 0);

    // The caption, then the three fields between open and close, separated by ";" (of the
    // window's size unless separatorSize is given). Returns the x just right of the closing text.
    int Triple(ui::Container& parent, const std::string& caption, int captionWidth,
               const std::array<ui::Edit*, 3>& fields, int x, int y, const char* open = "{",
               const char* close = "}", int separatorSize = 0, int fieldWidth = kFieldWidth);

    // The caption, then one field.
    void Single(ui::Container& parent, const std::string& caption, int captionWidth, ui::Edit& field, int x, int y,
                int width = kFieldWidth + 16);

private:
    std::string prefix_;
    CaptionSizes sizes_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
};

void PlaceField(ui::Edit& field, int x, int y, int width = kFieldWidth);

// A sunken box as the designs frame each part of a window.
void SunkenBox(ui::Panel& panel, int left, int top, int width, int height);

} // namespace practice
