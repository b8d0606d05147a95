#include "Obuch_vect.h"

TForm_ob_vekt* Form_ob_vekt = nullptr;

TForm_ob_vekt::TForm_ob_vekt() : ui::Form("Form_ob_vekt")
{
    SetCaption("Обучение решению задач. Векторная алгебра.");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(549, 478);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel2.SetBevel(ui::Bevel::Lowered);
    Panel2.SetBounds(8, 8, 260, 70);
    Label35.SetFont(heading);
    Label35.SetCaption("вариант №");
    Label35.SetBounds(12, 6, 120, 20);
    Edit38.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit38.SetBounds(12, 34, 236, 24);
    Panel3.SetBevel(ui::Bevel::Lowered);
    Panel3.SetBounds(276, 8, 259, 70);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    Label36.SetFont(topic);
    Label36.SetCaption("Векторная");
    Label36.SetBounds(12, 4, 200, 30);
    Label37.SetFont(topic);
    Label37.SetCaption("алгебра");
    Label37.SetBounds(12, 36, 200, 30);
    PageControl1.SetBounds(8, 86, 527, 359);
    TabSheet1.SetCaption("1");
    TabSheet2.SetCaption("2");
    TabSheet3.SetCaption("3");
    TabSheet4.SetCaption("4");
    TabSheet5.SetCaption("5");
}
