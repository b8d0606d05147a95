#pragma once
#include "practice/LinAnswerFields.h"
#include "ui/Ui.h"
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Pieces the linear algebra training and test windows share: their captions, grids of
// answer fields, statement display, marks and verdict.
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

// Writes the lines into the rich edit from empty, each under its own alignment.
void ShowLinStatement(ui::RichEdit& richEdit, const ui::TextLines& lines);

// Colours each marked field: maroon when wrong, window colour when right.
void ColourLinMarks(const std::vector<LinMark>& marks, const std::function<ui::Edit&(int)>& edit);

// "Правильно" in green or "Неправильно" in maroon.
void ShowLinVerdict(ui::Label& label, bool allCorrect);

// The task (1 to 9) whose page is active, 0 for none.
int ActiveLinTask(const ui::PageControl& pages);

} // namespace practice
