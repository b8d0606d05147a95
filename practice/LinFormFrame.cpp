/*
 * Lays out the frame that both linear algebra windows share, working from a bundle of their
 * controls, and picks the tab a window opens on. LayOutLinFrame sets the title band, the nine tabs
 * (each with a read-only statement box and an answer panel), the verdict band and the two buttons.
 * PickLowestVisibleTab then chooses among the tabs left visible.
 */
#include "practice/LinFormFrame.h"

namespace practice {

void LayOutLinFrame(const LinFrameControls& c, const std::string& caption)
{
    c.form.SetCaption(caption);
    c.form.SetSize(550, 517);
    c.form.SetBorderStyle(ui::BorderStyle::SingleMinimize);
    c.form.SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    c.Panel48.SetBounds(1, 0, 536, 81);
    c.Panel49.SetBounds(4, 4, 200, 73);
    c.Label79.SetFont({"MS Sans Serif", 16, true, true, ui::clNavy});
    c.Label79.SetCaption("вариант №");
    // Each caption is placed only after its font and text are set, because PlaceLabel sizes the
    // label from them; placing it first would keep a stale size.
    PlaceLabel(c.Label79, 10, 6);
    c.Edit177.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    c.Edit177.SetBounds(10, 34, 180, 24);
    c.Panel50.SetBounds(208, 4, 324, 73);
    for (ui::Label* label : {&c.Label84, &c.Label85})
        label->SetFont({"MS Sans Serif", 24, true, true, ui::clNavy});
    c.Label84.SetCaption("Матрицы и системы");
    c.Label85.SetCaption("линейных уравнений.");
    PlaceLabel(c.Label84, 12, 4);
    PlaceLabel(c.Label85, 12, 36);

    c.PageControl1.SetBounds(1, 83, 536, 318);
    for (std::size_t k = 0; k < 9; ++k) {
        c.tabs[k]->SetCaption(std::to_string(k + 1));
        c.statementPanels[k]->SetBounds(8, 8, 185, 273);
        ui::RichEdit& rich = *c.richEdits[k];
        rich.SetBounds(1, 1, 183, 271);
        rich.SetReadOnly(true);
        rich.SetBorder(false);
        rich.SetColor(ui::clMenu);
        rich.SetFont({ui::kTaskTextFace, 13, true, false, ui::clWindowText});
        // Every statement fits the box whole, and a scroll bar would only take its room.
        rich.SetScrollBars(ui::ScrollStyle::None);
        // Only the third tab (k == 2) gets the 325-wide answer panel; the other eight get 313.
        c.answerPanels[k]->SetBounds(200, 8, k == 2 ? 325 : 313, 273);
    }

    c.Panel51.SetBounds(1, 400, 537, 41);
    c.Panel52.SetBounds(2, 2, 533, 37);
    c.Label86.SetFont({"MS Sans Serif", 24, true, true, ui::clWindowText});
    c.Label86.SetCaption("");
    PlaceLabel(c.Label86, 190, 3);
    c.Panel53.SetBounds(1, 441, 537, 49);
    c.Panel54.SetBounds(2, 2, 533, 45);
    for (ui::Button* button : {&c.Button1, &c.Button2})
        button->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    c.Button1.SetCaption("Выход");
    c.Button1.SetBounds(16, 10, 110, 27);
    c.Button2.SetCaption("Проверка");
    c.Button2.SetBounds(405, 10, 110, 27);
}

void PickLowestVisibleTab(ui::PageControl& pages)
{
    const auto& all = pages.Pages();
    // Walks the pages from last to first and activates each visible one, so the last activation is
    // the lowest visible tab: with tabs 3, 5 and 7 visible it ends on 3. With none visible, the
    // active page stays as it was.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->TabVisible())
            pages.SetActivePage(*it);
}

} // namespace practice
