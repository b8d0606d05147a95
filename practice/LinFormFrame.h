#pragma once
#include "practice/LinFormParts.h"
#include <array>
#include <string>

// The frame both linear algebra windows share: title band, page control with a statement
// and an answer panel per tab, verdict band and buttons. A template over the window,
// whose controls carry the same names in both.
namespace practice {

// The windows' own font, which every caption and field takes unless set otherwise.
const ui::Font kLinFormFont{"MS Sans Serif", 11, false, false, ui::clWindowText};

// The answer panels beside the statements; a tab whose row of fields needs more room
// has a wider one.
constexpr int kAnswerPanelWidth = 313;
constexpr int kWideAnswerPanelWidth = 325;

template <class Window>
void LayOutLinFrame(Window& w, const std::string& caption)
{
    w.SetCaption(caption);
    w.SetSize(550, 517);
    w.SetBorderStyle(ui::BorderStyle::SingleMinimize);
    w.SetFont(kLinFormFont);

    w.Panel48.SetBounds(1, 0, 536, 81);
    w.Panel49.SetBounds(4, 4, 200, 73);
    w.Label79.SetFont({"MS Sans Serif", 16, true, true, ui::clNavy});
    w.Label79.SetCaption("вариант №");
    PlaceLabel(w.Label79, 10, 6);
    w.Edit177.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    w.Edit177.SetBounds(10, 34, 180, 24);
    w.Panel50.SetBounds(208, 4, 324, 73);
    for (ui::Label* label : {&w.Label84, &w.Label85})
        label->SetFont({"MS Sans Serif", 24, true, true, ui::clNavy});
    w.Label84.SetCaption("Матрицы и системы");
    w.Label85.SetCaption("линейных уравнений.");
    PlaceLabel(w.Label84, 12, 4);
    PlaceLabel(w.Label85, 12, 36);

    w.PageControl1.SetBounds(1, 83, 536, 318);
    const std::array<ui::TabSheet*, 9> tabs{&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5,
                                            &w.TabSheet6, &w.TabSheet7, &w.TabSheet8, &w.TabSheet9};
    const std::array<ui::Panel*, 9> statementPanels{&w.StatementPanel1, &w.StatementPanel2, &w.StatementPanel3,
                                                    &w.StatementPanel4, &w.StatementPanel5, &w.StatementPanel6,
                                                    &w.StatementPanel7, &w.StatementPanel8, &w.StatementPanel9};
    const std::array<ui::RichEdit*, 9> richEdits{&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5,
                                                 &w.RichEdit6, &w.RichEdit7, &w.RichEdit8, &w.RichEdit9};
    const std::array<ui::Panel*, 9> answerPanels{&w.AnswerPanel1, &w.AnswerPanel2, &w.AnswerPanel3,
                                                 &w.AnswerPanel4, &w.AnswerPanel5, &w.AnswerPanel6,
                                                 &w.AnswerPanel7, &w.AnswerPanel8, &w.AnswerPanel9};
    for (std::size_t k = 0; k < 9; ++k) {
        tabs[k]->SetCaption(std::to_string(k + 1));
        statementPanels[k]->SetBounds(8, 8, 185, 273);
        ui::RichEdit& rich = *richEdits[k];
        rich.SetBounds(1, 1, 183, 271);
        rich.SetReadOnly(true);
        rich.SetBorder(false);
        rich.SetColor(ui::clMenu);
        rich.SetFont({ui::kTaskTextFace, 13, true, false, ui::clWindowText});
        // Every statement fits the box whole, and a scroll bar would only take its room.
        rich.SetScrollBars(ui::ScrollStyle::None);
        answerPanels[k]->SetBounds(200, 8, k == 2 ? kWideAnswerPanelWidth : kAnswerPanelWidth, 273);
    }

    w.Panel51.SetBounds(1, 400, 537, 41);
    w.Panel52.SetBounds(2, 2, 533, 37);
    w.Label86.SetFont({"MS Sans Serif", 24, true, true, ui::clWindowText});
    w.Label86.SetCaption("");
    PlaceLabel(w.Label86, 190, 3);
    w.Panel53.SetBounds(1, 441, 537, 49);
    w.Panel54.SetBounds(2, 2, 533, 45);
    for (ui::Button* button : {&w.Button1, &w.Button2})
        button->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    w.Button1.SetCaption("Выход");
    w.Button1.SetBounds(16, 10, 110, 27);
    w.Button2.SetCaption("Проверка");
    w.Button2.SetBounds(405, 10, 110, 27);
}

} // namespace practice
