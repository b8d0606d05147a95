#include "Ind_zad.h"

TForm_ind_zad* Form_ind_zad = nullptr;

TForm_ind_zad::TForm_ind_zad() : ui::Form("Form_ind_zad")
{
    SetCaption("Выдача  индивидуального  задания");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(570, 437);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel2.SetBevel(ui::Bevel::Lowered);
    Panel2.SetBounds(8, 8, 260, 70);
    Label5.SetFont(heading);
    Label5.SetCaption("вариант №");
    Label5.SetBounds(12, 6, 120, 20);
    Edit1.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit1.SetBounds(12, 34, 236, 24);
    PageControl1.SetBounds(8, 86, 548, 318);
    TabSheet1.SetCaption("1");
    TabSheet2.SetCaption("2");
    TabSheet3.SetCaption("3");
    TabSheet4.SetCaption("4");
    TabSheet5.SetCaption("5");
    TabSheet6.SetCaption("6");
    TabSheet7.SetCaption("7");
    TabSheet8.SetCaption("8");
    TabSheet9.SetCaption("9");
}
