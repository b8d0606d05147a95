#include "Test_analit.h"

TForm_test_an* Form_test_an = nullptr;

TForm_test_an::TForm_test_an() : ui::Form("Form_test_an")
{
    SetCaption("Тестирование. Аналитическая геометрия.");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(549, 559);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel2.SetBevel(ui::Bevel::Lowered);
    Panel2.SetBounds(8, 8, 260, 70);
    Label150.SetFont(heading);
    Label150.SetCaption("вариант №");
    Label150.SetBounds(12, 6, 120, 20);
    Edit68.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit68.SetBounds(12, 34, 236, 24);
    Panel3.SetBevel(ui::Bevel::Lowered);
    Panel3.SetBounds(276, 8, 259, 70);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    Label153.SetFont(topic);
    Label153.SetCaption("Аналитическая ");
    Label153.SetBounds(12, 4, 200, 30);
    Label155.SetFont(topic);
    Label155.SetCaption("геометрия");
    Label155.SetBounds(12, 36, 200, 30);
    PageControl1.SetBounds(8, 86, 527, 440);
    TabSheet1.SetCaption("1");
    TabSheet2.SetCaption("2");
    TabSheet3.SetCaption("3");
    TabSheet4.SetCaption("4");
    TabSheet5.SetCaption("5");
    TabSheet6.SetCaption("6");
    TabSheet7.SetCaption("7");
}
