#pragma once
#include "ui/TextLines.h"
#include "ui/Ui.h"
#include <array>
#include <vector>

// The tabs of the training and test windows: one per task, each with its statement box.
namespace practice {

using Sheets = std::vector<ui::TabSheet*>; // task k on Sheets[k - 1]

// The task of the active page, 0 when no page is active.
int ActiveTask(const ui::PageControl& pages, const Sheets& sheets);

// Makes the tab of the lowest task ticked in `selected` (task k at k - 1) the active
// page (tested from the last task down, the last match winning); with none selected the
// active page stays as it is. Raises no tab change.
void ActivateLowestSelectedTab(ui::PageControl& pages, const Sheets& sheets, const std::array<bool, 9>& selected);

// Replaces the lines of a statement box, centred unless a line says otherwise.
void WriteStatement(ui::RichEdit& statement, const ui::TextLines& lines);

// The picture window over a practice window. Closing it activates the practice window
// again, and that activation must find the student's work as it was left: the window
// asks Showing() then and keeps its tab, entries, colours and verdict.
class PictureViewer {
public:
    // Loads the picture file, named by its bare name and found like every data file of
    // the program, into the picture window and shows it modally; a file that is nowhere
    // or cannot be loaded raises before it shows, naming the file as given.
    void Show(const char* fileName);
    // True while the picture window is up, until its close has activated the window below.
    bool Showing() const { return showing_; }

private:
    bool showing_ = false;
};

} // namespace practice
