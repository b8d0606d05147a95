/*
 * Helpers shared by the practice windows for their tabs. They find the active task from its
 * position in the sheet list, choose the starting tab and fill a statement box. They also show the
 * picture window while a flag tells the caller's activation handler to leave the student's work
 * alone.
 */
#include "practice/PracticeTabs.h"
#include "sharedwindows/DataFiles.h"
#include "sharedwindows/Kart.h"

namespace practice {

int ActiveTask(const ui::PageControl& pages, const Sheets& sheets)
{
    // Positions count from 1, so the first sheet is task 1 and 0 is left to mean no match.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (pages.ActivePage() == sheets[i])
            return static_cast<int>(i) + 1;
    return 0;
}

void ActivateLowestSelectedTab(ui::PageControl& pages, const Sheets& sheets, const std::array<bool, 9>& selected)
{
    // With tasks 3 and 6 ticked, page 6 is set first and page 3 last, so task 3 ends up active.
    for (int task = static_cast<int>(sheets.size()); task >= 1; --task)
        if (selected[static_cast<std::size_t>(task - 1)])
            pages.SetActivePage(sheets[static_cast<std::size_t>(task - 1)]);
}

void WriteStatement(ui::RichEdit& statement, const ui::TextLines& lines)
{
    statement.SetParagraphAlignment(ui::Alignment::Center);
    statement.Lines.Clear();
    statement.Lines.AddLines(lines);
}

void PictureViewer::Show(const char* fileName)
{
    Form_kart->Image1.LoadFromFile(data_files::PathOrName(fileName));
    // Set before the modal show, so the activation raised by the picture window's close still sees
    // it true.
    showing_ = true;
    // Reset even if the modal show raises, so that a later activation is a fresh start.
    struct Closed {
        bool& showing;
        ~Closed() { showing = false; }
    } closed{showing_};
    Form_kart->ShowModal();
}

} // namespace practice
