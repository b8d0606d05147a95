#pragma once
#include "Ui.h"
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

class FieldCaptions {
public:
    explicit FieldCaptions(std::string prefix) : prefix_(std::move(prefix)) {}

    // A bold caption of the given pixel size with its top left corner at x, y.
    ui::Label& Add(ui::Container& parent, const std::string& text, int x, int y, int size = 13);

    // The caption, then the three fields between open and close, separated by ";".
    // Returns the x just right of the closing text.
    int Triple(ui::Container& parent, const std::string& caption, int captionWidth,
               const std::array<ui::Edit*, 3>& fields, int x, int y, const char* open = "{",
               const char* close = "}");

    // The caption, then one field.
    void Single(ui::Container& parent, const std::string& caption, int captionWidth, ui::Edit& field, int x, int y,
                int width = kFieldWidth + 16);

private:
    std::string prefix_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
};

void PlaceField(ui::Edit& field, int x, int y, int width = kFieldWidth);

// A sunken box as the designs frame each part of a window.
void SunkenBox(ui::Panel& panel, int left, int top, int width, int height);

} // namespace practice
