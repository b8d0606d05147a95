/*
 * Lays out what the vector algebra training and test windows share: frame, variant and topic
 * header, five task tabs with statements and picture buttons, verdict box, and exit and check
 * buttons. The template only requires members with these names, so any window that names its
 * controls alike can use it. All positions are fixed pixel values.
 */
#pragma once
#include "practice/VektAnalitLayout.h"
#include <string>

// What the vector algebra training and test windows lay out alike: the header, the tabs
// with their statements and picture buttons, the verdict and the buttons. A template over
// the window, whose controls carry the same names in both.
namespace practice {

const ui::Font kVektStatementFont{ui::kTaskTextFace, 13, true, false, ui::clWindowText};

template <class Window>
void LayOutVektFrame(Window& w, const std::string& caption)
{
    w.SetCaption(caption);
    w.SetBorderStyle(ui::BorderStyle::SingleMinimize);
    w.SetSize(549, 478);
    w.SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    // The two header panels end at 268 and 535, leaving an 8-pixel gap; 535 is also the right edge
    // of the page control (8 + 527).
    SunkenBox(w.Panel2, 8, 4, 260, 72);
    w.Label35.SetFont({"MS Sans Serif", 16, true, true, ui::clNavy});
    w.Label35.SetCaption("вариант №");
    w.Label35.SetBounds(12, 6, 120, 20);
    w.Edit38.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    w.Edit38.SetBounds(12, 36, 236, 24);
    SunkenBox(w.Panel3, 276, 4, 259, 72);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    w.Label36.SetFont(topic);
    w.Label36.SetCaption("Векторная");
    w.Label36.SetBounds(12, 4, 200, 30);
    w.Label37.SetFont(topic);
    w.Label37.SetCaption("алгебра");
    w.Label37.SetBounds(12, 36, 200, 30);

    // The page control starts at 80, just below the header boxes (4 + 72 = 76).
    w.PageControl1.SetBounds(8, 80, 527, 296);
    int task = 1;
    // The counter numbers the tabs in list order, "1" to "5".
    for (ui::TabSheet* sheet : {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5})
        sheet->SetCaption(std::to_string(task++));
    for (ui::RichEdit* statement : {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5}) {
        statement->SetBorder(false);
        // Without a border and with the menu colour, the statement blends into the tab.
        statement->SetColor(ui::clMenu);
        statement->SetFont(kVektStatementFont);
        // At 210 wide, the statement leaves the right side of the tab (from x 234) for the answer
        // panel.
        statement->SetBounds(4, 4, 210, 232);
    }
    for (ui::Button* picture : {&w.Button5, &w.Button3}) {
        picture->SetCaption("Посмотреть картинку");
        // The buttons sit at 238, just under the statements (4 + 232 = 236).
        picture->SetBounds(4, 238, 210, 24);
        picture->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    }

    // The verdict box starts at 380, below the page control's bottom (80 + 296 = 376).
    SunkenBox(w.ResultBox, 8, 380, 527, 36);
    w.Label34.SetFont({"MS Sans Serif", 24, true, true, ui::clWindowText});
    // The zero size matches how FieldCaptions::Add places its labels.
    w.Label34.SetBounds(180, 2, 0, 0);
    SunkenBox(w.ButtonBox, 8, 418, 527, 28);
    const ui::Font buttons{"MS Sans Serif", 13, true, false, ui::clWindowText};
    w.Button1.SetCaption("Выход");
    w.Button1.SetFont(buttons);
    w.Button1.SetBounds(4, 2, 120, 24);
    w.Button2.SetCaption("Проверка");
    w.Button2.SetFont(buttons);
    // The check button ends at 523, keeping the same 4-pixel margin as the exit button on the
    // left.
    w.Button2.SetBounds(403, 2, 120, 24);
}

} // namespace practice
