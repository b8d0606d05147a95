#pragma once
#include "ui/Ui.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

// Pieces the linear algebra training and test windows share: their captions and grids of
// answer fields.
namespace practice {

// Captions that no handler touches; the window keeps them alive.
class LinCaptions {
public:
    // A bold caption at (x, y); returns the x just right of it.
    int Add(ui::Container& on, int x, int y, const std::string& text, int pixelSize = 16, bool italic = false);
    // A caption whose blanks make room for a small index (a subscript or superscript)
    // right after its lead, as "A  =" with "-1" over the blanks after "A"; returns the x
    // just right of the caption.
    int AddIndexed(ui::Container& on, int x, int y, const std::string& text, const std::string& lead,
                   const std::string& index, bool superscript, int pixelSize = 16);
    ui::Label& Last() { return *labels_.back(); }

private:
    std::vector<std::unique_ptr<ui::Label>> labels_;
};

// Moves an auto-sized label, keeping the size its caption gives it.
void PlaceLabel(ui::Label& label, int x, int y);

// The right of a caption, for placing what follows it.
int RightOf(const ui::Label& label);

ui::Font LinCaptionFont(int pixelSize, bool italic = false);

// The width of text in the bold caption font of that size.
int CaptionWidth(const std::string& text, int pixelSize = 16);

// Places a 3x3 grid of fields, rows top to bottom.
void PlaceLinGrid(const std::array<ui::Edit*, 9>& rowByRow, int x, int y, int width = 34, int stepX = 38,
                  int stepY = 24);

} // namespace practice
