#include "Otv_ind.h"

TForm_otv_ind* Form_otv_ind = nullptr;

TForm_otv_ind::TForm_otv_ind() : ui::Form("Form_otv_ind")
{
    SetCaption("Ответы к индивидуальному заданию");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(380, 500);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel10.SetBevel(ui::Bevel::Lowered);
    Panel10.SetBounds(8, 8, 260, 70);
    Label4.SetFont(heading);
    Label4.SetCaption("вариант №");
    Label4.SetBounds(12, 6, 120, 20);
    Edit1.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit1.SetBounds(12, 34, 236, 24);
}
