#pragma once
#include "ui/TextLines.h"
#include "ui/Ui.h"
#include "practice/VektAnalitSlots.h"
#include <array>
#include <functional>
#include <vector>

// The steps that the vector algebra and analytic geometry training and test windows share.
namespace practice {

using Sheets = std::vector<ui::TabSheet*>; // task k on Sheets[k - 1]

// The task of the active page, 0 when no page is active.
int ActiveTask(const ui::PageControl& pages, const Sheets& sheets);

// Makes the tab of the lowest task ticked in `selected` (task k at k - 1) the active
// page (tested from the last task down, the last match winning); with none selected the
// active page stays as it is. Raises no tab change.
void ActivateLowestSelectedTab(ui::PageControl& pages, const Sheets& sheets, const std::array<bool, 9>& selected);

// Replaces the lines of a statement rich edit, every line centred.
void WriteStatement(ui::RichEdit& statement, const ui::TextLines& lines);

// Empties the answer fields and gives them the window colour again.
void ClearAnswerFields(const std::vector<ui::Edit*>& fields);

using FieldLookup = std::function<ui::Edit&(int editNumber)>;

// Converts each field into its slot in order; the first text that does not convert
// raises ui::Error and ends the reading there.
void ReadEntries(const AnswerSlots& answerSlots, const FieldLookup& field);

// Colours each field by its slot's verdict; true when every one is right.
bool ColourVerdicts(const AnswerSlots& answerSlots, const FieldLookup& field);

// "Правильно" in green or "Неправильно" in maroon.
void ShowVerdict(ui::Label& label, bool allCorrect);

// "Проверка" on a tab: reads the entries into their slots, runs the checkers, colours the
// fields and shows the verdict; true when every entry is right. A text that does not
// convert ends it with ui::Error before anything is judged.
bool JudgeEntries(const AnswerSlots& answerSlots, const FieldLookup& field, const std::function<void()>& runCheckers,
                  ui::Label& verdict);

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
