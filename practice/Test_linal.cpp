#include "Test_linal.h"

TForm_test_la* Form_test_la = nullptr;

TForm_test_la::TForm_test_la() : ui::Form("Form_test_la")
{
    SetCaption("Тестирование. Линейная алгебра.");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(550, 517);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel49.SetBevel(ui::Bevel::Lowered);
    Panel49.SetBounds(8, 8, 260, 70);
    Label79.SetFont(heading);
    Label79.SetCaption("вариант №");
    Label79.SetBounds(12, 6, 120, 20);
    Edit177.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit177.SetBounds(12, 34, 236, 24);
    Panel50.SetBevel(ui::Bevel::Lowered);
    Panel50.SetBounds(276, 8, 260, 70);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    Label84.SetFont(topic);
    Label84.SetCaption("Матрицы и системы");
    Label84.SetBounds(12, 4, 200, 30);
    Label85.SetFont(topic);
    Label85.SetCaption("линейных уравнений.");
    Label85.SetBounds(12, 36, 200, 30);
    PageControl1.SetBounds(8, 86, 528, 398);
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
